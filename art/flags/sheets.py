"""The flags as enamel discs, as cloth behind a general's portrait and as language buttons."""

from flags.designs import HEIGHT, LANGUAGES, NATIONS
from kit.palette import INK
from kit.picture import Picture, sheet
from kit.svg import circle, element, group, linear_gradient, radial_gradient, rect

WIDTH = 100
RADIUS = HEIGHT / 2

SHADOW, LIGHT = "#10161c", "#fff6dc"
FOLDS = [(0, SHADOW, 0.2), (0.12, LIGHT, 0.1), (0.27, SHADOW, 0.02), (0.38, SHADOW, 0.2), (0.52, LIGHT, 0.12)]
FOLDS += [(0.66, SHADOW, 0.02), (0.76, SHADOW, 0.22), (0.9, LIGHT, 0.07), (1, SHADOW, 0.2)]
DEFS = (
    element("clipPath", circle(RADIUS, RADIUS, RADIUS, INK), id="disc")
    + radial_gradient(
        "dome", [(0, LIGHT, 0.22), (0.5, LIGHT, 0), (0.75, SHADOW, 0.05), (1, SHADOW, 0.35)], cx=0.38, cy=0.3, r=0.75
    )
    + linear_gradient("folds", FOLDS, x2=1, y2=0.22)
)


def disc(design):
    face = group(design(HEIGHT), rect(0, 0, HEIGHT, HEIGHT, "url(#dome)"), clip_path="url(#disc)")
    return face + circle(RADIUS, RADIUS, RADIUS, stroke=INK, stroke_width=3.5)


def cloth(design):
    return design(WIDTH) + rect(0, 0, WIDTH, HEIGHT, "url(#folds)", stroke=INK, stroke_width=1.2, stroke_opacity=0.7)


def pictures():
    designs = [NATIONS[nation] for nation in sorted(NATIONS)]
    discs, cloths = list(map(disc, designs)), list(map(cloth, designs))
    yield sheet("assets/flag/flag_round_sheet.png", discs, 8, (24, 24), (-3, -3, HEIGHT + 6, HEIGHT + 6), defs=DEFS)
    yield sheet("assets/flag/general_nation_sheet.png", cloths, 10, (100, 60), (0, 0, WIDTH, HEIGHT), defs=DEFS)
    for language, design in LANGUAGES.items():
        yield sheet(f"assets/flag/{language}.png", [cloth(design)], 1, (50, 30), (0, 0, WIDTH, HEIGHT), defs=DEFS)


def contact_sheets():
    ground = rect(0, 0, 1520, 800, "#2b343c")
    cloths = element("image", href="assets/flag/general_nation_sheet@2x.png", x=10, y=10, width=1500, height=360)
    discs = element("image", href="assets/flag/flag_round_sheet@3x.png", x=10, y=390, width=640, height=400)
    languages = (
        element("image", href=f"assets/flag/{language}@3x.png", x=700 + index * 135, y=400, width=125, height=75)
        for index, language in enumerate(LANGUAGES)
    )
    yield Picture("flags.png", 1520, 800, ground + cloths + discs + "".join(languages), scales=(1,))

"""The furniture of the screens: the battle's top bar, banners, frames, glows and the wait indicator."""

from icons.buttons import RECRUIT, round_button
from icons.currencies import STOCKS, centred, well
from icons.glyphs import glyph, polar
from icons.metal import cut_star, icon, laurel, plate
from kit.palette import BRASS, BRASS_DARK, BRASS_LIGHT, INK, PAPER, SLATE, SLATE_DARK, SLATE_LIGHT
from kit.svg import circle, linear_gradient, outline, place, polygon, radial_gradient, rect, stroke

INCOMES = ("gold", "material", "supply")


def fading(name, colour, opacity):
    """A horizontal band that fades out at both ends."""
    stops = [(0, colour, 0), (0.2, colour, opacity), (0.8, colour, opacity), (1, colour, 0)]
    return linear_gradient(name, stops, x2=1, y2=0)


def top_bar():
    """Centred on the top edge of the screen, so that 20 of its height show as the bar."""
    defs = linear_gradient("bar", [(0.7, "#333d46"), (1, SLATE_DARK)])
    defs += linear_gradient("under", [(0, "#000", 0.45), (1, "#000", 0)])
    parts = rect(0, 70, 710, 6, "url(#under)"), rect(0, 0, 710, 70, "url(#bar)"), rect(0, 69.6, 710, 0.8, BRASS)
    return icon("UI/ui_ressources", (710, 100), *parts, defs=defs)


def stock_bar():
    parts = (
        well(10 + 58 * index, 4, 46, 12) + centred(STOCKS[name](), 10 + 58 * index, 10, 15)
        for index, name in enumerate(INCOMES)
    )
    return icon("UI/ui_ressources_bar", (200, 20), *parts)


def income_strip():
    emblems = (centred(STOCKS[name](), 130 + 100 * index, 33.5, 36) for index, name in enumerate(INCOMES))
    rules = (stroke(f"M{x} 17V50", BRASS_DARK, 0.6) for x in (103, 203, 303, 403))
    return icon("popup_newRound", (450, 67), glyph("hourglass", 26, 33.5, 30, BRASS_LIGHT, edge=0.6), *emblems, *rules)


def result_banner():
    defs = fading("band", SLATE_DARK, 0.94) + fading("rule", BRASS, 1)
    rules = (rect(0, y, 568, height, "url(#rule)") for y, height in ((0, 1.4), (3.5, 0.5), (116, 0.5), (118.6, 1.4)))
    wreaths = (laurel(x, 60, 26, "brass", leaves=7, leaf=0.38) + cut_star(x, 60, 14, "brass") for x in (56, 512))
    band = rect(0, 0, 568, 120, SLATE_DARK, fill_opacity=0.55) + rect(0, 0, 568, 120, "url(#band)")
    return icon("popup_endGame", (568, 120), band, *rules, *wreaths, defs=defs)


def spinner():
    spokes = (
        stroke(
            outline([polar(13, 30 * step, 30, 30), polar(22, 30 * step, 30, 30)], False),
            BRASS_LIGHT,
            3,
            stroke_opacity=0.1 + 0.9 * (step / 12) ** 2,
        )
        for step in range(1, 13)
    )
    return icon("spinner", 60, *spokes)


def selection_frame():
    corner = "M-23-14V-23H-14"
    corners = (
        place(stroke(corner, INK, 3), stroke(corner, BRASS_LIGHT, 1.8), x=25, y=25, rotate=90 * turn)
        for turn in range(4)
    )
    return icon(
        "unitSelect", 50, rect(2, 2, 46, 46, BRASS, fill_opacity=0.14, stroke=BRASS, stroke_width=0.5), *corners
    )


def glows():
    def glow(*stops):
        return radial_gradient("glow", stops)

    warm = "#ffdf94"
    yield icon(
        "particle/dust",
        32,
        circle(16, 16, 16, "url(#glow)"),
        defs=glow((0, "#fff6dc", 0.9), (0.14, warm, 0.45), (0.45, warm, 0.07), (1, warm, 0)),
    )
    rays = (
        polygon([(80, 80), polar(80, turn - 3.5, 80, 80), polar(80, turn + 3.5, 80, 80)], "url(#ray)")
        for turn in range(0, 360, 15)
    )
    ray = radial_gradient(
        "ray", [(0.2, warm, 0), (0.55, warm, 0.4), (1, warm, 0)], gradientUnits="userSpaceOnUse", cx=80, cy=80, r=80
    )
    halo = glow((0, warm, 0.22), (0.45, warm, 0.25), (0.58, warm, 0.6), (0.66, BRASS, 0.22), (1, BRASS, 0))
    yield icon("particle/glowRing2", 160, *rays, circle(80, 80, 80, "url(#glow)"), defs=ray + halo)
    yield icon(
        "icons/PE_icon_glow",
        75,
        circle(37.5, 37.5, 37.5, "url(#glow)"),
        defs=glow((0.8, "#fff3c4", 1), (0.88, warm, 0.75), (1, warm, 0)),
    )


def zoom_hint():
    """Two fingers that part, beside a mouse whose wheel turns."""
    hand = (
        "M74 178Q70 160 56 146L33 122Q27 113 34 108Q40 104 48 111L66 127Q72 130 74 120L88 56Q91 46 99 48"
        "Q106 50 104 60L98 98Q108 92 113 103Q124 99 127 111Q138 109 138 124Q136 150 124 178Z"
    )
    knuckles = stroke("M98 98L96 112M113 103L110 116M127 111L124 122", INK, 1.6)
    arrow = "M0-13L10 0H4V12H-4V0H-10Z"
    arrows = (
        place(stroke(arrow, INK, 2, fill=BRASS_LIGHT), x=x, y=y, rotate=turn, scale=0.9)
        for x, y, turn in ((117, 30, 42), (15, 134, 222))
    )
    touches = (circle(x, y, 15, stroke=BRASS_LIGHT, stroke_width=2) for x, y in ((97, 55), (38, 115)))
    mouse = rect(152, 66, 38, 60, PAPER, rx=19, stroke=INK, stroke_width=2) + stroke("M152 94H190M171 66V94", INK, 1.6)
    wheel = rect(167, 73, 8, 15, BRASS, rx=4, stroke=INK, stroke_width=1.6)
    turning = stroke("M163 56L171 47L179 56ZM163 136L171 145L179 136Z", INK, 1.6, fill=BRASS_LIGHT)
    cuff = rect(70, 174, 58, 14, SLATE_LIGHT, rx=2, stroke=INK, stroke_width=2)
    return icon(
        "tutorial/pinch_zoom",
        200,
        *touches,
        *arrows,
        stroke(hand, INK, 2, fill=PAPER),
        knuckles,
        cuff,
        mouse,
        wheel,
        turning,
    )


def facilities():
    """Each kind of building beside the button that recruits there."""
    rows = (("city", "soldier"), ("factory", "tank"), ("wing", "fighter"), ("anchor", "ship"))
    parts = (
        glyph(building, 11, 15 + 30 * row, 19, BRASS_LIGHT, edge=0.6)
        + place(round_button(unit, RECRUIT), x=24, y=2.5 + 30 * row, scale=26 / 45)
        for row, (building, unit) in enumerate(rows)
    )
    return icon("tutorial/facilities", (50, 120), *parts)


def pictures():
    yield from (top_bar(), stock_bar(), income_strip(), result_banner(), spinner(), selection_frame())
    yield from (zoom_hint(), facilities(), *glows())
    for name, emblem, colour in (
        ("attack", "swords", "#eba083"),
        ("defend", "shield", "#9cc3dc"),
        ("building_hp", "city", BRASS_LIGHT),
    ):
        yield icon(f"icons/icon_{name}_rect", (36, 12), well(0.3, 0.3, 35.4, 11.4), glyph(emblem, 6, 6, 8.5, colour))
    yield icon("hexCounter", (19, 23), plate("M9.5 1L18 6V17L9.5 22L1 17V6Z", SLATE, rim=0.9))
    shade = linear_gradient("shade", [(0, "#000", 0.9), (0.5, "#000", 0.75), (1, "#000", 0)])
    yield icon("background_shadow", (175, 100), rect(0, 0, 175, 100, "url(#shade)"), defs=shade)
    strip = linear_gradient("strip", [(0, SLATE_LIGHT, 0.7), (1, SLATE_LIGHT, 0.05)], x2=1, y2=0)
    yield icon("bulletpoint_background", (200, 20), rect(0, 0, 200, 20, "url(#strip)"), defs=strip)

"""Lays the four art sets out by the frame numbers of the unit catalogue."""

import json
from pathlib import Path

from kit.palette import INK, PAPER
from kit.picture import Picture
from kit.svg import element, group, rect
from units.parts import SHADING
from units.rosters import SHEETS
from units.scene import FRAME, GROUND_LINE, decorated

CATALOGUE = Path(__file__).resolve().parents[2] / "content/tables/units.json"
COLUMNS, ROWS = 10, 12
FRAME_PIXELS = 60

#: A dark line round all figures at once (their blurred silhouette, made solid again), and beyond it a pale haze that
#: lifts them off woods and towns.
OUTLINE = element(
    "filter",
    element("feGaussianBlur", in_="SourceAlpha", stdDeviation=0.7),
    element("feColorMatrix", values="0 0 0 0 0.08  0 0 0 0 0.09  0 0 0 0 0.09  0 0 0 5 -0.6"),
    element("feComposite", in_="SourceGraphic", result="outlined"),
    element("feGaussianBlur", stdDeviation=1.3),
    element("feColorMatrix", values="0 0 0 0 0.98  0 0 0 0 0.96  0 0 0 0 0.84  0 0 0 1.15 0"),
    element("feComposite", in_="outlined"),
    id="outline",
    filterUnits="userSpaceOnUse",
    x=0,
    y=0,
    width=COLUMNS * FRAME,
    height=ROWS * FRAME,
    color_interpolation_filters="sRGB",
)


def scenes_by_frame(rosters, types):
    """Every frame that the catalogue names on a sheet, showing the first type in it that has a picture."""
    scenes, named = {}, {}
    for field, roster in rosters.items():
        drawn = roster()
        for unit in types:
            if frame := unit["pic"].get(field):
                named.setdefault(frame, f"frame {frame} of '{field}' (type {unit['artId']})")
                if unit["artId"] in drawn:
                    scene = drawn[unit["artId"]]
                    scenes.setdefault(frame, decorated(scene) if unit.get("elite") else scene)
    if missing := [name for frame, name in named.items() if frame not in scenes]:
        raise LookupError("no picture in art/units/rosters.py for " + ", ".join(missing))
    return scenes


def cell(frame):
    row, column = divmod(frame - 1, COLUMNS)
    return column * FRAME, row * FRAME


def layer(drawings):
    def framed(frame, drawing):
        x, y = cell(frame)
        upright = group(drawing, transform=f"translate({FRAME / 2} {GROUND_LINE}) scale(1 -1)")
        return element("svg", upright, x=x, y=y, width=FRAME, height=FRAME)

    return "".join(framed(frame, drawing) for frame, drawing in sorted(drawings.items()) if drawing)


def sheet_path(name):
    return f"assets/units/{name}/unit_sprite.png"


def pictures():
    types = json.loads(CATALOGUE.read_text())
    for name, rosters in SHEETS.items():
        scenes = scenes_by_frame(rosters, types).items()
        body = group(
            layer({frame: scene.below for frame, scene in scenes}),
            group(layer({frame: scene.figure for frame, scene in scenes}), filter="url(#outline)"),
            layer({frame: scene.above for frame, scene in scenes}),
            transform=f"scale({FRAME_PIXELS / FRAME})",
        )
        size = COLUMNS * FRAME_PIXELS, ROWS * FRAME_PIXELS
        yield Picture(sheet_path(name), *size, body, SHADING + OUTLINE, grid=(COLUMNS, ROWS))


def contact_sheets():
    """Each set at its size on a screen 1080 pixels high, with its frame numbers."""
    width, height = COLUMNS * FRAME, ROWS * FRAME
    numbers = "".join(
        element(
            "text",
            str(frame),
            x=cell(frame)[0] + 3,
            y=cell(frame)[1] + FRAME - 4,
            fill=PAPER,
            font_size=9,
            font_family="Open Sans",
        )
        + rect(*cell(frame), FRAME, FRAME, stroke=INK, stroke_opacity=0.12)
        for frame in range(1, COLUMNS * ROWS + 1)
    )
    for name in SHEETS:
        units = element("image", href=sheet_path(name).replace(".png", "@4x.png"), width=width, height=height)
        yield Picture(
            f"units_{name}.png", width, height, rect(0, 0, width, height, "#8a9c62") + numbers + units, scales=(1.125,)
        )

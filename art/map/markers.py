"""What the map shows of a selection: cell markers, path arrows, and the mask of a cell."""

import math

from kit.palette import BRASS_LIGHT, INK, PAPER
from kit.picture import sheet
from kit.svg import circle, outline, path, place, polygon, radial_gradient, stroke

from .hexes import SLOTS, hexagon

CELL = (44, 48)
ATTACK_CELL = (46, 52)
HOSTILE = "#e8452f"
BOMBING = "#f59a2a"
CONFIRM = "#8fd460"


def _centred(name, drawing, size):
    width, height = size
    return sheet(f"assets/{name}.png", [drawing], 1, size, (-width / 2, -height / 2, width, height))


def _edged(data, colour, width):
    """A line with a dark edge, which reads on snow as it does on woods."""
    return stroke(data, INK, width + 0.8, opacity=0.55) + stroke(data, colour, width)


def _glowing_cell(colour, centre, rim, width):
    """`centre` and `rim` are the opacities of the fill."""
    glow = radial_gradient("glow", [(0.45, colour, centre), (1, colour, rim)])
    return glow + polygon(hexagon(-1.5), "url(#glow)") + _edged(outline(hexagon(-1.5)), colour, width)


def _brackets(colour, width):
    corners = hexagon(-1.6)
    data = ""
    for index, (x, y) in enumerate(corners):
        neighbours = corners[index - 1], corners[(index + 1) % 6]
        before, after = ((x + (px - x) * 0.27, y + (py - y) * 0.27) for px, py in neighbours)
        data += outline([before, (x, y), after], False)
    return _edged(data, colour, width)


def _sight(colour):
    """Open in the middle and clear of the corners, so that the target and its marks stay in view."""
    quarter = _edged("M11.6 -3A12 12 0 0 0 3 -11.6M10 0H14.5", colour, 0.8)
    return _glowing_cell(colour, 0.02, 0.24, 1.3) + "".join(place(quarter, rotate=90 * turn) for turn in range(4))


def _bomb():
    body = "M0 7C-4.2 5 -3.6 -1 -1.2 -3.4L-3 -5V-7.6L0 -6L3 -7.6V-5L1.2 -3.4C3.6 -1 4.2 5 0 7Z"
    return path(body, INK) + stroke(body + "M-2.6 2H2.6", BOMBING, 0.9)


def _confirm():
    disc = circle(0, 0, 9.5, INK) + circle(0, 0, 8.6, "#3f7a30", stroke=PAPER, stroke_width=0.9)
    return _glowing_cell(CONFIRM, 0.15, 0.5, 1.3) + disc + stroke("M-4.2 .3L-1.2 3.4L4.4 -3.2", "#fff", 2.1)


def _arrow(slot):
    """Runs from one cell's centre towards the next, and stops short of the marker that may lie there."""
    x, y = SLOTS[slot]
    shape = "M9 -1.3L22 -2.2L21 -5.6L30 0L21 5.6L22 2.2L9 1.3Z"
    arrow = path(shape, "#fff8e0", stroke=INK, stroke_width=0.8, stroke_linejoin="round")
    turn = math.degrees(math.atan2(y, x))
    return place(path(shape, INK, opacity=0.35), x=0.7, y=1, rotate=turn) + place(arrow, rotate=turn)


def pictures():
    yield _centred("hex_mask", polygon([(0, -24), (22, -13), (22, 13), (0, 24), (-22, 13), (-22, -13)], "#fff"), CELL)
    yield _centred("hex_target", _glowing_cell("#fffbe6", 0.14, 0.4, 0.7), CELL)
    yield _centred("hex_target_check", _confirm(), CELL)
    yield _centred("hex_select", _glowing_cell(BRASS_LIGHT, 0.1, 0.5, 0.8) + _brackets("#ffe9a0", 1.9), CELL)
    yield _centred("hex_select_target", _edged(outline(hexagon(-1.6)), "#ffd25a", 1.8), (44, 46))
    yield _centred("hex_attack", _sight(HOSTILE), ATTACK_CELL)
    yield _centred("hex_attack_bomb", _sight(BOMBING) + _bomb(), ATTACK_CELL)
    for slot in SLOTS:
        yield _centred(f"pathArrow_{slot}", _arrow(slot), (88, 96))
    # The radar ring grows to eight cells, so it is drawn large.
    sweep = radial_gradient("sweep", [(0.6, CONFIRM, 0), (0.97, CONFIRM, 0.5), (1, "#fff", 1)])
    yield _centred("circle_select", sweep + circle(0, 0, 94, "url(#sweep)"), (192, 192))

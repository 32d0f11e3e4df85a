"""The two halves of a frontier. They are white, for the map tints each with its nation's colour."""

from kit.picture import sheet
from kit.svg import linear_gradient, outline, polygon, stroke

from .hexes import CORNERS, NORMALS, SQUEEZE, corner_box

CENTRES = {3: (10, -18 / SQUEEZE), 4: (20, 0), 5: (10, 18 / SQUEEZE)}
INNER_HALF = {3: "a", 4: "a", 5: "b"}  # the half on the side of the cell that owns the edge
LINE, GLOW = 0.95, 4.5


def _half(edge, side):
    """`side` is -1 for the half inside the cell, 1 for the half in its neighbour."""
    ends = CORNERS[edge - 2], CORNERS[edge - 1]
    nx, ny = (side * part for part in NORMALS[edge])

    def shifted(distance):
        return [(x + nx * distance, y + ny * distance) for x, y in ends]

    (x1, y1), (x2, y2) = ends[0], shifted(GLOW)[0]
    stops = [(0, "#ccc", 0.36), (1, "#fff", 0)]
    glow = linear_gradient("glow", stops, x1, y1, x2, y2, gradientUnits="userSpaceOnUse")
    return (
        glow
        + polygon([*ends, *reversed(shifted(GLOW))], "url(#glow)")
        + stroke(outline(shifted(LINE / 2 + 0.1), False), "#bdbdbd", LINE, opacity=0.85)
        + stroke(outline(ends, False), "#222", 0.25, opacity=0.6)
    )


def pictures():
    for edge, (x, y) in CENTRES.items():
        for half in "ab":
            drawing = _half(edge, -1 if half == INNER_HALF[edge] else 1)
            yield sheet(f"assets/map/border_{edge}{half}.png", [drawing], 1, (24, 24), corner_box(x, y))

"""The five ground covers, which fray out towards every neighbour that does not share them."""

import math

from kit.svg import element, group

from .hexes import SLOTS, TILE, beyond_cell, edge_pieces, edge_sheet
from .raster import cell_noise, image, noise, ramp, samples, share_of
from .surfaces import OVERLAP, ground

KINDS = ("gras", "desert", "ice", "tundra", "beach")
DENSITY = 2.5
ROUNDING = 5
FRINGE = 5.5


def _point(x, y):
    """What all pieces need to know of a point: its share, the nearness of each neighbour, and the grain."""
    nearness = {slot: math.exp(-beyond_cell(x - cx, y - cy) / ROUNDING) for slot, (cx, cy) in SLOTS.items()}
    grain = 0.9 * cell_noise(x, y, 5) + 1.1 * cell_noise(x, y, 14) + 1.2 * cell_noise(x, y, 37)
    return ramp(OVERLAP, -OVERLAP, beyond_cell(x, y)), x, y, nearness, grain


def survey():
    return [[_point(x, y) for x, y in row] for row in samples(TILE, DENSITY)]


def patch(frame, joined, points, colour=(1, 1, 1), opacity=1.0, setback=0.0):
    """A tile of one colour that runs on into the joined cells and frays out, `setback` further in, towards the rest."""
    open_slots = [slot for slot in SLOTS if slot not in joined]

    def coverage(x, y, nearness, grain):
        depth = -ROUNDING * math.log(sum([nearness[slot] for slot in open_slots])) - setback if open_slots else math.inf
        if depth > 2 * FRINGE:
            return 1
        own_outline = ramp(0.8, 0.2, max([nearness[slot] for slot in joined], default=0))
        depth += grain + 3.6 * own_outline * outline_noise(frame, x, y)
        clear_of_edge = ramp(1, 0.65, max([nearness[slot] for slot in open_slots]))
        return ramp(-3, FRINGE, depth) * clear_of_edge

    def pixel(share, *point):
        return (*colour, share and share_of(opacity * coverage(*point), share))

    return image(TILE, [[pixel(*point) for point in row] for row in points])


def outline_noise(frame, x, y):
    """What makes each piece's outline its own, from -1 to 1."""
    return noise(x / 10 + frame * 2.9, y / 10)


def _piece(frame, joined):
    return group(element("use", href="#ground"), mask=f"url(#edge{frame})")


def pictures():
    points = survey()
    masks = "".join(element("mask", patch(frame, slots, points), id=f"edge{frame}") for frame, slots in edge_pieces())
    for kind in KINDS:
        yield edge_sheet(kind, _piece, defs=masks + ground(kind, id="ground"))

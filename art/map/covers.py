"""The five ground covers, which fray out towards every neighbour that does not share them."""

import math

from kit.svg import element, group

from .hexes import SLOTS, TILE, beyond_cell, edge_pieces, edge_sheet
from .raster import cell_noise, image, noise, ramp, samples, share_of
from .surfaces import OVERLAP, ground

KINDS = ("gras", "desert", "ice", "tundra", "beach")
DENSITY = 2.5
ROUNDING = 4
FRINGE = 6


def _survey(x, y):
    """What all pieces need to know of a point: its share, the nearness of each neighbour, and the grain."""
    nearness = {slot: math.exp(-beyond_cell(x - cx, y - cy) / ROUNDING) for slot, (cx, cy) in SLOTS.items()}
    grain = 0.9 * cell_noise(x, y, 5) + 1.1 * cell_noise(x, y, 14) + 1.2 * cell_noise(x, y, 37)
    return x, y, ramp(OVERLAP, -OVERLAP, beyond_cell(x, y)), nearness, grain


def _mask(frame, joined, survey):
    open_slots = [slot for slot in SLOTS if slot not in joined]

    def opacity(x, y, share, nearness, grain):
        if share == 0 or not open_slots:
            return math.ceil(share)
        depth = -ROUNDING * math.log(sum([nearness[slot] for slot in open_slots]))
        if depth > 2 * FRINGE:
            return 1
        own_outline = ramp(0.8, 0.2, max([nearness[slot] for slot in joined], default=0))
        depth += grain + 3 * own_outline * noise(x / 11 + frame * 2.9, y / 11)
        clear_of_edge = ramp(1, 0.6, max([nearness[slot] for slot in open_slots]))
        return share_of(ramp(-1.5, FRINGE, depth) * clear_of_edge, share)

    return element("mask", image(TILE, [[(1, 1, 1, opacity(*p)) for p in row] for row in survey]), id=f"edge{frame}")


def _piece(frame, joined):
    return group(element("use", href="#ground"), mask=f"url(#edge{frame})")


def pictures():
    survey = [[_survey(x, y) for x, y in row] for row in samples(TILE, DENSITY)]
    masks = "".join(_mask(frame, joined, survey) for frame, joined in edge_pieces())
    for kind in KINDS:
        yield edge_sheet(kind, _piece, defs=masks + ground(kind, id="ground"))

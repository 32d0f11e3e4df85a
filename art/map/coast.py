"""The shore. Each piece rounds one corner of the grid into a cape or a bay and fades into the next along the edge."""

import math

from kit.picture import sheet

from .colours import EARTH, FOAM, SAND, SEA, SHALLOWS
from .hexes import CORNER_PIECE, CORNERS, SLOTS, SQUEEZE, STEP_Y, beyond_edge, corner_box
from .raster import blend, cell_noise, noise, over, paint, ramp, rgb, share_of
from .surfaces import OVERLAP

# By corner of the water cell: where the piece is centred, and its first and second neighbour.
PIECES = {
    1: ((-20, -10 / SQUEEZE), 2, 1),
    2: ((0, -24 / SQUEEZE), 2, 3),
    3: ((20, -10 / SQUEEZE), 4, 3),
    4: ((20, 10 / SQUEEZE), 5, 4),
    5: ((0, 24 / SQUEEZE), 6, 5),
    6: ((-20, 10 / SQUEEZE), 1, 6),
}
BOTH, FIRST, SECOND = 1, 2, 3  # which neighbours are land
_ALL = (BOTH, FIRST, SECOND)
KINDS = {1: (BOTH,), 2: (BOTH,), 3: (BOTH, SECOND), 4: _ALL, 5: _ALL, 6: (BOTH, FIRST)}  # the rest is a neighbour's
ROUNDING = 10
LANDWARD = 1.0  # the waterline lies this far inland, to leave more of the piece for the shallows
SHALLOWS_WIDTH = 9
_SEA, _SHALLOWS, _FOAM, _SAND, _EARTH = map(rgb, (SEA, SHALLOWS, FOAM, SAND, EARTH))


def _rounded_max(a, b):
    return max(a, b) + max(0, ROUNDING - abs(a - b)) ** 2 / (4 * ROUNDING)


def _offshore(corner, land, x, y):
    """How far the point lies from land: measured from the cells' edges, and from the rounded shore."""
    _, first, second = PIECES[corner]
    if land == BOTH:
        inland = beyond_edge(first, x, y), beyond_edge(second, x, y)
        return -max(inland), -_rounded_max(*inland)
    dry, wet = (first, second) if land == FIRST else (second, first)
    (dry_x, dry_y), (wet_x, wet_y) = SLOTS[dry], SLOTS[wet]
    facing_wet = next(slot for slot, step in SLOTS.items() if step == (wet_x - dry_x, wet_y - dry_y))
    outside = -beyond_edge(dry, x, y), beyond_edge(facing_wet, x - dry_x, y - dry_y)
    return max(outside), _rounded_max(*outside)


def _share(corner, x, y):
    """Pieces overlap by four units on a slanted edge, and just above the middle of an upright one."""
    share = ramp(12, 8, abs(x - PIECES[corner][0][0]))
    if corner == 2:
        return share
    below = ramp(-1.8, -0.3, y - STEP_Y if corner == 5 else y)
    return share * (below if corner in (4, 6) else 1 - below)


def _room(corner, y):
    """How far the piece goes on above or below the point; towards its upright edge the next piece takes over."""
    offset = y - PIECES[corner][0][1]
    return math.inf if (offset > 0) == (corner in (1, 3, 5)) else CORNER_PIECE[1] / 2 - abs(offset)


def _shade(corner, land, x, y):
    from_edge, from_shore = _offshore(corner, land, x, y)
    own_shape = ramp(10, 4, math.dist((x, y), CORNERS[corner - 1])) * noise(x / 5.5 + corner * 9, y / 5.5 + land * 5)
    depth = from_shore + LANDWARD + 2.3 * own_shape + 0.8 * cell_noise(x, y, 7) + 0.42 * cell_noise(x, y, 17)
    grain = cell_noise(x, y, 41)
    room = _room(corner, y)

    # The beach hides the rim of the water tile, and the water hides the corner of the land tile.
    on_water_tile = ramp(-OVERLAP - 1, -OVERLAP - 0.3, from_edge)
    beach = max(ramp(-2.6, -1.1, depth + 0.5 * grain) * ramp(0, 0.8, room), on_water_tile)
    pixel = (*blend(_SAND, _EARTH, 0.3 * ramp(-0.9, 0, depth) + 0.06 * grain), beach)
    water = over((*_SEA, ramp(1, 0, from_edge)), _SHALLOWS, ramp(SHALLOWS_WIDTH, -1.5, depth) * ramp(-0.3, 3.5, room))
    surf = ramp(0.75, 0.25, depth + 0.25 * grain) * 0.8
    breakers = ramp(0.4, 0.1, abs(depth - 2.1)) * ramp(-0.2, 0.4, cell_noise(x, y, 6)) * 0.3
    pixel = blend(pixel, over(water, _FOAM, max(surf, breakers)), ramp(-0.15, 0.15, depth))
    return (*pixel[:3], share_of(min(pixel[3], 1), _share(corner, x, y)))


def pictures():
    for corner, ((x, y), _, _) in PIECES.items():
        box = corner_box(x, y)
        for land in KINDS[corner]:
            piece = paint(box, 4.4, lambda x, y: _shade(corner, land, x, y))
            yield sheet(f"assets/map/coast/coast2_{corner}_{land}.png", [piece], 1, (24, 24), box)

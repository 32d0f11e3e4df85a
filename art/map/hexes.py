"""The geometry of the grid, and the frame tables of the sheets whose pieces join their neighbours."""

import math
from itertools import combinations

from kit.picture import sheet

STEP_X, STEP_Y = 40, 33
SQUEEZE = 1.1
TILE = (-21, -23, 42, 46)  # what a frame of a tile sheet covers on the map
TILE_FRAME = (44, 48)
CORNER_PIECE = (24, 24 / SQUEEZE)  # the size on the map of a piece of coast or frontier
CORNERS = [(-20, -11), (0, -22), (20, -11), (20, 11), (0, 22), (-20, 11)]
SLOTS = {1: (-40, 0), 2: (-20, -33), 3: (20, -33), 4: (40, 0), 5: (20, 33), 6: (-20, 33)}

_SLANT = math.hypot(11, 20)
NORMALS = {
    slot: (math.copysign(11, x) / _SLANT, math.copysign(20, y) / _SLANT) if y else (x / STEP_X, 0)
    for slot, (x, y) in SLOTS.items()
}


def beyond_edge(slot, x, y):
    """How far the point lies outside the edge that faces `slot`; negative on the cell's side."""
    (nx, ny), (cx, cy) = NORMALS[slot], SLOTS[slot]
    return (x - cx / 2) * nx + (y - cy / 2) * ny


def beyond_cell(x, y):
    """How far the point lies outside the cell; negative inside."""
    x, y = abs(x), abs(y)
    return max(x - 20, (x * 11 + (y - 22) * 20) / _SLANT)


def off_the_ways(x, y):
    """How far the point lies from the lines along which roads and rivers run towards the neighbours."""
    return min(abs(x * cy - y * cx) / math.hypot(cx, cy) for cx, cy in SLOTS.values())


def hexagon(grow=0.0):
    """The cell's corners, with every edge moved outwards by `grow`."""
    return [(x * (1 + grow / 20), y * (1 + grow / 19.3)) for x, y in CORNERS]


def slots_of(code):
    """A neighbour code has one digit for each joined neighbour: 1 west, then clockwise."""
    return tuple(int(digit) for digit in str(code) if digit != "0")


# The codes of a road, river or railroad in the order of their frames.
LINE_CODES = [
    0, 1, 2, 3, 4, 5, 6, 14, 25, 36, 13, 24, 35, 46, 15, 26, 124, 235, 346, 145, 256, 136, 134, 245, 356, 146, 125, 236,
    126, 123, 234, 345, 456, 156, 1234, 1235, 1236, 1345, 1356, 1456, 2356, 1346, 1245, 135, 246, 2345, 2346, 2456,
    1246, 12345, 12346, 23456, 12456, 12356, 13456, 12, 23, 34, 45, 56, 16, 3456, 1256, 123456,
]  # fmt: skip
LINE_OFFSETS = {slots_of(code): offset for offset, code in enumerate(LINE_CODES, 1)}


def _numbered(first, count):
    return {slots: frame for frame, slots in enumerate(combinations(SLOTS, count), first)}


LONE_FRAMES = range(23, 27)
EDGE_FRAMES = {
    **_numbered(2, 1), **_numbered(8, 2), **_numbered(31, 3), **_numbered(51, 4), **_numbered(28, 6),
    **dict(zip(combinations(SLOTS, 5), (29, 70, 69, 68, 67, 66))),
}  # fmt: skip


def edge_pieces():
    """(frame, joined slots) for every piece of an edge sheet."""
    return [(frame, slots) for slots, frame in EDGE_FRAMES.items()] + [(frame, ()) for frame in LONE_FRAMES]


def tile_sheet(name, frames, rows, **options):
    """A sheet ten tiles wide, from a dictionary of frame number to drawing."""
    drawings = [frames.get(frame) for frame in range(1, rows * 10 + 1)]
    return sheet(f"assets/sprite/{name}.png", drawings, 10, TILE_FRAME, TILE, **options)


def corner_box(x, y):
    width, height = CORNER_PIECE
    return x - width / 2, y - height / 2, width, height


def edge_sheet(kind, draw, **options):
    """The sheet of a terrain with edges; `draw(frame, joined slots)` makes each piece."""
    frames = {frame: draw(frame, slots) for frame, slots in edge_pieces()}
    return tile_sheet(f"map_{kind}_tile_sheet", frames, 7, **options)


def scatter(random, spacing, fits, taken=(), tries=900):
    """Random points of the tile that `fits(x, y)` accepts, `spacing` apart from each other and from `taken`."""
    points = list(taken)
    for _ in range(tries):
        x, y = random.uniform(-21, 21), random.uniform(-23, 23)
        if fits(x, y) and all(math.hypot(x - px, (y - py) * 1.15) >= spacing for px, py in points):
            points.append((x, y))
    return points[len(taken) :]


def inset(x, y, joined):
    """How deep the point lies inside the area's open edges; the corners between them are rounded off."""
    nearness = sum(math.exp(beyond_edge(slot, x, y) / 3) for slot in SLOTS if slot not in joined)
    return -3 * math.log(nearness) if nearness else math.inf

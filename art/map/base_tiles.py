"""The sheet of the tiles that do not depend on their neighbours."""

from kit.picture import Picture

from . import countryside, relief, surfaces, trees
from .hexes import tile_sheet

LAND, LAND_VARIANTS, NATION, WATER, WHITECAPS, HILLS, TRENCHES, MOUNTAINS = 1, 2, 10, 11, 12, 16, 21, 25
BASES = {"land": LAND, "gras": 29, "desert": 30, "ice": 31, "tundra": 32}


def pictures():
    frames = {frame: surfaces.ground(kind) for kind, frame in BASES.items()}
    frames |= {NATION: surfaces.nation_wash(), WATER: surfaces.sea()}
    for first, count, draw in (
        (LAND_VARIANTS, 6, countryside.land),
        (WHITECAPS, 4, countryside.whitecaps),
        (HILLS, 4, relief.hill),
        (TRENCHES, 4, countryside.trench),
        (MOUNTAINS, 4, relief.mountain),
    ):
        frames |= {first + variant: draw(variant) for variant in range(count)}
    yield tile_sheet("map_basic_tile_sheet", frames, 4, defs=trees.DEFS)
    yield Picture("assets/map/pixel_1.png", 1, 1, "")  # stands in on a cell that has no overlay

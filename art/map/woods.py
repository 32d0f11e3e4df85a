"""Forests and palm groves. They stay open enough to show a river, road or hill underneath."""

from random import Random

from . import trees
from .hexes import beyond_cell, edge_sheet, inset, scatter
from .raster import noise

# A tile cannot reach across its east and west edges, so both neighbours draw the trees that stand there.
EDGE_TREES = [(0.7, -7.4), (-0.9, -2.4), (0.9, 2.6), (-0.6, 7.6)]


def _wood(frame, joined, spacing, choose_species):
    random = Random(frame)

    def depth(x, y):
        return inset(x, y, joined) - 2.4 * noise(x / 8 + frame * 3.7, y / 8) - 2.6

    def fits(x, y):
        return abs(x) < 17.8 and abs(y + 0.3) < 19.6 and beyond_cell(x, y) < -1 and depth(x, y) > 0

    planted = {}
    for slot, edge in ((1, -20), (4, 20)):
        for index, (x, y) in enumerate(EDGE_TREES if slot in joined else ()):
            shared = Random(index)
            planted[edge + x, y] = trees.tree(choose_species(shared, 0), edge + x, y, 1.05, shared)
    for x, y in scatter(random, spacing, fits, list(planted), tries=2500):
        size = random.uniform(0.92, 1.18) * (0.8 if depth(x, y) < 1.5 else 1)
        stand = noise(x / 11 + frame, y / 11) if len(joined) < 6 else 0
        planted[x, y] = trees.tree(choose_species(random, stand), x, y, size, random)
    return "".join(planted[spot] for spot in sorted(planted, key=lambda spot: spot[1]))


def _mixed_wood(random, stand):
    return "conifer" if random.random() < 0.42 + stand else "broadleaf"


def pictures():
    yield edge_sheet("forest", lambda frame, joined: _wood(frame, joined, 3.9, _mixed_wood), defs=trees.DEFS)
    yield edge_sheet("palm", lambda frame, joined: _wood(frame, joined, 5.3, lambda *_: "palm"), defs=trees.DEFS)

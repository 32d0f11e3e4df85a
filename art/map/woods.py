"""Forests and palm groves. Their trees are smaller where a river or a road may run underneath."""

from random import Random

from . import covers, trees
from .hexes import beyond_cell, edge_sheet, inset, off_the_ways, scatter
from .raster import noise, rgb

FLOOR = rgb("#24401f")
# A tile cannot reach across its east and west edges, so both neighbours draw the trees that stand there.
EDGE_TREES = [(0.7, -7.4), (-0.9, -2.4), (0.9, 2.6), (-0.6, 7.6)]


def _wood(frame, joined, spacing, choose_species):
    random = Random(frame)

    def depth(x, y):
        return inset(x, y, joined) + 3 * covers.outline_noise(frame, x, y) - 2.2

    def fits(x, y):
        return abs(x) < 17.6 and abs(y) < 19.2 and beyond_cell(x, y) < -1 and depth(x, y) > 0

    planted = {}
    for slot, edge in ((1, -20), (4, 20)):
        for index, (x, y) in enumerate(EDGE_TREES if slot in joined else ()):
            shared = Random(index)
            planted[edge + x, y] = trees.tree(choose_species(shared, 0), edge + x, y, 1.15, shared)
    for x, y in scatter(random, spacing, fits, list(planted), tries=2500):
        size = random.uniform(0.95, 1.3) * (0.75 if depth(x, y) < 1.5 or off_the_ways(x, y) < 1.7 else 1)
        stand = noise(x / 11 + frame, y / 11) if len(joined) < 6 else 0
        planted[x, y] = trees.tree(choose_species(random, stand), x, y, size, random)
    return "".join(planted[spot] for spot in sorted(planted, key=lambda spot: spot[1]))


def _mixed_wood(random, stand):
    return "conifer" if random.random() < 0.3 + stand * 1.3 else "broadleaf"


def pictures():
    points = covers.survey()

    def forest(frame, joined):
        return covers.patch(frame, joined, points, FLOOR, 0.38, setback=0.5) + _wood(frame, joined, 3.9, _mixed_wood)

    yield edge_sheet("forest", forest, defs=trees.DEFS)
    yield edge_sheet("palm", lambda frame, joined: _wood(frame, joined, 5.3, lambda *_: "palm"), defs=trees.DEFS)

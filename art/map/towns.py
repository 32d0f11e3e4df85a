"""Towns from market town to capital, the landmarks, and the suburbs of the urban sheet."""

import math

from kit.svg import ellipse

from . import trees
from .colours import RIVER, SHALLOWS
from .hexes import beyond_cell, edge_sheet, inset, off_the_ways, scatter
from .models import Site, rectangle, ring
from .structures import (
    ADOBE, COBBLES, COPPER, DIRT, IRON, SLATES, STONE, TILES, TIMBER, block, church, domed_hall, heap, house, on_grid,
    pennant, steeple, yard,
)  # fmt: skip

# The landmarks of each level: (builder, x, y, scale, options). They stand north of the flag, which hides the south.
LANDMARKS = {
    1: [(church, 0, -2, 0.9, {})],
    2: [(church, 0, -4, 1.0, {})],
    3: [(church, -1, -4, 1.15, {"roof": COPPER})],
    4: [(church, -3, -4, 1.15, {"twin_towers": True})],
    5: [(church, -4, -3, 1.3, {"twin_towers": True, "roof": COPPER})],
    6: [(church, -5, -4, 1.2, {"twin_towers": True}), (domed_hall, 7, 1, 0.85, {})],
    7: [(church, -3, -6, 1.25, {"twin_towers": True}), (domed_hall, 7, 2, 1.05, {})],
    8: [(church, -10, -6, 0.9, {}), (church, 12, -6, 0.85, {}), (domed_hall, 0, -1, 1.6, {"dome": "#dcb247"})],
}


def _on_a_square(level, x, y):
    """Whether the point lies in the room kept free around one of the town's landmarks."""
    return any(math.hypot(x - cx - 0.5, (y - cy - 0.6) * 1.7) < 6.9 * size for _, cx, cy, size, _ in LANDMARKS[level])


def town(site, level):
    """Each level spreads wider, builds higher, and trades more tiles for slate."""
    random = site.random
    radius = min(19, 8.4 + 1.6 * level)
    yard(site, radius, COBBLES, y=-1)
    for build, x, y, scale, options in LANDMARKS[level]:
        build(site, x, y, scale, **options)
    for row in range(-5, 6):
        for plot in range(-5, 6):
            x, y = on_grid(site, plot * 6.3 + row % 2 * 2.5, row * 6.1)
            reach = math.hypot(x, (y + 0.5) * 1.2) / radius
            if reach > 1 or _on_a_square(level, x, y) or beyond_cell(x, y - 2.5) > -2.5:
                continue
            height = 2.2 + random.uniform(0.35, 1) * (level - 1) * 0.72 * (1.25 - reach * 0.6) * (0.6 if y > 2 else 1)
            roof = random.choice(SLATES if random.random() < level * 0.065 else TILES)
            turn = random.choice((0, 0, 90)) + random.uniform(-5, 5)
            house(site, x, y, random.uniform(4.6, 5.6), 3.7, height, turn, roof, hip=1.2 if height > 4 else 0)
    site.trees([(x * radius, y * radius) for x, y in ((-0.95, 0.25), (0.93, 0.3), (0.55, -0.72))], size=0.8)


def village(site):
    site.zoom = 1.1
    yard(site, 8, DIRT)
    for x, y, turn in ((-7, -3, 10), (0, -7, 85), (7, -3, 0), (-4, 5, 95), (5, 5, 70)):
        house(site, x, y, 5.4, 3.6, 2.1, turn)
    site.trees([(-11, 2), (11, 1), (-5, -10), (6, -10), (0, -1)])


def farmstead(site):
    for (u, v), colour in (((3, 12), "#d9bf66"), ((-10, 9), "#8a7148")):
        field = site.model(0, 0)
        field.pave(rectangle(12, 8, u, v), colour, opacity=0.8)
        for furrow in range(-3, 4):
            field.mark([(u - 5.5, v + furrow), (u + 5.5, v + furrow)], IRON, 0.2, opacity=0.2)
    yard(site, 8, DIRT, y=-3)
    house(site, -5, -4, 7, 4.2, 2.6)
    house(site, 5, -4, 8, 4.8, 2.4, 90, "#a08b58", TIMBER)
    heap(site, 12, 0, 1.6, "#dcc06a")
    site.trees([(-11, -4), (-1, -12), (-8, -10)])


def ruins(site):
    yard(site, 13, "#847b6b")
    for x, y, height in ((-8, -3, 4.5), (1, -7, 7), (8, -1, 4), (-2, 5, 3.4), (7, 8, 2.4)):
        shell = site.model(x, y, site.random.uniform(-12, 12))
        shell.pave(rectangle(5.5, 4.5), "#4b4640")
        for v, share in ((-1.5, 1), (0, 0.7), (1.5, 0.4)):
            shell.prism(rectangle(0.6, 1.5, 2.6, v), height * share, "#c7b79c", windows=True)
        for u, share in ((1.5, 1), (0, 0.8), (-1.5, 0.35)):
            shell.prism(rectangle(1.5, 0.6, u, -2), height * share, "#c7b79c", windows=True)
        shell.line([(-1.5, 1.5, 0), (2, -1, height * 0.6)], "#2a221c", 0.4)
        heap(site, x - 2.5, y + 2, 1.6, "#9b7a62")


def palace(site):
    gardens = site.model(0, 2, 16)
    gardens.pave(rectangle(30, 26), "#d9cca6")
    for u in (-7.5, 7.5):
        gardens.pave(rectangle(11, 9, u, 7), "#5f8a48", stroke="#3c5c34", stroke_width=0.6)
    gardens.pave(ring(2, 14, 0, 7), RIVER, stroke=STONE, stroke_width=0.5)
    domed_hall(site, 0, -4, 1.45)
    for x, y in ((-11, 1), (12, -3)):
        house(site, x, y, 8, 4.4, 4.4, 106, SLATES[0], "#efe7d2", hip=1.5)
    site.trees([(-15, -8), (-10, -11), (10, -13)])


def cathedral(site):
    yard(site, 15, COBBLES)
    church(site, 0, 2, 1.9, COPPER, twin_towers=True)
    for x, y in ((13, 4), (-14, 0), (6, 10)):
        house(site, x, y)


def _walls(site, length, width, height, colour, tower):
    """Four curtain walls, with `tower(model)` at each corner."""
    for u, v, turn, span in ((0, -width / 2, 0, length), (length / 2, 0, 90, width)):
        for side in (1, -1):
            wall = site.model(*on_grid(site, side * u, side * v), turn)
            wall.prism(rectangle(span - 3, 1.3), height, colour)
            battlements = [(3 - span / 2, 0, height + 0.3), (span / 2 - 3, 0, height + 0.3)]
            wall.line(battlements, "#6f6656", 0.6, stroke_dasharray=".6 .7", stroke_linecap="butt")
    for u, v in rectangle(length, width):
        tower(site.model(*on_grid(site, u, v)))


def citadel(site):
    def tower(model):
        model.prism(ring(2.3, 12), 5.6, "#bdb6a4")
        model.prism(ring(2.7, 12), 3.2, TILES[1], z=5.6, taper=0)

    yard(site, 16, COBBLES)
    _walls(site, 21, 19, 3.6, "#bdb6a4", tower)
    keep = site.model(0, -0.5)
    steeple(keep, 0, 0, 5.6, 9, 3.4, SLATES[0])
    pennant(keep, 0, 0, 12, 4)


def desert_town(site):
    yard(site, 15, "#cdb383")
    for x, y in ((-11, -3), (-6, -9), (9, -7), (12, 0), (-7, 3), (0, 6), (7, 6), (-12, 7)):
        block(site, x, y, 4.8, 4, site.random.uniform(2.2, 4), site.random.choice([ADOBE, "#f4ead2"]), "#d3b986")
    block(site, 1, -2, 6.4, 6.4, 3.6, "#f4ead2", ADOBE).dome(2.7, 3.6, "#6aa6a0")
    tower = site.model(2, -10)
    tower.prism(ring(1.1, 8), 9, "#f4ead2")
    tower.dome(1.3, 9, "#6aa6a0")
    site.trees([(-16, -1), (15, 4), (-2, -14)], "palm", 1.1)


def desert_fort(site):
    def tower(model):
        model.prism(rectangle(4, 4), 5.4, ADOBE, "#b79c6c", taper=0.85)

    yard(site, 16, "#cdb383")
    _walls(site, 21, 19, 3.2, ADOBE, tower)
    pennant(block(site, 0, -0.5, 7, 5, 5, ADOBE, "#b79c6c"), 0, 0, 5)


def oasis(site):
    yard(site, 13, "#7f9a52")
    site.ground += ellipse(0, 1, 8.6, 5.4, SHALLOWS, stroke="#d8c898", stroke_width=0.9)
    site.ground += ellipse(0.4, 1, 6.6, 3.8, RIVER)
    site.trees([(-11, -3), (-7, -8), (-1, -10), (5, -9), (10, -5), (12, 2), (-12, 4), (8, 7)], "palm", 1.35)


def _suburb(frame, joined):
    site = Site(frame)
    random = site.random

    def fits(x, y):
        return abs(x) < 17.6 and beyond_cell(x, y) < -1.8 and inset(x, y, joined) > 2.8 and y > -18.5

    plots = scatter(random, 4.3, lambda x, y: fits(x, y) and off_the_ways(x, y) > 3.3)
    for x, y in plots:
        site.ground += ellipse(x, y, 3.3, 2.9, COBBLES, opacity=0.4)
        roof = random.choice(TILES + SLATES[:2])
        turn = random.choice((0, 90)) + random.uniform(-9, 9)
        house(site, x, y + 0.6, random.uniform(4.2, 5.6), 3.4, random.uniform(2, 3), turn, roof, scale=0.7)
    site.trees(scatter(random, 4.2, fits, plots, tries=14), size=0.6)
    return site.drawing()


def pictures():
    yield edge_sheet("urban", _suburb, defs=trees.DEFS)

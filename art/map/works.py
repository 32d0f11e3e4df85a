"""Factories, airfields, harbours, depots and the military sites. Levels count from 1."""

from kit.palette import SLATE
from kit.svg import circle, ellipse, path, place, polygon, stroke

from .colours import FOAM
from .hexes import hexagon
from .models import rectangle, ring
from .structures import (
    BRICK, CINDERS, CONCRETE, DIRT, IRON, KHAKI, SIGNAL_RED, SILVER, SLATES, STONE, TILES, TIMBER, block, boat, chimney,
    column, crane, crates, drums, hall, hangar, heap, house, lattice, on_grid, parked_aircraft, pennant, sawtooth_hall,
    storage_tank, tent, yard,
)  # fmt: skip
from .symbols import badge

COAL = "#45464a"
TARMAC = "#62666a"
DEPOT_TANKS = {
    2: [(-8, -2), (-2, -7)],
    3: [(-10, -3), (-2, -9), (8, -8), (-1, 0), (10, 1)],
    4: [(-12, -2), (-4, 3), (6, 4)],
}


def _chimneys(site, count, x, y, height, colour=BRICK):
    for index in range(count):
        chimney(site, x + index * 3.6, y + index * 1.3, height, colour)


def factory(site, level):
    site.zoom = 1.2 - 0.05 * level
    yard(site, 10 + 2 * level, CINDERS)
    _chimneys(site, level, 4 - 1.8 * level, -4.5 - level * 0.8, 8 + level * 0.9)
    if level == 1:
        hall(site, -1, 1, 11)
    else:
        sawtooth_hall(site, -2 * level + 3, 1, min(level + 1, 4), 10)
    crates(site, 8 + level, 5)
    if level >= 2:
        heap(site, -12, -4, 2.6, COAL)
    if level >= 3:
        hall(site, 9, 1, 10, 5.5, 4.2)
    if level >= 4:
        storage_tank(site, -10, -7, 3.4, 5.4, "#8f9a9a")
        hall(site, 3, 10, 11, 4.5)


def steelworks(site):
    yard(site, 18, "#756e66")
    for x, y, height in ((-12, -3, 9), (-7, -6, 11), (-2, -8, 11)):
        column(site, x, y, height, 2, "#8d6a55")
    _chimneys(site, 3, 2.5, -7, 10, CINDERS)
    hall(site, 5, 2, 18, 7, 4.4, "#7d8185", SLATES[2])
    site.ground += ellipse(-8, 5, 3.6, 2, "#e8782a") + ellipse(-8, 5, 2, 1, "#ffd870")
    heap(site, -13, 5, 3, COAL)


def motor_works(site):
    yard(site, 18, CONCRETE)
    sawtooth_hall(site, -7, 1, 4, 12, STONE)
    sawtooth_hall(site, 8, 3, 4, 11, STONE)
    block(site, 0, -8, 13, 4, 8, BRICK)
    _chimneys(site, 2, 8.5, -5, 9)


def chemical_works(site):
    yard(site, 18, CINDERS)
    for x, y, height in ((-3, -8, 11), (1, -7, 13), (5, -6, 9)):
        column(site, x, y, height, 1.2)
    for x, y in ((-12, -2), (-10, 5)):
        sphere = site.model(x, y)
        sphere.prism(ring(3, 12), 2.2, "#c9d2bb")
        sphere.dome(3, 2.2, "#c9d2bb")
    hall(site, 4, 3, 15, 6, 4, STONE, "#6f8a7c")
    chimney(site, 10, -3, 11, CONCRETE)
    drums(site, 12, 7, "#d9b53c")


def arsenal(site):
    yard(site, 18, CINDERS)
    _chimneys(site, 4, -4, -10, 9)
    for v in (-6, 1.5, 9):
        hall(site, *on_grid(site, -1, v), 21, 5.8, 3.8, roof="#5f6a4c")
    pennant(block(site, -13, 5, 4, 4, 8, BRICK), 0, 0, 8, 4)
    crates(site, 14, 5, 5)


def _runway(field, length, width, colour):
    field.pave(rectangle(length, width), colour, stroke="#e6e0c8", stroke_width=0.3)
    field.mark([(3 - length / 2, 0), (length / 2 - 3, 0)], "#f4f0e0", 0.45, stroke_dasharray="2 1.8")


def airfield(site, level):
    yard(site, 15 + level * 0.7, "#b0b07c", opacity=0.5)
    if level >= 2:
        site.model(-3, -6).pave(rectangle(20, 11), CONCRETE)
    if level >= 3:
        _runway(site.model(5, 1, 92), 34, 4.6, TARMAC)
    _runway(site.model(1, 1, 8), 38, 5.6, TARMAC if level > 1 else "#b9a377")
    for x, y in ((-1, -10), (-9, -6), (7, -13))[: (1, 2, 2, 3)[level - 1]]:
        hangar(site, x, y, 5, 6 + 0.4 * level, KHAKI if level < 4 else SILVER, turn=-32)
    for x, y in ((-13, 1), (4, -5), (13, 4))[: min(level, 3)]:
        parked_aircraft(site, x, y, -20)
    if level == 1:
        tent(site, -9, -6)
        pennant(site.model(8, -9), 0, 0, 0, 5, "#e8823a")
    else:
        tower = block(site, 14, -6, 3, 3, 2 + level, "#f0e6cc")
        tower.prism(ring(2, 8), 1.4, "#7fb0c0", SIGNAL_RED, z=2 + level)
    if level == 4:
        block(site, 10, 9, 10, 3.6, 3.3, "#f0e6cc")


def harbour(site, level):
    """Stands in the water: a quay, with piers towards the south-east."""
    length = 20 + 2.5 * level
    quay = site.model(-3.5, -6.5, 4)
    quay.pave(rectangle(length + 2, 12.5), FOAM, opacity=0.3)
    for u in (8, -5)[: min(level, 2)]:
        quay.prism(rectangle(3, 17, u, 12), 0.9, TIMBER if level == 1 else STONE, "#b99a68" if level == 1 else CONCRETE)
    quay.prism(rectangle(length, 10.5), 1, "#8d887a", CONCRETE)
    quay.become_ground()
    house(site, -9, -5.5, 8, 4.4, 2.4 + 0.4 * level, 4, TILES[1] if level < 3 else SLATES[0], BRICK)
    crane(site, 4, -8, -100, 3.5 + level * 0.7)
    crates(site, -1, -10.5, 5)
    boat(site, 5.5, 2.5, 10 + 1.6 * level, *(("#66727a", "#a5adb0") if level > 2 else ()), turn=94, guns=level > 2)
    if level >= 2:
        crane(site, -4, -3, -110, 5.5)
        boat(site, -10, 6, 10, turn=94)
    if level == 3:
        storage_tank(site, 1, -13, 2.4, 3)
    if level == 4:
        hangar(site, 2, -13, 7, 6.5, SLATES[1], turn=-86)
        crane(site, 10, -7, -60, 5)


def depot(site, level):
    site.zoom = 1.32 - 0.08 * level
    yard(site, 10 + 2 * level, DIRT)
    if level == 1:
        tent(site, 0, -6)
        storage_tank(site, -7, -2, 2.4, 2.6, KHAKI)
        crates(site, 7, -3, 5)
        drums(site, 1, 1)
        drums(site, 7, 4, KHAKI)
        return
    for x, y in DEPOT_TANKS[level]:
        storage_tank(site, x, y, 3.5, 3.6)
    drums(site, -9, 7)
    if level == 2:
        hall(site, 6, 0, 10, 5.5, 2.6, STONE, KHAKI)
    if level == 4:
        for x, y, height in ((-6, -7, 9), (-2, -8, 12), (2, -6, 10)):
            column(site, x, y, height, 1.2)
        block(site, 12, -2, 6, 4, 3.6, BRICK)
        chimney(site, 7, -5, 11, SILVER)
        site.stand(0, place(path("M0 0C-2 -1.5 0 -2.6 .8 -4.2C1.6 -2.4 1.8 -.6 0 0", "#f49a2c"), x=7, y=-15.4))


def mine(site):
    yard(site, 15, "#7d7466")
    heap(site, 8, -4, 7, COAL)
    heap(site, 13, 3, 3.6, "#5c5650")
    frame = site.model(-5, -2)
    lattice(frame, 4.4, 11, 2.6, "#6e3626")
    frame.line([(-7, 0, 2), (0, 0, 11)], "#6e3626", 0.5)
    frame.parts.append(circle(*frame.on_map(0, 0, 12), 2, stroke=IRON, stroke_width=0.6))
    hall(site, -9, 4, 8, 4.6)
    house(site, 2, 5, 6, 3.6, roof=SLATES[0], wall=BRICK)


def _buoy(site, x, y, scale, colour):
    buoy = site.model(x, y, scale=scale)
    for radius, opacity in ((3.4, 0.6), (5.2, 0.3)):
        buoy.pave(ring(radius, 24), "none", stroke=FOAM, stroke_width=0.4, opacity=opacity)
    buoy.prism(ring(2.3), 1.2, colour)
    for stage, paint in enumerate((colour, SILVER, colour)):
        buoy.prism(ring(1.5 - 0.33 * stage, 10), 1.7, paint, z=1.2 + 1.7 * stage, taper=0.76)
    buoy.dome(0.7, 6.4, "#ffe08a")


def sea_area(site):
    _buoy(site, 0, 2, 1.3, SIGNAL_RED)


def oil_field(site):
    yard(site, 16, "#94805c")
    for x, y in ((-10, 0), (-1, -6), (9, -2)):
        site.ground += ellipse(x + 0.6, y + 0.4, 4, 2.4, "#25221f", opacity=0.6)
        lattice(site.model(x, y), 4, 13, 0.8, "#2d2a26")
    storage_tank(site, 0, 5, 3, 2.8, CINDERS)
    drums(site, 10, 6, IRON)


def radio_station(site):
    yard(site, 11, DIRT)
    for x, y in ((-7, -1), (7, -4)):
        lattice(site.model(x, y), 3, 16, colour=SIGNAL_RED)
    site.stand(0, stroke("M-7 -14.5Q0 -13 7 -17.5M0 -14.5V1", IRON, 0.2))
    block(site, 0, 3, 8, 4.6, 2.8, "#f0e6cc")


def headquarters(site):
    site.zoom = 1.1
    yard(site, 15, DIRT)
    manor = house(site, -1, -3, 13, 5.6, 5, 10, SLATES[0], "#efe7d2", hip=2.2)
    pennant(manor, -2, 0, 8, 6)
    lattice(site.model(11, -5), 1.8, 12)
    tent(site, -11, 4, KHAKI)
    tent(site, 9, 5, KHAKI)
    site.trees([(-12, -7), (-7, -11)])


def lighthouse(site):
    site.ground += ellipse(0, 5, 12, 6.6, FOAM, opacity=0.3)
    rock = site.model(0, 5)
    rock.prism([(u * 1.1, v * 0.85) for u, v in ring(10, 7)], 2.4, "#7d7a70", "#a5a08c", taper=0.78)
    for stage in range(4):
        rock.prism(ring(2.6 - 0.27 * stage), 4, (SILVER, SIGNAL_RED)[stage % 2], z=2.4 + 4 * stage, taper=0.88)
    rock.prism(ring(2.2), 0.4, IRON, z=18.4)
    rock.prism(ring(1.3, 8), 2, "#ffe896", z=18.8)
    rock.prism(ring(1.8, 8), 1.6, SIGNAL_RED, z=20.8, taper=0)
    house(site, 5.5, 5.1, 4.6, 3.2)


def deploy_site(site, arm):
    """A staked-out assembly area with the sign of the arm that may be raised there."""
    site.ground += polygon(hexagon(-4), stroke="#f3e7b8", stroke_width=0.9,
                           stroke_dasharray="2.6 1.7", fill="#1c2228", fill_opacity=0.22)  # fmt: skip
    if arm == "naval":
        _buoy(site, -9, 5, 0.6, "#d9a53c")
        _buoy(site, 9, 5, 0.6, "#d9a53c")
    else:
        tent(site, -8, 5)
        crates(site, 8, 5, 5)
    site.stand(20, place(badge(arm, SLATE), y=-4, scale=0.8))

"""The machines on the posters, in metres. They are types of the period, not particular makes."""

from kit.palette import darker, lighter
from screens.solids import Solid, both_sides, box, fin, slab, tower, tube, wheel, wing

TRACK, GLASS, SOOT = "#34322e", "#cfe2e6", "#16181a"


def running_gear(paint, wheels):
    """Tracks and mudguards; a road wheel is (x, radius)."""
    belt = [(-2.9, 0.75), (-2.75, 0.35), (-2, 0), (1.9, 0), (2.8, 0.45), (2.95, 0.85), (2.65, 1.15), (-2.65, 1.1)]
    discs = [(x, radius + 0.07, radius) for x, radius in wheels] + [(2.48, 0.76, 0.36), (-2.48, 0.7, 0.33)]
    discs += [(x, 0.96, 0.11) for x in (-1.3, 0, 1.3) if wheels[0][1] < 0.4]
    parts = [slab(belt, 0.95, 1.45, TRACK), box(-2.9, 2.75, 1.17, 1.23, 0.95, 1.52, paint)]
    for x, y, radius in discs:
        parts += [wheel(x, y, radius, 1.45, 1.5, paint), wheel(x, y, radius * 0.4, 1.5, 1.56, darker(paint, 0.45))]
    cleats = ((2.08, 0.1), (2.3, 0.21), (2.54, 0.33), (2.77, 0.48), (2.85, 0.68), (2.87, 0.88))
    parts += [box(x, x + 0.07, y - 0.04, y + 0.03, 0.95, 1.45, lighter(TRACK, 0.14)) for x, y in cleats]
    lamp = tube([(2.3, 1.37, 0.07), (2.5, 1.37, 0.12)], lighter(paint, 0.3), z=1.2, sides=10)
    return both_sides(*parts, lamp, box(-2.5, -1.3, 1.23, 1.55, 1.25, 1.5, darker(paint, 0.15)))


def hull(paint, wheels, front, top):
    """The upper plate slopes back to `front` at the height `top`."""
    tub = slab([(-2.7, 0.45), (2.2, 0.4), (2.75, 0.85), (2.55, 1.1), (1.8, 1.23), (-2.8, 1.23)], -0.95, 0.95, paint)
    levels = ((1.23, -2.7, 1.75, 1.25), (top, -2.5, front, 1.1))
    deck = Solid([[(aft, y, -z), (fore, y, -z), (fore, y, z), (aft, y, z)] for y, aft, fore, z in levels], paint)
    aerial = tower([(-1.9, top, 0.018), (-2.1, top + 2.1, 0.006)], SOOT, z=0.9, sides=4)
    return [tub, deck, aerial, *running_gear(paint, wheels)]


def cannon(paint, x, y, length, calibre):
    """A mantlet at (x, y) and its barrel, slightly raised."""

    def stations(*profile):
        return [(x + along, y + along * 0.07, radius * calibre) for along, radius in profile]

    return [
        tube(stations((0, 3.2), (0.2, 3), (0.35, 1.7), (0.7, 1.45)), paint),
        tube(stations((0.7, 1), (length - 0.3, 0.72)), paint, sides=10),
        tube(stations((length - 0.3, 0.9), (length - 0.2, 1.3), (length, 1.2)), paint, sides=10),
        tube(stations((length, 0.7), (length + 0.01, 0.7)), SOOT, sides=8),
    ]


def angular_turret(paint, foot, size):
    plan = ((1.1, 0.55), (0.2, 0.95), (-0.8, 0.85), (-1.3, 0.45))
    plan += tuple((x, -z) for x, z in reversed(plan))
    levels = ((0.04, 1), (0.58, 0.88), (0.7, 0.68))
    house = Solid([[(x * k * size, foot + y, z * k * size) for x, z in plan] for y, k in levels], paint)
    cupola = tower([(-0.5 * size, foot + y, radius) for y, radius in ((0.7, 0.36), (0.94, 0.36), (1.02, 0.25))], paint)
    return [tower([(0, foot, 0.8 * size), (0, foot + 0.04, 0.8 * size)], SOOT), house, cupola]


def tank(paint):
    visor = box(1.75, 1.77, 1.45, 1.54, -0.8, -0.3, SOOT)
    machine_gun = tube([(1.75, 1.48, 0.15), (1.86, 1.48, 0.04), (2.2, 1.48, 0.025)], TRACK, z=0.55, sides=8)
    body = hull(paint, [(x * 0.72 - 1.8, 0.33) for x in range(6)], 1.55, 1.72)
    return [*body, visor, machine_gun, *angular_turret(paint, 1.72, 1), *cannon(paint, 1.1, 2.05, 3.1, 0.09)]


def light_tank(paint):
    body = hull(paint, [(x * 0.84 - 1.68, 0.39) for x in range(5)], 1.3, 1.8)
    return [*body, *angular_turret(paint, 1.8, 0.72), *cannon(paint, 0.8, 2.14, 1.7, 0.06)]


def cast_tank(paint):
    """High and rounded."""
    dome = [(0.2, 2 + y, radius) for y, radius in ((0, 0.85), (0.1, 0.95), (0.5, 0.88), (0.75, 0.68), (0.85, 0.4))]
    cupola = tower([(0, 2.85, 0.34), (0, 3.05, 0.3), (0, 3.14, 0.14)], paint)
    body = hull(paint, [(x * 0.48 - 1.68, 0.22) for x in range(8)], 1.1, 2)
    return [*body, tower(dome, paint, sides=22), cupola, *cannon(paint, 1.12, 2.38, 1.9, 0.075)]


def cruiser_tank(paint):
    """Low, on large wheels."""
    body = hull(paint, [(x * 1.06 - 1.59, 0.5) for x in range(4)], 1.1, 1.5)
    return [*body, *angular_turret(paint, 1.5, 1.1), *cannon(paint, 1.2, 1.85, 2.4, 0.07)]


def airscrew(x, y, z, radius, paint):
    """A spinner and three blades, frozen."""
    tips = ((0.17, 0.98), (0.77, -0.64), (-0.94, -0.34))
    blades = [
        Solid(
            [
                [
                    (x + depth, y + up * r - side * w, z + side * r + up * w)
                    for depth, w in ((0, -half), (0.05, 0), (0, half))
                ]
                for r, half in ((0.2, 0.04), (radius * 0.6, 0.11), (radius, 0.03))
            ],
            SOOT,
        )
        for side, up in tips
    ]
    return [tube([(x, y, 0.33), (x + 0.35, y, 0.24), (x + 0.65, y, 0.03)], paint, z=z), *blades]


def fuselage(paint):
    stations = [
        (-5, 0.25, 0.08),
        (-3.8, 0.18, 0.25),
        (-1.5, 0.08, 0.55),
        (0.5, 0, 0.68),
        (2.4, 0, 0.62),
        (3.4, 0.05, 0.42),
    ]
    rudder = fin([(0.35, -3.7, -5.2), (1, -4.15, -5.25), (1.45, -4.45, -5.1), (1.6, -4.7, -4.9)], paint)
    tailplane = wing([(0.15, 0.35, -3.8, -4.9), (1.1, 0.35, -4.05, -4.95), (1.7, 0.35, -4.45, -4.8)], paint)
    return [tube(stations, paint, flat=0.72), rudder, *both_sides(tailplane)]


def fighter(paint, nose="#b5412f"):
    canopy = tube([(-1.3, 0.6, 0.08), (-0.5, 0.68, 0.33), (0.3, 0.68, 0.35), (0.9, 0.6, 0.1)], GLASS, flat=0.8)
    ribs = [
        (0.42, -0.4, 2, -0.8),
        (1.8, -0.28, 1.95, -0.5),
        (3.4, -0.12, 1.8, -0.2),
        (4.7, 0, 1.55, 0.2),
        (5.4, 0.07, 1.25, 0.55),
        (5.6, 0.1, 1, 0.8),
    ]
    gun = tube([(1.8, -0.25, 0.06), (2.5, -0.25, 0.03)], paint, z=2, sides=6)
    return [*fuselage(paint), canopy, *both_sides(wing(ribs, paint), gun), *airscrew(3.4, 0.05, 0, 1.5, nose)]


def biplane(paint):
    upper = wing([(-4.9, 1.35, 1.7, 1), (-4.4, 1.33, 2.1, 0.5), (4.4, 1.33, 2.1, 0.5), (4.9, 1.35, 1.7, 1)], paint)
    lower = wing([(0.45, -0.45, 1.6, 0.1), (3.8, -0.35, 1.6, 0.1), (4.2, -0.33, 1.2, 0.5)], paint)
    struts = [tower([(x, -0.25, 0.04), (x + 0.4, 1.25, 0.04)], SOOT, z=3.1, sides=4) for x in (0.4, 1.3)]
    leg = tower([(2, -1.4, 0.06), (1.7, -0.55, 0.14)], paint, z=0.7, sides=6)
    sides = both_sides(lower, *struts, leg, wheel(2, -1.5, 0.38, 0.8, 1, TRACK))
    return [*fuselage(paint), upper, *sides, *airscrew(3.4, 0.05, 0, 1.4, paint)]


def bomber(paint):
    body = tube([(-9, 0.3, 0.15), (-6, 0.2, 0.55), (-1, 0, 1), (4, 0, 1.05), (5.8, -0.1, 0.85)], paint, flat=0.8)
    nose = tube([(5.8, -0.1, 0.85), (6.7, -0.15, 0.6), (7.2, -0.2, 0.15)], GLASS, flat=0.8)
    canopy = tube([(1.5, 0.95, 0.1), (3, 1, 0.5), (4.2, 1, 0.5), (5, 0.85, 0.15)], GLASS)
    inner = wing([(0.8, -0.2, 3.2, -1.4), (2.4, -0.15, 3.15, -1.1)], paint)
    outer = wing([(3.7, -0.1, 3.1, -0.9), (9.5, 0.45, 2, 0), (10.8, 0.58, 1.6, 0.4), (11.1, 0.6, 1.2, 0.8)], paint)
    engine = tube([(-1.6, -0.2, 0.1), (1, -0.25, 0.62), (4.2, -0.2, 0.7), (4.9, -0.2, 0.55)], paint, z=3.05)
    tailplane = wing([(0.3, 0.45, -6.9, -8.9), (3.2, 0.6, -7.5, -8.8)], paint)
    rudder = fin([(-0.2, -7.9, -8.6), (0.6, -7.3, -9), (1.6, -7.6, -8.9), (2, -8, -8.6)], paint, z=3.3)
    screw = airscrew(4.9, -0.2, 3.05, 1.7, paint)
    return [body, nose, canopy, *both_sides(inner, outer, engine, tailplane, rudder, *screw)]


def ship_hull(stations, paint):
    """A station is (x, height of the deck, half beam, rake)."""

    def section(x, deck, half, rake):
        side = [(x, 0, half * 0.72), (x + rake * 0.4, deck * 0.55, half * 0.84), (x + rake, deck, half)]
        return side + [(x, y, -z) for x, y, z in reversed(side)]

    return Solid([section(*station) for station in stations], paint)


def gun_turret(x, deck, heading, paint):
    barbette = tower([(x, 7, 6), (x, deck, 6)], paint)
    profile = [(-7, 0), (7, 0), (5, 3.6), (-6.5, 4.2)]
    house = slab([(x + heading * along, deck + up) for along, up in profile], -5.5, 5.5, paint)
    barrel = tube([(x + heading * 7, deck + 2, 0.95), (x + heading * 23, deck + 7, 0.55)], paint, z=2.4, sides=8)
    return [barbette, house, *both_sides(barrel)]


def battleship(paint):
    body = ship_hull(
        [
            (-100, 7, 2, -2),
            (-85, 7, 10, 0),
            (-40, 7, 16, 0),
            (20, 7, 16, 0),
            (55, 7.5, 12.5, 1),
            (80, 9.5, 6.5, 3),
            (97, 12, 0.2, 9),
        ],
        paint,
    )
    parts = [body, box(-42, 28, 7, 13, -10, 10, paint), box(8, 27, 13, 18, -7, 7, paint)]
    for x, deck, heading in ((60, 9, 1), (39, 13.5, 1), (-52, 12, -1), (-72, 8, -1)):
        parts += gun_turret(x, deck, heading, paint)
    decks = (
        (18, 22, 7.5),
        (22, 23.2, 6.6),
        (23.2, 24.2, 8.6),
        (24.2, 30, 5),
        (30, 31, 6.6),
        (31, 36, 3.6),
        (36, 38.5, 5),
    )
    for index, (low, high, radius) in enumerate(decks):
        parts.append(tower([(16, low, radius), (16, high, radius)], SOOT if index == 1 else paint, sides=8))
    for x in (-3, -21):
        parts += [
            tower([(x, 13, 5.5), (x - 1, 28, 5)], paint, flat=0.7),
            tower([(x - 1, 28, 5.3), (x - 1, 30, 5)], SOOT, flat=0.7),
        ]
    for x, foot, top in ((15, 38.5, 54), (-35, 13, 47)):
        parts += [
            tower([(x, foot, 0.7), (x, top, 0.2)], paint, sides=5),
            box(x + 0.7, x + 1, top - 7, top - 6.6, -7, 7, paint),
        ]
    casemates = [tower([(x, 7, 2.8), (x, 10.5, 2.3)], paint, z=13, sides=8) for x in (-28, -10, 8)]
    return parts + both_sides(*casemates)


def howitzer(paint):
    barrel = tube([(-0.9, 0.95, 0.2), (0.6, 1.6, 0.18), (0.65, 1.62, 0.13), (3.2, 2.75, 0.1)], paint, sides=10)
    shield = slab([(0.45, 0.5), (0.52, 0.5), (0.2, 1.9), (0.13, 1.9)], 0.2, 0.85, paint)
    trail = slab([(-3.4, 0), (-3.1, 0), (0.1, 0.6), (0.1, 0.85), (-3.4, 0.2)], 0.3, 0.5, paint)
    wheels = [
        wheel(0, 0.7, radius, z, z + depth, tone)
        for radius, z, depth, tone in ((0.7, 0.9, 0.2, TRACK), (0.54, 1.1, 0.02, paint), (0.16, 1.12, 0.12, TRACK))
    ]
    return [barrel, box(-0.3, 0.3, 0.55, 0.9, -0.3, 0.3, TRACK), *both_sides(shield, trail, *wheels)]

"""Armoured cars, lorries and half-tracks."""

from kit.palette import INK, darker
from units.armour_soviet import drum_turret
from units.chassis import (aerial, bogies, gun, hatch, headlamp, louvres, machine_gun, mudguard, tracks, tyre, vehicle,
                           visor)
from units.parts import (CANVAS, IRON, WOOD, barrel, box, flat, join, line, rivets, rod, seam, shape, solid, spread,
                         window)
from units.soldiers import bust


def wheels(army, radius, *axles, wings=True):
    """Tyres in their dark arches, under mudguards."""
    reach = radius + 1.3

    def arch(x):
        return shape(
            x - reach,
            radius,
            "C",
            x - reach,
            radius + reach * 1.33,
            x + reach,
            radius + reach * 1.33,
            x + reach,
            radius,
        )

    return join(
        [flat(arch(x), darker(army.colour, 0.7)) + rod(arch(x), army.colour, 1) for x in axles if wings],
        [tyre(x, radius, army.colour) for x in axles],
    )


def rolls_royce(army):
    return vehicle(
        49,
        rod("26 23h8", IRON, 1.8),
        army.plate("14 19 14 24 17 27 24 27 27 24 27 19", army.mark(20, 23), rivets("15 20.4H26")),
        solid(box(0, 10, 13, 5), WOOD, seam("0 12.6h13")),
        army.plate(
            "12 7 12 19.6 30 19.6 32 16.4 46 16 48 14 48 7",
            rivets("13 18.4H29M33 15H45M31 15V8"),
            visor(26, 17),
            hatch(35, 11, 8, 3),
        ),
        wheels(army, 4.8, 9, 41),
        tyre(24, 4, army.colour, y=11),
        mudguard(army, "15 5.6H35"),
        headlamp(50, 13),
    )


def daimler(army):
    return vehicle(
        41,
        aerial(12, 26),
        gun(army, 28, 23, 15, 1.1),
        army.plate("12 18 13 27 24 27.6 28.6 25 28.6 18", army.mark(19, 23), rivets("14 26H24")),
        army.plate("2 7 0 13 5 18 29 18.6 32 15 41 12 38 6", louvres(5, 14.6, 5, 2), visor(27, 16.6)),
        wheels(army, 5.8, 8, 33),
        tyre(20.5, 4.4, army.colour, y=11),
        overhang=2,
    )


def panhard(army):
    return vehicle(
        48,
        gun(army, 31, 23, 17, 0.9, True, 2.4),
        army.plate("17 18.6 19 27 29 27 32 18.6", army.mark(24, 23), rivets("19.6 26H28.6")),
        army.plate(
            "2 6 0 13 3 16 15 17 16 19 36 19 39 15 47 12 46 6",
            hatch(20, 8, 8, 9),
            louvres(4, 13, 7, 2.4),
            rivets("17 18H35"),
        ),
        wheels(army, 5.6, 9, 39),
        headlamp(48, 13),
    )


def small_car(army):
    """The armoured car on a saloon chassis that Poland and the Soviet Union used."""
    return vehicle(
        42,
        machine_gun(20, 23.6, 8),
        army.plate("9 20 11 27 19 27 21 20", army.mark(15, 23.4, 1.8)),
        army.plate(
            "2 6 1 13 5 20.6 24 20.6 28 15 40 14 41 6",
            hatch(16, 8, 7, 10),
            louvres(30, 10.6, 6, 2.6),
            visor(21, 18.8),
            rivets("6 19.6H23"),
        ),
        wheels(army, 4.4, 8, 34),
        mudguard(army, "14 5H28"),
        headlamp(43, 12),
    )


def ba10(army):
    return vehicle(
        48,
        drum_turret(army, 3, 18.6, 17),
        army.plate(
            "2 7 1 15 4 19 23 19 24 20.6 30 20.6 33 16 46 15 47 7",
            hatch(24, 9, 6, 8),
            louvres(36, 11, 6, 3),
            rivets("5 18H22"),
        ),
        wheels(army, 4.4, 6, 16, 40),
        headlamp(49, 13),
        machine_gun(31, 18, 5),
    )


def sdkfz_222(army):
    return vehicle(
        46,
        machine_gun(28, 22, 15, 5),
        line("16 23 18 27.4 27 27.4 29 23M21 23v4.4M25 23v4.4", INK, 0.5),
        army.plate("14 18 16 23.6 29 23.6 31 18", visor(20, 21), seam("26 23.6 27 18")),
        army.plate(
            "5 6 0 12 4 15 13 18.6 33 18.6 36 15.6 46 12 41 6",
            seam("0 12H46M13 18.6 16 12 18 6M33 18.6 31 12 29 6"),
            army.mark(23, 15.2),
            louvres(6, 13, 5, 2),
        ),
        wheels(army, 5, 9, 37),
    )


def sdkfz_231(army):
    frame = rod("6 29Q6 31.6 10 31.6H36Q40 31.6 40 29M10 31V19M30 31V27", IRON, 0.6)
    return vehicle(
        58,
        frame,
        machine_gun(41, 23.6, 14),
        army.plate("26 19.6 29 27.4 39 27 42.6 19.6", visor(32, 24), seam("37 27 38 20")),
        army.plate(
            "5 7 0 14 5 18 22 20 46 20 58 13 53 7",
            seam("0 14H57M22 20 24 14M46 20 44 14"),
            army.mark(30, 16.8),
            louvres(8, 15, 8, 2.4),
        ),
        wheels(army, 5, 9, 20.6, 37.4, 49, wings=False),
        army.plate("2 8 5 12.4 25 12.4 28 8 25 10.4 5 10.4"),
        army.plate("30 8 33 12.4 53 12.4 56 8 53 10.4 33 10.4"),
    )


def autoblinda(army):
    return vehicle(
        50,
        aerial(36, 19),
        machine_gun(32, 24, 13),
        army.plate("20 20 22 27.6 30 27.6 33 20", army.mark(26, 24), rivets("22.6 26.6H29.6")),
        army.plate(
            "3 7 0 13 4 16 15 17 17 20.6 36 20.6 40 16 50 12 46 7", rivets("18 19.6H35M2 13H48"), louvres(6, 13.6, 6, 2)
        ),
        wheels(army, 5.6, 9, 41),
        tyre(25, 5, army.colour, y=9),
    )


def scout_car(army):
    return vehicle(
        52,
        bust(army, 11, 14.6, 0.36),
        bust(army, 26, 14, 0.36),
        rod("17 17v6", IRON, 0.8),
        machine_gun(14, 23.6, 13, 6),
        army.plate(
            "1 7 1 18 22 18 24 16 31 16 32 21 34 21 36 16.6 48 15.6 49 7",
            army.mark(20, 13, 2.4),
            hatch(24, 8, 8, 7),
            louvres(40, 12.4, 5, 2.4),
        ),
        wheels(army, 5, 10, 41),
        tyre(51, 1.8, IRON, y=7.6),
    )


def greyhound(army):
    return vehicle(
        50,
        machine_gun(17, 28, 11, 10),
        rod("21 24v4", IRON, 0.8),
        gun(army, 34, 20.6, 16, 1.1),
        army.plate("19 16 20 24.6 31 24.6 35 16", army.mark(26, 20.6)),
        army.plate("2 7 0 15 18 16.6 39 16.6 50 11 45 6"),
        wheels(army, 5, 8, 19.6, 40, wings=False),
        army.plate("0 8 2 13 47 13 50 8.6 45 10 35 10 33 7 27 7 25 10 3 10", seam("14 10v3M30 7v6")),
    )


def jeep(army):
    crew = [bust(army, x, y, 0.36) for x, y in ((5, 10), (15, 8.6))]
    body = army.plate("0 5 0 11.6 10 11.6 12 8.6 18 8.6 20 12 32 11.6 33 5", army.mark(19.6, 8, 1.3), seam("22 12V6"))
    return vehicle(
        34,
        crew,
        rod("10 11v9", IRON, 0.7),
        machine_gun(7, 20.6, 12, 8),
        rod("21.4 12 20 17.6", army.colour, 0.7),
        rod("-1 6.6v5.6", IRON, 2.2),
        body,
        wheels(army, 3.7, 6.6, 27.6),
        headlamp(34, 9.6),
    )


def cab(army, style):
    """A cab and bonnet from x = 34 to 58: "rounded", "square" or "snub"."""
    outline, pane = {
        "rounded": (
            "34 8 34 23Q34 25.6 37 25.6H43Q45.6 25 46.6 18.6L55 17.6Q58 17 58 8",
            "37 18.6 37 23.6 43 23.6 44.6 18.6",
        ),
        "square": ("34 8 34 25.6 46 26 45.6 18 57 17.6 57 8", "36.6 18.6 36.6 23.8 43.6 23.8 43.6 18.6"),
        "snub": ("34 8 34 25 36 27 48 27 50.6 19 56 16.6 56.6 8", "38 19.6 38 25 46.6 25 48.4 19.6"),
    }[style]
    return join(
        army.plate(outline, hatch(36, 9.6, 9, 8), louvres(48.6, 13, 5, 3), army.mark(40, 13.6, 1.9)),
        window(pane),
        headlamp(59, 14.6),
        rod("56 7.6h3.6", IRON, 1.4),
    )


def lorry(army, style, axles=(13, 49), load=None):
    """Under a canvas tilt, unless it carries a `load`."""
    tilt = solid("0 16 0 26Q0 29 4 29H29Q33 29 33 26V16", CANVAS, seam("8.4 16V29M16.6 16V29M25 16V29"), rim=1.2)
    bed = army.plate(box(0, 10.6, 33, 6.4), seam("0 12.8h33M0 15h33M8 10v7M25 10v7"))
    return vehicle(
        59, rod("2 9H52", IRON, 2), tilt if load is None else load, bed, cab(army, style), wheels(army, 4.9, *axles)
    )


def troop_lorry(army, style, axles=(13, 49)):
    rifles = [rod(shape(x + 3.6, 17, "l1.6 11"), WOOD, 0.7) for x in spread(4, 27, 4)]
    return lorry(army, style, axles, [rifles, [bust(army, x, 15.4, 0.4) for x in spread(4, 27, 4)]])


def portee(army):
    """An anti-tank gun carried on the bed of a lorry."""
    shield = army.plate("15 17 23 17 22 29.6 16 31 13 31", rivets("21 18.6 20.4 28.6"))
    return lorry(army, "snub", load=[bust(army, 7, 16, 0.4), barrel(12, 29, 34, 1.2, army.colour, 3), shield])


def overlapped_gear(army, last):
    return join(
        tracks(army, (4, 5, 3), (last + 6, 7, 3), spread(8, last, 6), 3.6, overlap=True),
        mudguard(army, shape(0, 9.6, 2, 11.4, last + 9, 11.4)),
    )


def hanomag(army, with_gun=False):
    weapon = [barrel(33, 23.6, 18, 1.1, army.colour), army.plate("31 19 37 19 34 27 30 27")]
    return vehicle(
        58,
        [bust(army, x, 16, 0.37) for x in (10, 18, 26)],
        weapon if with_gun else machine_gun(32, 23, 11, 5) + rod("35 19v4", IRON, 1),
        army.plate(
            "4 8 0 14 4 20.4 38 20.4 42 17 56 15 58 11 54 7",
            seam("0 14 42 14 57 12.6M38 20.4 36 14"),
            army.mark(22, 17.2, 2.2),
            visor(34, 18),
        ),
        overlapped_gear(army, 32),
        wheels(army, 4.7, 50),
    )


def half_track(army, with_gun=False):
    crew = [[bust(army, x, 16.4, 0.37) for x in (6, 14, 22)], rod("31 19v7", IRON, 0.9), machine_gun(27, 26.4, 14, 8)]
    cannon = [
        bust(army, 10, 16.4, 0.37),
        barrel(22, 24, 28, 1.8, army.colour, 3, sleeve=0.45),
        army.plate("22 19 35 19 31 29 22 29"),
    ]
    return vehicle(
        59,
        cannon if with_gun else crew,
        army.plate(
            "0 8 0 20.6 30 20.6 31 18 38 18 39 22.6 41 22.6 42.6 17.6 55 16.6 56 8",
            army.mark(16, 16, 2.6),
            hatch(31, 9, 8, 8),
            rivets("1.4 19.4H29", 3),
            louvres(47, 13, 5, 2.6),
        ),
        tracks(
            army,
            (5, 6, 3.2),
            (26, 6.4, 3.2),
            spread(9.6, 21.4, 4),
            1.7,
            springs=bogies(army, 15.5, 15.5, 1, 9, 3.4, 5.4),
        ),
        wheels(army, 4.9, 48),
        tyre(58, 1.9, IRON, y=8),
    )


def gun_tractor(army):
    """A heavy anti-aircraft gun on an armoured half-track."""
    mount = [
        rod("19 14v9", army.colour, 5),
        barrel(9, 24.6, 52, 1.9, army.colour, 9, sleeve=0.42),
        rod("12 28 30 31", army.colour, 1.5),
        army.plate("22 15 29 15 27 26 23 34 17 34 21 25", rivets("26 16 24.6 26 21 33")),
    ]
    return vehicle(
        64,
        bust(army, 6, 14.6, 0.38),
        mount,
        army.plate(
            "0 9 0 15 33 15 34 21.6 44 21.6 47 18 61 16.6 63 8",
            visor(38, 19.4),
            army.mark(39, 15, 2),
            louvres(51, 13, 6, 3),
        ),
        overlapped_gear(army, 36),
        wheels(army, 5, 55),
    )

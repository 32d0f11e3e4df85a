"""French and Polish tanks."""

from units.armour_british import all_round_track, six_ton_hull
from units.chassis import aerial, bogies, dome, exhaust, gun, hatch, louvres, mudguard, pairs, tracks, vehicle, visor
from units.parts import IRON, at, barrel, rivets, rod, seam, spread


def french_turret(army, x, y, reach, scale=1):
    shell = army.plate("0 0 1.6 7Q2 8 4 8H10L12.6 6 13 0", army.mark(5.6, 3.8, 1.9))
    return at(x, y, dome(army, 2.6, 8, 6, 2.8), gun(army, 12.4, 4, reach, 1.3, mantlet=2.2), shell, scale=scale)


def renault_35(army):
    return vehicle(
        41,
        french_turret(army, 15, 18, 6),
        army.plate("1 6Q0 15 5 16L14 17 15 18.6H29Q32 18 33 14.6L39 12.6Q42 9 38 5", visor(28, 16)),
        tracks(
            army,
            (4, 5.6, 3),
            (37, 8, 3.1),
            spread(10, 31, 5),
            2.4,
            spread(11, 29, 3),
            rod("10 5.6h5M21 5.6h5", IRON, 2),
        ),
        mudguard(army, "0 9.6 2 11.6 37 12.6 41.6 10.6"),
        exhaust(3, 13.6, 8),
    )


def hotchkiss_39(army):
    return vehicle(
        44,
        rod("2 14 -4 9 2 6", army.colour, 1),
        french_turret(army, 18, 18.6, 13),
        army.plate("1 6 1 17.4 16 18.6 32 19Q35 18 36 14.6L42 12.6Q45 9 41 5", louvres(4, 14, 7, 2.6), visor(31, 16.6)),
        tracks(army, (4, 7, 3), (40, 8, 3.1), pairs(12, 32, 3, 5), 2.3, (16, 28), bogies(army, 12, 32, 3, 5, 3.5, 4)),
        mudguard(army, "0 10.4 2 12.2 40 12.6 44.6 10.6"),
    )


def char_b1(army):
    side = army.plate(
        "2 8 9 3.6 54 3.6 62 12 60 19.4 22 19.4 3 14",
        louvres(20, 10, 9, 6.6),
        hatch(37, 9.6, 7, 7.6),
        rivets("8 7.6H56M8 13.6 22 18H58"),
        army.mark(51, 13.6, 2.3),
    )
    return vehicle(
        64,
        aerial(20, 23, 15),
        french_turret(army, 32, 23.6, 13, 1.12),
        army.plate("10 15 14 22 30 24 52 24 55 18"),
        barrel(58, 12, 9, 2.4, army.colour),
        all_round_track(army, [(5.6, 9, 4.4), (24, 15, 4.6), (57, 14.4, 5.2)], spread(11, 53, 10), side),
        exhaust(6, 20, 10),
        overhang=3,
    )


def seven_tp(army):
    turret = army.plate("14 21 14 26 21 27 31 26.6 33.6 18 19 18 19 21", visor(24, 24), seam("20 27V21"))
    return vehicle(
        46, rod("25 27v2.4", IRON, 1.2), gun(army, 32.6, 22.6, 14, 1.1, True, 2.4), turret, six_ton_hull(army, 17.6)
    )


def tks(army):
    return vehicle(
        27,
        rod("13 15v2.6", IRON, 1),
        gun(army, 20, 12, 11, 0.9, True, 2),
        army.plate("1 4 0.6 10 5 15 17 15 20.6 11 26 8 26 4", rivets("5.6 14H16.6M8 14V9"), visor(12, 12.6)),
        tracks(army, (3, 5, 2.2), (24, 5.2, 2.3), spread(7.4, 19.6, 4), 1.8, springs=rod("3 5H21", army.colour, 0.9)),
        mudguard(army, "0 7.6 1.6 8.8 24 8.8 27 7.4"),
        overhang=4,
    )

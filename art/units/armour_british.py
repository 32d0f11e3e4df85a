"""British tanks and self-propelled guns."""

from kit.palette import darker
from units.chassis import (aerial, bedroll, belt, bogies, cupola, dome, exhaust, gun, hatch, links, louvres,
                           machine_gun, mudguard, pairs, road_wheel, tools, tracks, vehicle, visor)
from units.parts import GUNMETAL, IRON, flat, join, line, oval, rivets, rod, seam, solid, spread
from units.soldiers import bust


def vickers_light(army):
    return vehicle(
        40,
        aerial(8, 20),
        cupola(army, 12, 25, 5.4, 2),
        rod("22 21.6h7", GUNMETAL, 1.9),
        machine_gun(28, 21.6, 4),
        army.plate("7.5 18 9.5 25 20 25 23.5 18", army.mark(15, 21.6), rivets("10 24H19.6")),
        army.plate("1 6 1 14 5 18.4 25 18.4 28 15 38 11.6 40 8 37 5", louvres(27, 12, 5, 2), rivets("6 17.4H24")),
        tracks(
            army, (5.4, 4.6, 3.3), (36, 8, 2.8), [13, 22, 29.4], 3.2, [18], line("6 7 12 8.4M22 8.4 29 7", IRON, 1.2)
        ),
        mudguard(army, "0 8.6 2 11.2 36 12 40.6 10"),
        exhaust(12, 13.6, 9),
    )


def six_ton_hull(army, engine_deck=15):
    """The Vickers chassis, which Poland and the Soviet Union built too."""
    return join(
        army.plate(
            f"1 7 1 {engine_deck} 16 {engine_deck + 0.6} 16.4 18.6 35 18.6 35.6 14 45 11.6 44 6",
            visor(31, 16.6),
            rivets("17.6 13.6V17.6H34"),
            louvres(4, 13, 7, 1.6),
        ),
        tracks(
            army,
            (4, 7.6, 2.8),
            (42.5, 8.4, 3.1),
            pairs(10.5, 35.5, 4, 3.8),
            1.7,
            spread(11, 35, 4),
            bogies(army, 14.6, 31.4, 2, 8.6, 3.8, 3.6),
        ),
        mudguard(army, "0 11 2 12.6 42 12.8 46.6 11"),
    )


def six_ton(army):
    turret = army.plate("18 18 20 26.6 30.6 26.6 32.6 18", army.mark(25, 22.4), rivets("20.6 25.6H30"))
    return vehicle(46, gun(army, 32, 22.4, 8, 1.6, mantlet=2.2), turret, six_ton_hull(army), exhaust(2, 16.6, 8))


def slow_motion_gear(army, length):
    """A large and two small wheels on each of two bogies, as on the early cruisers and the Valentine."""
    small = [road_wheel(x, 3.6, 2.4, army.colour) for x in (18.4, 23.8, length - 23.8, length - 18.4)]
    springs = rod(f"12 7 22 6M{length - 12} 7 {length - 22} 6", army.colour, 1.3)
    return join(
        tracks(
            army,
            (4.4, 8.6, 3.3),
            (length - 4, 8.8, 3),
            [11.6, length - 11.6],
            3.4,
            spread(16, length - 16, 3),
            join(small, springs),
        ),
        mudguard(army, f"0 11.4 2 13.4 {length - 4} 13.4 {length + 0.6} 11.6"),
    )


def early_cruiser(army, close_support=False):
    """With a howitzer for close support, or with a gun and machine-gun turrets in the bow."""
    bow = [machine_gun(48, 17.6, 7), army.plate("41 13 41.6 20.6 48 20.6 49.4 13", visor(43.6, 18))]
    main_gun = gun(army, 39, 24, 13, 2.3) if close_support else gun(army, 39, 24, 15, 1.1)
    return vehicle(
        56,
        aerial(19, 28),
        main_gun,
        army.plate("17 22 17 28 30 29.4 39 27.6 39.6 19 22 19", army.mark(29, 24), rivets("23 28V20")),
        army.plate(
            "1 8 3 16 18 19.4 44 19.4 45 15 55 12 53 7", louvres(7, 14, 8, 2), rivets("20 18.4H43"), tools(24, 16)
        ),
        bedroll(44, 15, 8) if close_support else bow,
        slow_motion_gear(army, 56),
    )


def medium_mk3(army):
    return vehicle(
        60,
        aerial(22, 30),
        cupola(army, 26, 31, 6, 2.6),
        gun(army, 41, 26, 16, 1.3),
        army.plate("19 24 19 30 25 31 39 31 42 21 25 21 25 24", army.mark(33, 26), rivets("26 30H38")),
        machine_gun(52, 20, 7),
        army.plate("45 16 46 23 52 23 53.6 16"),
        army.plate("2 9 3 19 20 21.4 45 21.4 46 17 59 14 57 8"),
        tracks(army, (5, 9, 3.6), (55.6, 10, 3.4), spread(11, 49, 10), 1.9),
        army.plate("7 11.6 11 4.6 49 4.6 53 11.6", seam("20 11 17 5M31 11 28 5M42 11 39 5"), rivets("10 10.6H51")),
        mudguard(army, "0 12 3 14.6 55 15 60 13"),
    )


def cruiser_mk4(army):
    return vehicle(
        58,
        aerial(21, 26),
        cupola(army, 25, 27.6, 6, 2.2),
        gun(army, 42, 23, 16, 1.1),
        army.plate(
            "22 18 19.5 23 23 27.6 39 27.6 42.6 23 41 18", seam("19.5 23H42.6M36 27.6 38 23 37 18"), army.mark(29, 23)
        ),
        army.plate("1 8 1 16.6 20 18.4 47 18.4 48 15 57 12.6 55 7", louvres(5, 14.6, 9, 2), visor(44, 16.8)),
        tracks(army, (4, 8.6, 3), (54.6, 9, 2.8), [12.6, 23, 35, 45.4], 4.8),
        mudguard(army, "0 11 2 13.6 54 13.6 58.6 11.6"),
    )


def crusader(army):
    return vehicle(
        60,
        aerial(22, 25),
        gun(army, 44, 21.6, 19, 1.1, mantlet=2.4),
        army.plate(
            "23 17 18.5 21.4 24 26 38 26 45 23 44 17", seam("18.5 21.4H45M36 26 38 21.4 37 17"), army.mark(29, 21.6)
        ),
        solid(oval(1.6, 15, 3, 3), army.colour),
        army.plate("3 8 3 16 20 17.4 49 17.4 59 12.6 57 7", louvres(8, 14, 8, 2)),
        tracks(army, (5, 8, 3), (56.6, 8.6, 2.8), spread(12.4, 49, 5), 4.4),
        army.plate("1 8 3 13.6 56 13.6 61 10.6 54 10 16 10 10 8", seam("20 10v3.6m12 0v-3.6m12 0v3.6")),
        overhang=3,
    )


def valentine_hull(army):
    return join(
        army.plate("1 8 2 14 16 18.6 42 18.6 43 15 53 12 52 7", louvres(9, 14, 6, 2), visor(38, 16.8), tools(22, 16)),
        slow_motion_gear(army, 54),
    )


def valentine(army):
    turret = army.plate("21 18 19 21 19.6 26 24 27.4 36 27.4Q39.6 26 39 18", army.mark(28, 23), seam("34 27V18"))
    return vehicle(54, aerial(22, 27), gun(army, 38.6, 23, 16, 1.2), turret, valentine_hull(army), exhaust(5, 15.6, 9))


def bishop(army):
    house = army.plate("16 18 16 34 35 35 41 30 41 18", army.mark(26, 27, 2.6), rivets("17.4 19V33H34L40 29.4V19"))
    return vehicle(54, aerial(18, 33, 8), gun(army, 40, 25.6, 16, 2, turn=10), house, valentine_hull(army), overhang=2)


def all_round_track(army, circles, wheels, side):
    """A track that runs round the hull, with the `side` plates inside its run."""
    outline = belt(circles + [(x, 2.8, 1.6) for x in wheels])
    return join(
        flat(outline, darker(army.colour, 0.6)),
        [road_wheel(x, 2.8, 1.6, army.colour) for x in wheels],
        side,
        links(outline),
    )


def churchill(army):
    side = army.plate(
        "2 9 8 5 62 5 70 11 69 16.4 3 15.6",
        hatch(37, 8, 6.4, 6),
        louvres(13, 9, 10, 5),
        army.mark(53, 11.6, 2.3),
        rivets("8 6.4H62"),
    )
    turret = "21 20 21 30 44 30 45 20"
    return vehicle(
        71,
        aerial(25, 29),
        cupola(army, 29, 29.6, 6.4, 2),
        gun(army, 44.6, 25, 24, 1.5),
        army.plate(turret, hatch(30, 23, 4, 4)),
        army.plate("6 15 7 20.6 57 20.6 58 15"),
        all_round_track(army, [(6, 11, 4.6), (66, 12, 4.4)], spread(11, 60, 11), side),
        army.plate("0 14 3 18.4 66 18.8 72 15 66 16 4 15.6"),
    )


def independent(army):
    return vehicle(
        72,
        machine_gun(27, 21.6, 7, 180),
        dome(army, 25, 19, 9, 6),
        machine_gun(59, 21.6, 7),
        dome(army, 52, 19, 9, 6),
        cupola(army, 37, 32.6, 6, 2.4),
        gun(army, 50, 28, 15, 1.4),
        army.plate("33 22Q33 33 39 33H45Q51 32 51 22", army.mark(42, 27.6)),
        army.plate("2 12 3 19.6 33 19.6 33 23 52 23 52 19.6 66 19 70 14", louvres(7, 16, 12, 2.6)),
        all_round_track(
            army,
            [(5, 9.6, 4.4), (67, 11, 4)],
            spread(11, 61, 10),
            army.plate("2 8 9 4.4 62 4.4 70 10 69 14.4 3 13.6", hatch(40, 6, 7, 6.6), rivets("6 12.4H66M10 6H60")),
        ),
    )


def matilda_1(army):
    return vehicle(
        46,
        aerial(17, 18),
        rod("30 21h8", army.colour, 2.6),
        machine_gun(37, 21, 4),
        army.plate("19 16Q19 25 22 25.6H28Q32 25 32 16", army.mark(25, 21)),
        army.plate("3 7 4 13 12 17 34 17 37 13.6 44 11 42 6", louvres(12, 13, 5, 2.4), rivets("19 16H33")),
        tracks(
            army,
            (4, 7, 3.2),
            (42.6, 7.4, 2.8),
            pairs(11, 35, 4, 3.8),
            1.7,
            (15, 31),
            bogies(army, 15, 31, 2, 8, 3.8, 4.4),
        ),
    )


def matilda_2(army):
    chutes = [
        flat(f"{x} 7.6 {x + 5.6} 7.6 {x + 4.6} 11.4 {x + 1} 11.4", darker(army.colour, 0.62)) for x in spread(11, 40, 5)
    ]
    skirt = army.plate("1 9 8 3.8 48 3.8 56 9.6 55 14.4 2 14.4", chutes, rivets("4 13.2H53M9 5.4H47"))
    return vehicle(
        56,
        aerial(21, 27),
        cupola(army, 24, 28, 6.6, 3),
        gun(army, 39, 23.6, 15, 1.2),
        army.plate("20 19 21 27Q22 28.4 25 28.4L37 27.4Q40.6 26 40 19", army.mark(30, 23.6, 2.2)),
        army.plate("3 13 6 17.6 19 19.6 43 19.6 47 16 55 13", louvres(9, 15, 7, 2)),
        all_round_track(army, [(4.6, 9, 3.6), (52, 9.4, 3.6)], spread(10, 46, 10), ""),
        skirt,
    )


def carrier(army):
    return vehicle(
        38,
        [bust(army, x, 11.6, 0.36) for x in (7, 15, 24)],
        machine_gun(27, 17, 11, 4),
        army.plate(
            "1 7 1 15 20 15 21 16.4 30 16.4 33 12 38 9.6 36 5", army.mark(12, 12.8, 1.8), rivets("2 14H19M22 15.4H29")
        ),
        tracks(army, (4, 6, 2.8), (34, 7, 2.6), [11, 20, 27], 3, [16]),
        mudguard(army, "0 8.6 2 10.4 34 10.8 38.6 8.6"),
    )

"""British, French, Polish and American tanks and self-propelled guns."""

from kit.palette import darker
from units.chassis import (aerial, bedroll, belt, bogies, cupola, dome, exhaust, gun, hatch, links, louvres, machine_gun,
                           mudguard, pairs, road_wheel, spare_links, tools, tracks, vehicle, visor)
from units.parts import GUNMETAL, IRON, at, barrel, box, flat, join, line, oval, rivets, rod, seam, solid, spread
from units.soldiers import bust


def vickers_light(army):
    return vehicle(
        40, aerial(8, 20), cupola(army, 12, 25, 5.4, 2), rod("22 21.6h7", GUNMETAL, 1.9), machine_gun(28, 21.6, 4),
        army.plate("7.5 18 9.5 25 20 25 23.5 18", army.mark(15, 21.6), rivets("10 24H19.6")),
        army.plate("1 6 1 14 5 18.4 25 18.4 28 15 38 11.6 40 8 37 5", louvres(27, 12, 5, 2), rivets("6 17.4H24")),
        tracks(army, (5.4, 4.6, 3.3), (36, 8, 2.8), [13, 22, 29.4], 3.2, [18], line("6 7 12 8.4M22 8.4 29 7", IRON, 1.2)),
        mudguard(army, "0 8.6 2 11.2 36 12 40.6 10"), exhaust(12, 13.6, 9),
    )


def six_ton_hull(army, engine_deck=15):
    """The Vickers chassis, which Poland and the Soviet Union built too."""
    return join(
        army.plate(f"1 7 1 {engine_deck} 16 {engine_deck + 0.6} 16.4 18.6 35 18.6 35.6 14 45 11.6 44 6", visor(31, 16.6),
                   rivets("17.6 13.6V17.6H34"), louvres(4, 13, 7, 1.6)),
        tracks(army, (4, 7.6, 2.8), (42.5, 8.4, 3.1), pairs(10.5, 35.5, 4, 3.8), 1.7, spread(11, 35, 4),
               bogies(army, 14.6, 31.4, 2, 8.6, 3.8, 3.6)),
        mudguard(army, "0 11 2 12.6 42 12.8 46.6 11"),
    )


def six_ton(army):
    turret = army.plate("18 18 20 26.6 30.6 26.6 32.6 18", army.mark(25, 22.4), rivets("20.6 25.6H30"))
    return vehicle(46, gun(army, 32, 22.4, 8, 1.6, mantlet=2.2), turret, six_ton_hull(army), exhaust(2, 16.6, 8))


def seven_tp(army):
    turret = army.plate("14 21 14 26 21 27 31 26.6 33.6 18 19 18 19 21", visor(24, 24), seam("20 27V21"))
    return vehicle(46, rod("25 27v2.4", IRON, 1.2), gun(army, 32.6, 22.6, 14, 1.1, True, 2.4), turret, six_ton_hull(army, 17.6))


def tks(army):
    return vehicle(
        27, rod("13 15v2.6", IRON, 1), gun(army, 20, 12, 11, 0.9, True, 2),
        army.plate("1 4 0.6 10 5 15 17 15 20.6 11 26 8 26 4", rivets("5.6 14H16.6M8 14V9"), visor(12, 12.6)),
        tracks(army, (3, 5, 2.2), (24, 5.2, 2.3), spread(7.4, 19.6, 4), 1.8, springs=rod("3 5H21", army.colour, 0.9)),
        mudguard(army, "0 7.6 1.6 8.8 24 8.8 27 7.4"), overhang=4,
    )


def slow_motion_gear(army, length):
    """A large and two small wheels on each of two bogies, as on the early cruisers and the Valentine."""
    small = [road_wheel(x, 3.6, 2.4, army.colour) for x in (18.4, 23.8, length - 23.8, length - 18.4)]
    springs = rod(f"12 7 22 6M{length - 12} 7 {length - 22} 6", army.colour, 1.3)
    return join(tracks(army, (4.4, 8.6, 3.3), (length - 4, 8.8, 3), [11.6, length - 11.6], 3.4, spread(16, length - 16, 3),
                       join(small, springs)), mudguard(army, f"0 11.4 2 13.4 {length - 4} 13.4 {length + 0.6} 11.6"))


def early_cruiser(army, close_support=False):
    """With a howitzer for close support, or with a gun and machine-gun turrets in the bow."""
    bow = [machine_gun(48, 17.6, 7), army.plate("41 13 41.6 20.6 48 20.6 49.4 13", visor(43.6, 18))]
    main_gun = gun(army, 39, 24, 13, 2.3) if close_support else gun(army, 39, 24, 15, 1.1)
    return vehicle(
        56, aerial(19, 28), main_gun, army.plate("17 22 17 28 30 29.4 39 27.6 39.6 19 22 19", army.mark(29, 24), rivets("23 28V20")),
        army.plate("1 8 3 16 18 19.4 44 19.4 45 15 55 12 53 7", louvres(7, 14, 8, 2), rivets("20 18.4H43"), tools(24, 16)),
        bedroll(44, 15, 8) if close_support else bow, slow_motion_gear(army, 56),
    )


def medium_mk3(army):
    return vehicle(
        60, aerial(22, 30), cupola(army, 26, 31, 6, 2.6), gun(army, 41, 26, 16, 1.3),
        army.plate("19 24 19 30 25 31 39 31 42 21 25 21 25 24", army.mark(33, 26), rivets("26 30H38")),
        machine_gun(52, 20, 7), army.plate("45 16 46 23 52 23 53.6 16"), army.plate("2 9 3 19 20 21.4 45 21.4 46 17 59 14 57 8"),
        tracks(army, (5, 9, 3.6), (55.6, 10, 3.4), spread(11, 49, 10), 1.9),
        army.plate("7 11.6 11 4.6 49 4.6 53 11.6", seam("20 11 17 5M31 11 28 5M42 11 39 5"), rivets("10 10.6H51")),
        mudguard(army, "0 12 3 14.6 55 15 60 13"),
    )


def cruiser_mk4(army):
    return vehicle(
        58, aerial(21, 26), cupola(army, 25, 27.6, 6, 2.2), gun(army, 42, 23, 16, 1.1),
        army.plate("22 18 19.5 23 23 27.6 39 27.6 42.6 23 41 18", seam("19.5 23H42.6M36 27.6 38 23 37 18"), army.mark(29, 23)),
        army.plate("1 8 1 16.6 20 18.4 47 18.4 48 15 57 12.6 55 7", louvres(5, 14.6, 9, 2), visor(44, 16.8)),
        tracks(army, (4, 8.6, 3), (54.6, 9, 2.8), [12.6, 23, 35, 45.4], 4.8), mudguard(army, "0 11 2 13.6 54 13.6 58.6 11.6"),
    )


def crusader(army):
    return vehicle(
        60, aerial(22, 25), gun(army, 44, 21.6, 19, 1.1, mantlet=2.4),
        army.plate("23 17 18.5 21.4 24 26 38 26 45 23 44 17", seam("18.5 21.4H45M36 26 38 21.4 37 17"), army.mark(29, 21.6)),
        solid(oval(1.6, 15, 3, 3), army.colour), army.plate("3 8 3 16 20 17.4 49 17.4 59 12.6 57 7", louvres(8, 14, 8, 2)),
        tracks(army, (5, 8, 3), (56.6, 8.6, 2.8), spread(12.4, 49, 5), 4.4),
        army.plate("1 8 3 13.6 56 13.6 61 10.6 54 10 16 10 10 8", seam("20 10v3.6m12 0v-3.6m12 0v3.6")), overhang=3,
    )


def valentine_hull(army):
    return join(army.plate("1 8 2 14 16 18.6 42 18.6 43 15 53 12 52 7", louvres(9, 14, 6, 2), visor(38, 16.8), tools(22, 16)),
                slow_motion_gear(army, 54))


def valentine(army):
    turret = army.plate("21 18 19 21 19.6 26 24 27.4 36 27.4Q39.6 26 39 18", army.mark(28, 23), seam("34 27V18"))
    return vehicle(54, aerial(22, 27), gun(army, 38.6, 23, 16, 1.2), turret, valentine_hull(army), exhaust(5, 15.6, 9))


def bishop(army):
    house = army.plate("16 18 16 34 35 35 41 30 41 18", army.mark(26, 27, 2.6), rivets("17.4 19V33H34L40 29.4V19"))
    return vehicle(54, aerial(18, 33, 8), gun(army, 40, 25.6, 16, 2, turn=10), house, valentine_hull(army), overhang=2)


def all_round_track(army, circles, wheels, side):
    """A track that runs round the hull, with the `side` plates inside its run."""
    outline = belt(circles + [(x, 2.8, 1.6) for x in wheels])
    return join(flat(outline, darker(army.colour, 0.6)), [road_wheel(x, 2.8, 1.6, army.colour) for x in wheels], side,
                links(outline))


def churchill(army, late=False):
    side = army.plate("2 9 8 5 62 5 70 11 69 16.4 3 15.6", hatch(37, 8, 6.4, 6), louvres(13, 9, 10, 5), army.mark(53, 11.6, 2.3),
                      rivets("8 6.4H62"))
    turret = ("21 20 21 30 44 30 45 20", "25 20Q22 29 29 29.6H39Q46 29 45 20")[not late]
    return vehicle(
        71, aerial(25, 29), cupola(army, 29, 29.6, 6.4, 2), gun(army, 44.6, 25, 24 if late else 14, 1.5 if late else 1.1),
        army.plate(turret, hatch(30, 23, 4, 4)), army.plate("6 15 7 20.6 57 20.6 58 15"),
        all_round_track(army, [(6, 11, 4.6), (66, 12, 4.4)], spread(11, 60, 11), side),
        army.plate("0 14 3 18.4 66 18.8 72 15 66 16 4 15.6") if late else barrel(57, 19, 9, 2, army.colour),
    )


def independent(army):
    return vehicle(
        72, machine_gun(27, 21.6, 7, 180), dome(army, 25, 19, 9, 6), machine_gun(59, 21.6, 7), dome(army, 52, 19, 9, 6),
        cupola(army, 37, 32.6, 6, 2.4), gun(army, 50, 28, 15, 1.4), army.plate("33 22Q33 33 39 33H45Q51 32 51 22", army.mark(42, 27.6)),
        army.plate("2 12 3 19.6 33 19.6 33 23 52 23 52 19.6 66 19 70 14", louvres(7, 16, 12, 2.6)),
        all_round_track(army, [(5, 9.6, 4.4), (67, 11, 4)], spread(11, 61, 10),
                        army.plate("2 8 9 4.4 62 4.4 70 10 69 14.4 3 13.6", hatch(40, 6, 7, 6.6), rivets("6 12.4H66M10 6H60"))),
    )


def matilda_1(army):
    return vehicle(
        46, aerial(17, 18), rod("30 21h8", army.colour, 2.6), machine_gun(37, 21, 4),
        army.plate("19 16Q19 25 22 25.6H28Q32 25 32 16", army.mark(25, 21)),
        army.plate("3 7 4 13 12 17 34 17 37 13.6 44 11 42 6", louvres(12, 13, 5, 2.4), rivets("19 16H33")),
        tracks(army, (4, 7, 3.2), (42.6, 7.4, 2.8), pairs(11, 35, 4, 3.8), 1.7, (15, 31), bogies(army, 15, 31, 2, 8, 3.8, 4.4)),
    )


def matilda_2(army):
    chutes = [flat(f"{x} 7.6 {x + 5.6} 7.6 {x + 4.6} 11.4 {x + 1} 11.4", darker(army.colour, 0.62)) for x in spread(11, 40, 5)]
    skirt = army.plate("1 9 8 3.8 48 3.8 56 9.6 55 14.4 2 14.4", chutes, rivets("4 13.2H53M9 5.4H47"))
    return vehicle(
        56, aerial(21, 27), cupola(army, 24, 28, 6.6, 3), gun(army, 39, 23.6, 15, 1.2),
        army.plate("20 19 21 27Q22 28.4 25 28.4L37 27.4Q40.6 26 40 19", army.mark(30, 23.6, 2.2)),
        army.plate("3 13 6 17.6 19 19.6 43 19.6 47 16 55 13", louvres(9, 15, 7, 2)),
        all_round_track(army, [(4.6, 9, 3.6), (52, 9.4, 3.6)], spread(10, 46, 10), ""), skirt,
    )


def carrier(army):
    return vehicle(
        38, [bust(army, x, 11.6, 0.36) for x in (7, 15, 24)], machine_gun(27, 17, 11, 4),
        army.plate("1 7 1 15 20 15 21 16.4 30 16.4 33 12 38 9.6 36 5", army.mark(12, 12.8, 1.8), rivets("2 14H19M22 15.4H29")),
        tracks(army, (4, 6, 2.8), (34, 7, 2.6), [11, 20, 27], 3, [16]), mudguard(army, "0 8.6 2 10.4 34 10.8 38.6 8.6"),
    )


def french_turret(army, x, y, reach, scale=1):
    shell = army.plate("0 0 1.6 7Q2 8 4 8H10L12.6 6 13 0", army.mark(5.6, 3.8, 1.9))
    return at(x, y, dome(army, 2.6, 8, 6, 2.8), gun(army, 12.4, 4, reach, 1.3, mantlet=2.2), shell, scale=scale)


def renault_35(army):
    return vehicle(
        41, french_turret(army, 15, 18, 6), army.plate("1 6Q0 15 5 16L14 17 15 18.6H29Q32 18 33 14.6L39 12.6Q42 9 38 5", visor(28, 16)),
        tracks(army, (4, 5.6, 3), (37, 8, 3.1), spread(10, 31, 5), 2.4, spread(11, 29, 3), rod("10 5.6h5M21 5.6h5", IRON, 2)),
        mudguard(army, "0 9.6 2 11.6 37 12.6 41.6 10.6"), exhaust(3, 13.6, 8),
    )


def hotchkiss_39(army):
    return vehicle(
        44, rod("2 14 -4 9 2 6", army.colour, 1), french_turret(army, 18, 18.6, 13),
        army.plate("1 6 1 17.4 16 18.6 32 19Q35 18 36 14.6L42 12.6Q45 9 41 5", louvres(4, 14, 7, 2.6), visor(31, 16.6)),
        tracks(army, (4, 7, 3), (40, 8, 3.1), pairs(12, 32, 3, 5), 2.3, (16, 28), bogies(army, 12, 32, 3, 5, 3.5, 4)),
        mudguard(army, "0 10.4 2 12.2 40 12.6 44.6 10.6"),
    )


def char_b1(army):
    side = army.plate("2 8 9 3.6 54 3.6 62 12 60 19.4 22 19.4 3 14", louvres(20, 10, 9, 6.6), hatch(37, 9.6, 7, 7.6),
                      rivets("8 7.6H56M8 13.6 22 18H58"), army.mark(51, 13.6, 2.3))
    return vehicle(
        64, aerial(20, 23, 15), french_turret(army, 32, 23.6, 13, 1.12), army.plate("10 15 14 22 30 24 52 24 55 18"),
        barrel(58, 12, 9, 2.4, army.colour), all_round_track(army, [(5.6, 9, 4.4), (24, 15, 4.6), (57, 14.4, 5.2)],
                                                              spread(11, 53, 10), side), exhaust(6, 20, 10), overhang=3,
    )


def volute_gear(army, length, count, trailing=False):
    """American bogies with their upright springs."""
    first, last = (17.6, length - 14.6) if trailing else (14, length - 15)
    rear = (5.6, 5.4, 4.2) if trailing else (4.4, 8, 3.1)
    return tracks(army, rear, (length - 4.4, 8.6, 3.5), pairs(first, last, count, 6.8), 2.8, spread(first - 2, last - 2, count),
                  bogies(army, first, last, count, 6.8, 4, 5.4))


def marmon_herrington(army):
    return vehicle(
        36, machine_gun(23, 21, 8), army.plate("13 17 14.6 24.4 22.6 24.4 24 17", visor(17, 21.6), rivets("15 23.4H22")),
        machine_gun(29, 15, 6), army.plate("1 6 1 15 8 17.6 28 17.6 30 13 36 10.6 34 5", army.mark(17, 14.6, 1.8), rivets("9 16.6H27")),
        tracks(army, (3.6, 6.6, 2.6), (32.4, 7, 2.8), pairs(12, 24, 2, 5.4), 2.3, (18,), bogies(army, 12, 24, 2, 5.4, 3.5, 4)),
        mudguard(army, "0 9.6 2 11.2 32 11.4 36.6 9.6"),
    )


def stuart_hull(army, trailing):
    return join(army.plate("1 8 0.6 18 12 20.4 35 20.4 36.6 15 44 13 46 9 42 5", army.mark(22, 17, 2.2), rivets("13 14V19.4H34V14")),
                machine_gun(36, 17, 5), volute_gear(army, 46, 2, trailing), mudguard(army, "0 11.4 2 13.4 42 13.4 46.6 11"))


def twin_turret_light(army):
    turrets = [machine_gun(x + 9, 24.6, 8) + army.plate(box(x, 20, 10, 8, 1), visor(x + 4, 25.6), rivets(f"{x + 1} 21.4h8"))
               for x in (21, 14)]
    return vehicle(46, aerial(6, 19), turrets, stuart_hull(army, False))


def stuart(army):
    turret = army.plate("16 20 16.6 29 28 29 32 27 32.6 20", visor(22, 25.6), seam("27 29V20"))
    return vehicle(46, aerial(6, 19), cupola(army, 17.6, 29, 7, 2.8), gun(army, 32, 24.6, 14, 1.1), turret, stuart_hull(army, True))


def howitzer_carriage(army):
    turret = army.plate("12 23 13 29.4 29 29.4 33 26 33 20 16 20", spare_links(17, 23.6, 9))
    return vehicle(46, machine_gun(11, 32, 11, 12), rod("14 29v3", IRON, 0.8), bust(army, 22, 25.6, 0.32),
                   gun(army, 32.6, 24.6, 9, 3, turn=8), turret, stuart_hull(army, True))


def christie_gear(army, wheels=(11.6, 21.6, 33, 44.6)):
    return tracks(army, (3.6, 8, 2.9), (52.6, 9, 2.5), list(wheels), 4.6)


def christie(army):
    turret = army.plate(box(27, 17, 13, 9.6, 1), army.mark(33, 22), rivets("28 18.4H39"))
    return vehicle(55, cupola(army, 30, 26.6, 6, 2), gun(army, 39.6, 22, 10, 1.2), turret,
                   army.plate("1 8 1 16 24 17.6 44 17.6 56 10 50 6", louvres(6, 14, 10, 2)), christie_gear(army))


def medium_hull(army, outline, *decals):
    return join(army.plate(outline, *decals), volute_gear(army, 57, 3), mudguard(army, "0 11.6 2 13.6 53 13.6 57.6 11"))


def m2_medium(army):
    sponsons = [machine_gun(16, 19, 7, 180), machine_gun(44, 19, 7)]
    return vehicle(
        57, gun(army, 36, 29.6, 14, 1.1), army.plate("22 25 24 34 34 34 37 25", visor(27, 30.6), rivets("24.6 33H33.6")), sponsons,
        medium_hull(army, "1 8 1 18 15 19 17 25.6 42 25.6 45 18 55 13 57 9 52 5", army.mark(29, 19.6, 2.6),
                    rivets("18 15V24.6H41V15"), seam("22 25V14M37 25V14")),
    )


def lee(army):
    return vehicle(
        57, aerial(14, 24), machine_gun(28, 35.6, 5), cupola(army, 21, 33.6, 7.6, 4), gun(army, 35, 29.6, 13, 1.1),
        army.plate("19 25Q19 34 24 34H30Q36 33 36 25"), barrel(45, 19, 15, 1.9, army.colour),
        medium_hull(army, "1 8 0.6 19 16 21 17 26 39 26 47 17 55 13.6 57 9 52 5", hatch(27, 16, 7, 7), army.mark(20.6, 18.6, 2.3),
                    rivets("2 18 17.6 20V25H38M25 25V15")),
        army.plate("38 14 38 23.6 44 23.6Q48 19 46 14", rivets("39 15V22.6")), overhang=3,
    )


def sherman_hull(army):
    return medium_hull(army, "1 8 0.4 18 12 21.6 42 23.4Q45 23 47 20L54 14Q59 10 52 5", army.mark(28, 18, 2.6), tools(6, 16.4))


def sherman(army, howitzer=False):
    turret = army.plate("22 22.6 18 25.6Q17 32 24 32.6H33Q41 32 41.6 22.6", seam("36 32Q38 27 37 23"), visor(25, 28))
    return vehicle(57, aerial(20, 31), machine_gun(21, 36.6, 11, 6), rod("25 33v3.4", IRON, 0.8), cupola(army, 26, 32.4, 7, 1.6),
                   gun(army, 40, 27.4, 12 if howitzer else 20, 2.5 if howitzer else 1.6, mantlet=3.6), turret,
                   machine_gun(49, 18, 4), sherman_hull(army), bedroll(5, 20.4, 9), overhang=3)


def m10(army):
    turret = army.plate("14 26 15 31.6 22 29.6 38 30 43 25 40 21 22 21", seam("22 29.6 24 21"), army.mark(31, 25.6, 2.2))
    return vehicle(57, bust(army, 27, 26.6, 0.32), gun(army, 41, 25.6, 26, 1.5), turret,
                   medium_hull(army, "3 8 0 15 5 21 45 21.4 55 14Q59 10 52 5", seam("0 15H54"), rivets("8 18.4H44", 5)), overhang=10)


def priest(army):
    return vehicle(
        57, bust(army, 21, 20, 0.34), barrel(36, 24, 21, 2.4, army.colour, 12, sleeve=0.55), machine_gun(37, 31.6, 11, 20),
        medium_hull(army, "1 8 0.6 19 15 20 17 23 30 23 33 26 44 26 47 17 55 13.6 57 9 52 5", army.mark(24, 18.4, 2.5)),
        army.plate("35 18 34 29.6 44 29.6 43 18Q39 14 35 18", seam("34 27.6h10")), bedroll(4, 19.6, 10), overhang=1,
    )


def m6_heavy(army):
    return vehicle(
        70, aerial(26, 33), cupola(army, 30, 34, 7, 2.2), gun(army, 48, 28.6, 27, 1.7, mantlet=4),
        army.plate("28 23 24 27Q24 34 31 34.4H41Q49 33 49.6 23", army.mark(36, 28.6, 2.5)), machine_gun(63, 19, 6),
        army.plate("2 12Q0 22 8 23L56 24Q63 23 66 15", louvres(8, 18, 10, 3)),
        tracks(army, (5, 9, 3.8), (65, 10, 3.6), pairs(15, 55, 4, 5.6), 2.4),
        army.plate("5 14.6 9 5.6 60 5.6 65 14.6", seam("22 6v9m13 0v-9m13 0v9"), rivets("9 13H61", 3)), overhang=5,
    )

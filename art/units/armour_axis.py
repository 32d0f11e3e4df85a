"""German and Italian tanks and assault guns."""

from kit.palette import INK
from units.chassis import (aerial, bedroll, bogies, cupola, exhaust, gun, hatch, louvres, machine_gun, mudguard, pairs,
                           spare_links, tools, tracks, vehicle, visor)
from units.parts import IRON, WHITE, at, barrel, join, line, rivets, rod, seam, spread
from units.soldiers import bust


def commander(army, x, y):
    return bust(army.dressed(helmet="peaked cap", helmet_colour="#3a3c3c", tunic="#3a3c3c"), x, y - 3.4, 0.33)


def panzer_1_hull(army):
    girder = rod("7.5 3.8H26", army.colour, 1.1)
    return join(
        army.plate("1 6 0.5 13.5 13 14.5 33 11.5 40 9.5 39 5"),
        tracks(army, (4, 7, 2.5), (37, 7, 2.8), spread(9, 31, 5), 2.5, spread(11, 29, 4), girder),
        mudguard(army, "0 9.5 2 11.3 37 11.3 41 9.5"),
        exhaust(2, 13),
    )


def panzer_1(army):
    return vehicle(
        41,
        aerial(28, 16),
        machine_gun(25, 21, 7),
        machine_gun(25, 19.4, 8),
        army.plate("15 17 16.5 23 25 23 27 17", visor(19, 20.5), seam("24 23 24.6 17")),
        army.plate("11 11 13 17.6 29.5 17.6 31.5 11", army.mark(21, 14.6), visor(26, 15.6), visor(14, 15.6)),
        panzer_1_hull(army),
    )


def panzer_1_c(army):
    return vehicle(
        42,
        aerial(12, 17),
        machine_gun(27, 21, 12),
        cupola(army, 17, 24, 6, 2),
        army.plate("14 17 16 24 26 24 28 17", visor(19, 21)),
        army.plate(
            "1 8 1 16 10 17.6 32 17.6 32.5 13 41 11.5 41 7",
            army.mark(20, 14.8),
            visor(27, 15.6),
            louvres(3, 13, 5, 2.4),
        ),
        tracks(army, (4, 6.6, 3), (38, 7.4, 3.2), spread(10, 31, 5), 3.9, overlap=True),
        mudguard(army, "0 10 2 12 38 12 42 10"),
    )


def panzer_2(army, late=False):
    return vehicle(
        48,
        aerial(14, 17),
        machine_gun(31, 21.4, 15),
        cupola(army, 19, 25, 6, 2) if late else "",
        gun(army, 31, 21.4, 3, mantlet=2.4),
        army.plate("16 17.5 18.5 25 29.5 25 31.5 17.5", visor(22, 22), seam("27 25 28 18")),
        army.plate(
            "1 7 0.5 14.5 13 16.6 14 18 36 18 36.5 13.6 46 12 48 9 45 5",
            army.mark(24, 15.4),
            visor(31, 16),
            louvres(5, 13, 5, 2),
        ),
        tracks(army, (4.4, 7.6, 3), (44, 7.8, 3.3), spread(10.5, 37.5, 5), 3, spread(13, 35, 4)),
        mudguard(army, "0 10 2 12.4 44 12.4 48.5 10"),
        bedroll(4, 15.6) if late else "",
    )


def luchs(army):
    return vehicle(
        47,
        aerial(15, 24),
        machine_gun(32, 23, 16),
        gun(army, 32, 23, 3, mantlet=2.6),
        army.plate("13 19 14.5 27 29.5 27 32.5 19", army.mark(22, 23)),
        army.plate(
            "1 7 0.5 18 12 19.4 38 19.4 38.5 15 46 13 47 8", visor(33, 17), tools(14, 16), louvres(3, 15, 6, 2.4)
        ),
        tracks(army, (4, 7.4, 3), (43, 8.4, 3.4), spread(11, 36, 5), 4.4, overlap=True),
        mudguard(army, "0 11 2 13.2 43 13.2 47.5 11"),
        overhang=1,
    )


def riveted_turret(army, x, y):
    shell = army.plate("0 2 1 8 14 8 16.5 6 17 0 4 0", rivets("1.6 7H14M4.6 1V7M12 1V7M4.6 1H16"))
    return at(x, y, gun(army, 17, 4, 12, 1.1, mantlet=2.2), cupola(army, 5, 8), shell)


def panzer_35t(army):
    return vehicle(
        48,
        aerial(33, 18),
        riveted_turret(army, 16, 18),
        army.plate(
            "1 7 1 15 16 18.4 37 18.4 37.5 14 47 11.5 46 6", army.mark(26, 15.4), rivets("3 14.4 16 17.4H36M18 17V13")
        ),
        tracks(
            army,
            (4, 7.4, 3.2),
            (44.5, 7.8, 3),
            pairs(11, 36, 4, 4),
            1.9,
            spread(12, 36, 4),
            bogies(army, 15, 32, 2, 9, 3.8, 3.6),
        ),
        mudguard(army, "0 10.6 2 12.4 44 12.4 48 11"),
        machine_gun(37, 16, 4),
    )


def panzer_38t_hull(army):
    return join(
        army.plate(
            "1 7 0.5 14 16 17 17 18.4 36 18.4 36.5 14.6 46 12 45 6",
            army.mark(26, 15.6),
            rivets("2 13.6 17 17.2H35M19 17V13M33 17V13"),
        ),
        tracks(army, (3.6, 8.2, 2.7), (43, 8.6, 3), spread(10.6, 36, 4), 4.1),
        mudguard(army, "0 11.4 2 13 43 13 47 11.6"),
        machine_gun(36, 16.4, 4),
    )


def panzer_38t(army):
    return vehicle(46, aerial(33, 18), riveted_turret(army, 15, 18), panzer_38t_hull(army), bedroll(5, 13.6, 9))


def panzer_3_gear(army):
    return join(
        tracks(army, (4.6, 8.2, 3.6), (51, 8.4, 3.8), spread(12, 43.5, 6), 2.75, spread(15, 41, 3)),
        mudguard(army, "-0.5 11 2 13.6 51 13.6 56 11"),
    )


def panzer_3(army, reach=13, bore=1.1, ace=False):
    """Later marks carry a longer gun and a bin behind the turret."""
    stowage = army.plate("12.5 22.6 12.5 27 19 27.6 19 21.6") if bore > 1.1 else ""
    victory_rings = line("47 24h5", WHITE, 1.5, stroke_dasharray="0.6 0.7", stroke_linecap="butt")
    return vehicle(
        55,
        aerial(16, 19, 16),
        stowage,
        commander(army, 22.6, 31) if ace else "",
        cupola(army, 19, 28, 7, 3),
        gun(army, 38, 24, reach, bore),
        victory_rings if ace else "",
        army.plate("17.5 19.5 19.5 28.4 31 28.4 37.5 27 38.6 19.5", hatch(23, 21.4, 7, 5), visor(33, 24.6)),
        army.plate(
            "0 9 0 17 15 19 16 20 44 20 44.6 15.4 53 14.4 55 10 51 6",
            army.mark(30, 17, 2.3),
            visor(38, 17.6),
            louvres(5, 15, 7, 2.4),
        ),
        machine_gun(44.5, 17.6, 4),
        panzer_3_gear(army),
        spare_links(46, 15.2, 6) if reach > 20 else "",
        overhang=max(0, reach - 17),
    )


def panzer_4(army, long_gun=False):
    main_gun = gun(army, 41, 25, 26, 1.4, brake=True) if long_gun else gun(army, 41, 25, 10, 2.3)
    return vehicle(
        59,
        aerial(45, 20, 15),
        army.plate("13 23 13 28.4 20 29 20 22"),
        cupola(army, 19.5, 30, 7.4, 3.2),
        main_gun,
        army.plate(
            "18 20.5 20 30 33 30 40.4 28.4 41.6 20.5", hatch(24, 22.4, 4, 5.4), hatch(28, 22.4, 4, 5.4), visor(35, 26)
        ),
        army.plate(
            "1 8 1 20 18 21 47 21 47.6 16 57 14.6 59 10 55 6",
            army.mark(32, 17.6, 2.4),
            visor(41, 18.6),
            louvres(4, 15.6, 9, 3),
        ),
        machine_gun(47.5, 18.4, 4),
        tracks(army, (4.6, 8, 3.4), (55, 8.6, 3.8), pairs(13.5, 45, 4, 5), 2.35, spread(14, 44, 4)),
        mudguard(army, "-0.5 11 2 13.8 55 13.8 60 11"),
        tools(17, 15.6),
        spare_links(49, 15.8, 7) if long_gun else "",
        overhang=9 if long_gun else 0,
    )


def neubaufahrzeug(army):
    def small_turret(x):
        return army.plate(f"{x} 19 {x + 1} 24.6 {x + 8} 24.6 {x + 9.4} 19", visor(x + 3, 22))

    return vehicle(
        68,
        machine_gun(13, 22, 7, 180),
        small_turret(11),
        machine_gun(55, 22, 7),
        small_turret(47),
        cupola(army, 23, 34, 7, 3),
        gun(army, 43, 29, 12, 2.2),
        army.plate("21 23 23 34 37 34 43 32 44 23", hatch(26, 25.6, 6, 6), army.mark(37, 28.6, 2.3)),
        army.plate("2 10 2 19.4 21 19.4 22 23.6 45 23.6 46 19.4 59 19.4 66 14 62 7"),
        tracks(army, (5, 10, 4), (61, 11, 3.6), spread(12, 53, 10), 2.1),
        army.plate("7 12 12 5.6 53 5.6 58 12", hatch(18, 6.6, 6, 4.4), hatch(40, 6.6, 6, 4.4), rivets("11 11H55")),
        mudguard(army, "0 13 3 16 61 16.4 66 14"),
    )


def tiger(army):
    return vehicle(
        63,
        aerial(6, 22, 15),
        army.plate("13 25 13 31.6 20 32 20 24"),
        cupola(army, 20, 33, 8, 3.2),
        gun(army, 44, 27.6, 25, 2.1, brake=True, mantlet=4.4),
        army.plate("17.5 22 17.5 33 36 33 44 31.6 44 22", seam("22 33V22"), spare_links(25, 25, 9), visor(37, 29)),
        rod("0.4 12V23", IRON, 2),
        machine_gun(55, 19, 4),
        army.plate("2 8 6 5 58 5 63 11 62.6 15 2 15"),
        tracks(army, (6, 7.6, 3.6), (58, 9, 4.2), spread(13, 50, 8), 4.8, overlap=True),
        army.plate(
            "1.6 14 1.6 22.6 55 22.6 55.8 14",
            army.mark(30, 18.8, 2.5),
            line("6 20Q14 17 24 19.6", INK, 0.6),
            tools(39, 19),
        ),
        army.plate("1 12.4 2 15.2 57 15.2 64 13 63.6 11.8 57 12.4", seam("15 12v3m14 0v-3m14 0v3")),
        overhang=6,
    )


def panzerjaeger_1(army):
    return vehicle(
        41,
        bust(army, 14, 18, 0.34),
        barrel(26, 22, 21, 1.3, army.colour, brake=True, sleeve=0.45),
        army.plate("15 16 19 27.6 26 27.6 31 16", seam("23 27.6 25 16"), army.mark(21, 20.6)),
        army.plate("10 11 11 17 30 17 31.5 11", visor(26, 15)),
        panzer_1_hull(army),
        overhang=6,
    )


def marder(army):
    return vehicle(
        46,
        bust(army, 11, 21.6, 0.34),
        barrel(28, 25, 31, 1.4, army.colour, brake=True, sleeve=0.4),
        army.plate("6 17 6 22 13 24 17 31 27 31 35 18", seam("24 31 27 18"), rivets("8 21 14 23 18 30H26")),
        panzer_38t_hull(army),
        overhang=13,
    )


def bison(army):
    return vehicle(
        41,
        bust(army, 7, 18, 0.34),
        barrel(24, 22, 15, 3.6, army.colour, turn=14),
        army.plate(
            "9 11 9 24 13 32 26 32 31 11", army.mark(18, 23, 2.6), seam("23 32 26 11"), rivets("10.4 13V24L14 31H25")
        ),
        panzer_1_hull(army),
    )


def stug(army, long_gun=False):
    main_gun = gun(army, 43, 19.6, 24, 1.5, brake=True) if long_gun else gun(army, 43, 19.6, 10, 2.4)
    return vehicle(
        55,
        aerial(18, 21, 15),
        bust(army, 24, 19, 0.32),
        main_gun,
        army.plate("28 22 29 25.4 37 25.4 40 22") if long_gun else "",
        army.plate("0 9 0 17 17 18 18 23 37 23 43 21.6 45 15.6 53 14.4 55 10 51 6", louvres(4, 14.6, 8, 2.4)),
        army.plate("19 14 19 20 35 20 39 14", army.mark(27, 17, 2.2)),
        bedroll(4, 17.6, 10),
        panzer_3_gear(army),
        overhang=12 if long_gun else 0,
    )


def l3(army):
    return vehicle(
        32,
        machine_gun(23, 13.6, 8),
        machine_gun(23, 12.2, 9),
        army.plate(
            "1 5 1 12 9 12.4 11 17 21 17 24 11 31 8.6 31 4",
            rivets("11.6 16H20.4M11 11H23"),
            army.mark(16, 13.6, 1.8),
            louvres(3, 9.6, 4, 2),
        ),
        tracks(army, (3, 4.6, 2), (28.5, 5.6, 2.6), spread(7, 24, 6), 1.5, springs=rod("6 5.4H24", army.colour, 1)),
        mudguard(army, "18 9.4 29 9.6 32 8"),
        exhaust(2, 9),
    )


def italian_gear(army):
    return join(
        tracks(
            army,
            (4, 8, 3),
            (45, 8.6, 3.2),
            pairs(11.5, 37, 4, 4),
            1.8,
            spread(13, 36, 3),
            bogies(army, 15.6, 33, 2, 9, 3.8, 4),
        ),
        mudguard(army, "0 11.4 2 13 45 13 49 11"),
        exhaust(3, 14.6, 8),
    )


def m11(army):
    return vehicle(
        48,
        machine_gun(29, 24, 7),
        machine_gun(29, 22.6, 7),
        army.plate("19 20 20.6 26.4 28.6 26.4 30.4 20", army.mark(24.6, 23.4)),
        gun(army, 37, 17, 12, 1.2, mantlet=2.4),
        army.plate(
            "1 7 1 15.6 15 16 17 20.6 35 20.6 37.6 14.6 46 13 48 9 45 6", hatch(22, 14, 7, 5), rivets("17.6 19.6H34.6")
        ),
        italian_gear(army),
        overhang=1,
    )


def m13(army):
    return vehicle(
        49,
        aerial(17, 21),
        gun(army, 34, 25, 15, 1.3),
        army.plate("19 21 21 29 31 29 34.6 27 35 21", army.mark(26, 25.4, 2.2), rivets("21.6 28H31M31 28V22")),
        machine_gun(39, 18.6, 6),
        machine_gun(39, 17.2, 6),
        army.plate(
            "1 7 1 16 16 17 17 21.4 38.6 21.4 39.6 15 46 13.6Q51 10 46 6",
            hatch(23, 14.4, 7, 5.4),
            rivets("18 20.4H38V14"),
        ),
        italian_gear(army),
        spare_links(40, 15, 5),
    )


def semovente(army):
    return vehicle(
        49,
        aerial(18, 21),
        bust(army, 25, 18.6, 0.32),
        gun(army, 39, 18.4, 11, 2.2, brake=True, mantlet=3.2),
        army.plate(
            "1 7 1 16 16 17 17 22.6 38 22.6 39.6 15 46 13.6Q51 10 46 6",
            army.mark(27, 18, 2.4),
            rivets("18 14V21.6H37L38 14"),
        ),
        italian_gear(army),
        bedroll(5, 16.6, 9),
        overhang=1,
    )

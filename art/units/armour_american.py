"""American tanks and self-propelled guns."""

from units.chassis import (aerial, bedroll, bogies, cupola, gun, hatch, louvres, machine_gun, mudguard, pairs,
                           spare_links, tools, tracks, vehicle, visor)
from units.parts import IRON, barrel, box, join, rivets, rod, seam, spread
from units.soldiers import bust


def volute_gear(army, length, count, trailing=False):
    """American bogies with their upright springs."""
    first, last = (17.6, length - 14.6) if trailing else (14, length - 15)
    rear = (5.6, 5.4, 4.2) if trailing else (4.4, 8, 3.1)
    return tracks(
        army,
        rear,
        (length - 4.4, 8.6, 3.5),
        pairs(first, last, count, 6.8),
        2.8,
        spread(first - 2, last - 2, count),
        bogies(army, first, last, count, 6.8, 4, 5.4),
    )


def marmon_herrington(army):
    return vehicle(
        36,
        machine_gun(23, 21, 8),
        army.plate("13 17 14.6 24.4 22.6 24.4 24 17", visor(17, 21.6), rivets("15 23.4H22")),
        machine_gun(29, 15, 6),
        army.plate("1 6 1 15 8 17.6 28 17.6 30 13 36 10.6 34 5", army.mark(17, 14.6, 1.8), rivets("9 16.6H27")),
        tracks(
            army,
            (3.6, 6.6, 2.6),
            (32.4, 7, 2.8),
            pairs(12, 24, 2, 5.4),
            2.3,
            (18,),
            bogies(army, 12, 24, 2, 5.4, 3.5, 4),
        ),
        mudguard(army, "0 9.6 2 11.2 32 11.4 36.6 9.6"),
    )


def stuart_hull(army, trailing):
    return join(
        army.plate(
            "1 8 0.6 18 12 20.4 35 20.4 36.6 15 44 13 46 9 42 5", army.mark(22, 17, 2.2), rivets("13 14V19.4H34V14")
        ),
        machine_gun(36, 17, 5),
        volute_gear(army, 46, 2, trailing),
        mudguard(army, "0 11.4 2 13.4 42 13.4 46.6 11"),
    )


def twin_turret_light(army):
    turrets = [
        machine_gun(x + 9, 24.6, 8) + army.plate(box(x, 20, 10, 8, 1), visor(x + 4, 25.6), rivets(f"{x + 1} 21.4h8"))
        for x in (21, 14)
    ]
    return vehicle(46, aerial(6, 19), turrets, stuart_hull(army, False))


def stuart(army):
    turret = army.plate("16 20 16.6 29 28 29 32 27 32.6 20", visor(22, 25.6), seam("27 29V20"))
    return vehicle(
        46, aerial(6, 19), cupola(army, 17.6, 29, 7, 2.8), gun(army, 32, 24.6, 14, 1.1), turret, stuart_hull(army, True)
    )


def howitzer_carriage(army):
    turret = army.plate("12 23 13 29.4 29 29.4 33 26 33 20 16 20", spare_links(17, 23.6, 9))
    return vehicle(
        46,
        machine_gun(11, 32, 11, 12),
        rod("14 29v3", IRON, 0.8),
        bust(army, 22, 25.6, 0.32),
        gun(army, 32.6, 24.6, 9, 3, turn=8),
        turret,
        stuart_hull(army, True),
    )


def christie_gear(army, wheels=(11.6, 21.6, 33, 44.6)):
    return tracks(army, (3.6, 8, 2.9), (52.6, 9, 2.5), list(wheels), 4.6)


def christie(army):
    turret = army.plate(box(27, 17, 13, 9.6, 1), army.mark(33, 22), rivets("28 18.4H39"))
    return vehicle(
        55,
        cupola(army, 30, 26.6, 6, 2),
        gun(army, 39.6, 22, 10, 1.2),
        turret,
        army.plate("1 8 1 16 24 17.6 44 17.6 56 10 50 6", louvres(6, 14, 10, 2)),
        christie_gear(army),
    )


def convertible_medium(army):
    turret = army.plate("20 20 21 29.6 35 29.6 38 26 38 20", army.mark(28, 24.6, 2.3), rivets("22 28.4H34"))
    hull = army.plate("1 8 1 18 16 20.6 43 20.6 45 16 55 12 50 6", louvres(5, 15, 8, 2.6), rivets("18 19.4H42"))
    return vehicle(
        55,
        aerial(14, 20),
        cupola(army, 23, 29.6, 6.6, 2.6),
        gun(army, 37.6, 24.4, 15, 1.3),
        turret,
        machine_gun(44, 18, 6),
        hull,
        christie_gear(army),
        mudguard(army, "0 11 2 13.4 50 13.4 55.6 12"),
    )


def m7_medium(army):
    turret = army.plate("20 19.6 14 22Q13 28.6 20 29H32Q39 28 39.6 19.6", army.mark(26, 24.4, 2.2))
    hull = army.plate("1 8Q0 18 8 19L38 20Q44 19 52 12Q54 7 47 5", tools(12, 16), visor(38, 17.6))
    return vehicle(
        53,
        aerial(16, 28),
        gun(army, 38, 24.4, 19, 1.5, mantlet=3.4),
        turret,
        hull,
        volute_gear(army, 53, 2, trailing=True),
        mudguard(army, "0 11.4 2 13.4 49 13.4 53.6 11"),
        overhang=4,
    )


def medium_hull(army, outline, *decals):
    return join(army.plate(outline, *decals), volute_gear(army, 57, 3), mudguard(army, "0 11.6 2 13.6 53 13.6 57.6 11"))


def m2_medium(army):
    sponsons = [machine_gun(16, 19, 7, 180), machine_gun(44, 19, 7)]
    return vehicle(
        57,
        gun(army, 36, 29.6, 14, 1.1),
        army.plate("22 25 24 34 34 34 37 25", visor(27, 30.6), rivets("24.6 33H33.6")),
        sponsons,
        medium_hull(
            army,
            "1 8 1 18 15 19 17 25.6 42 25.6 45 18 55 13 57 9 52 5",
            army.mark(29, 19.6, 2.6),
            rivets("18 15V24.6H41V15"),
            seam("22 25V14M37 25V14"),
        ),
    )


def lee(army):
    return vehicle(
        57,
        aerial(14, 24),
        machine_gun(28, 35.6, 5),
        cupola(army, 21, 33.6, 7.6, 4),
        gun(army, 35, 29.6, 13, 1.1),
        army.plate("19 25Q19 34 24 34H30Q36 33 36 25"),
        barrel(45, 19, 15, 1.9, army.colour),
        medium_hull(
            army,
            "1 8 0.6 19 16 21 17 26 39 26 47 17 55 13.6 57 9 52 5",
            hatch(27, 16, 7, 7),
            army.mark(20.6, 18.6, 2.3),
            rivets("2 18 17.6 20V25H38M25 25V15"),
        ),
        army.plate("38 14 38 23.6 44 23.6Q48 19 46 14", rivets("39 15V22.6")),
        overhang=3,
    )


def sherman_hull(army):
    return medium_hull(
        army, "1 8 0.4 18 12 21.6 42 23.4Q45 23 47 20L54 14Q59 10 52 5", army.mark(28, 18, 2.6), tools(6, 16.4)
    )


def sherman(army, howitzer=False):
    turret = army.plate("22 22.6 18 25.6Q17 32 24 32.6H33Q41 32 41.6 22.6", seam("36 32Q38 27 37 23"), visor(25, 28))
    return vehicle(
        57,
        aerial(20, 31),
        machine_gun(21, 36.6, 11, 6),
        rod("25 33v3.4", IRON, 0.8),
        cupola(army, 26, 32.4, 7, 1.6),
        gun(army, 40, 27.4, 12 if howitzer else 20, 2.5 if howitzer else 1.6, mantlet=3.6),
        turret,
        machine_gun(49, 18, 4),
        sherman_hull(army),
        bedroll(5, 20.4, 9),
        overhang=3,
    )


def m10(army):
    turret = army.plate(
        "14 26 15 31.6 22 29.6 38 30 43 25 40 21 22 21", seam("22 29.6 24 21"), army.mark(31, 25.6, 2.2)
    )
    return vehicle(
        57,
        bust(army, 27, 26.6, 0.32),
        gun(army, 41, 25.6, 26, 1.5),
        turret,
        medium_hull(army, "3 8 0 15 5 21 45 21.4 55 14Q59 10 52 5", seam("0 15H54"), rivets("8 18.4H44", 5)),
        overhang=10,
    )


def priest(army):
    return vehicle(
        57,
        bust(army, 21, 20, 0.34),
        barrel(36, 24, 21, 2.4, army.colour, 12, sleeve=0.55),
        machine_gun(37, 31.6, 11, 20),
        medium_hull(army, "1 8 0.6 19 15 20 17 23 30 23 33 26 44 26 47 17 55 13.6 57 9 52 5", army.mark(24, 18.4, 2.5)),
        army.plate("35 18 34 29.6 44 29.6 43 18Q39 14 35 18", seam("34 27.6h10")),
        bedroll(4, 19.6, 10),
        overhang=1,
    )


def m6_heavy(army):
    return vehicle(
        70,
        aerial(26, 33),
        cupola(army, 30, 34, 7, 2.2),
        gun(army, 48, 28.6, 27, 1.7, mantlet=4),
        army.plate("28 23 24 27Q24 34 31 34.4H41Q49 33 49.6 23", army.mark(36, 28.6, 2.5)),
        machine_gun(63, 19, 6),
        army.plate("2 12Q0 22 8 23L56 24Q63 23 66 15", louvres(8, 18, 10, 3)),
        tracks(army, (5, 9, 3.8), (65, 10, 3.6), pairs(15, 55, 4, 5.6), 2.4),
        army.plate("5 14.6 9 5.6 60 5.6 65 14.6", seam("22 6v9m13 0v-9m13 0v9"), rivets("9 13H61", 3)),
        overhang=5,
    )

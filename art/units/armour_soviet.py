"""Soviet tanks and self-propelled guns."""

from kit.palette import INK
from units.armour_american import christie_gear
from units.armour_british import six_ton_hull
from units.chassis import (aerial, bogies, cupola, dome, exhaust, gun, louvres, machine_gun, mudguard, pairs, tools,
                           tracks, vehicle, visor)
from units.parts import IRON, at, barrel, box, dot, join, line, rivets, rod, seam, solid, spread
from units.soldiers import bust


def fuel_drum(army, x, y, length=10):
    return solid(
        box(x, y, length, 4, 1), army.colour, seam(f"{x + 2.4} {y}v4M{x + length - 2.4} {y}v4", 0.6), shading="round"
    )


def handrail_aerial(x, y, length):
    return line(f"{x} {y}h{length}M{x + 2} {y}v-2.4M{x + length - 2} {y}v-2.4", "#c08a50", 0.7)


def drum_turret(army, x, y, reach=15):
    """The turret with a rear bustle that the light tanks and the heavy armoured cars shared."""
    shell = army.plate("0 3 0 8 18 8 18.6 0 5 0 5 3", army.mark(11, 3.8), seam("5 8V3"))
    return at(x, y, rod("12 8v2", IRON, 1.2), gun(army, 18, 4.2, reach, 1.2, mantlet=2.6), shell)


def t37(army):
    return vehicle(
        38,
        machine_gun(25, 18, 7),
        army.plate(box(15, 14, 11, 7.6, 0.8), army.mark(20, 17.8, 1.8)),
        army.plate("0 8 1 12.6 12 14.6 30 14.6 38 10.6 33 5 5 5"),
        tracks(
            army,
            (4, 5.6, 2.4),
            (33, 6.6, 2.5),
            pairs(12.6, 25, 2, 6),
            2.4,
            (13, 24),
            bogies(army, 12.6, 25, 2, 6, 3.6, 3.6),
        ),
        army.plate(box(2, 9.6, 32, 2.8, 1.2), rivets("4 11H32")),
    )


def t40(army):
    return vehicle(
        42,
        machine_gun(23, 20, 13),
        army.plate("11 16 14 23.6 22 23.6 25 16", army.mark(18, 19.6, 1.8)),
        army.plate("0 9 1 15 9 16.6 29 16.6 31 14 42 12.6 36 5 5 5", visor(26, 15), louvres(4, 12, 5, 2)),
        tracks(army, (4, 5.4, 2.7), (36, 7, 2.6), spread(10.6, 29.6, 4), 2.7, spread(12, 28, 3)),
        mudguard(army, "0 9.6 36 11 40 9.6"),
    )


def t26(army, conical=False):
    cone = [gun(army, 32, 22.6, 15, 1.2), army.plate("13 21 15 27 30 27 33.6 18 18 18 17 21", army.mark(24, 22.6))]
    turret = cone if conical else [drum_turret(army, 14, 18.4), handrail_aerial(13, 27.6, 15)]
    return vehicle(46, turret, six_ton_hull(army), exhaust(1, 16.4, 7), overhang=1)


def t70(army):
    return vehicle(
        44,
        dome(army, 16, 25.6, 7, 1.8),
        gun(army, 28, 21.6, 17, 1.2),
        army.plate("12 17 15 25.6 25 25.6 29.6 17", army.mark(20, 21.4), seam("24 25.6 26 17")),
        army.plate("1 7 0 13 5 17.6 31 17.6 44 10 40 5", louvres(7, 13, 6, 3), tools(18, 14.6)),
        tracks(army, (4, 6, 2.7), (40, 7.6, 2.7), spread(10.4, 33.6, 5), 2.7, spread(12, 32, 3)),
        mudguard(army, "0 9.6 2 11.2 40 11.6 44.6 9.6"),
        overhang=1,
    )


def bt_hull(army):
    return join(
        army.plate("1 8 1 15.6 8 17.6 44 17.6 47 15 56 10.6 50 6", louvres(9, 14.4, 9, 2), rivets("22 16.4H43")),
        christie_gear(army),
        mudguard(army, "0 11 2 13.2 50 13.4 55.6 12"),
    )


def bt2(army):
    turret = army.plate(box(27, 17, 13.6, 9, 2), army.mark(33, 21.8), rivets("28 18.6H40"))
    return vehicle(55, gun(army, 40, 22, 12, 1, mantlet=2), turret, bt_hull(army), exhaust(-1, 15, 5))


def bt7(army):
    return vehicle(
        55, drum_turret(army, 22, 17.4), handrail_aerial(21, 26.6, 15), bt_hull(army), fuel_drum(army, 6, 17)
    )


def t50(army):
    return vehicle(
        52,
        cupola(army, 20, 27, 6, 2.6),
        gun(army, 37, 22.6, 17, 1.2),
        army.plate("17 18 20 27 33 27 38.6 18", army.mark(27, 22.6)),
        army.plate("3 7 0 13 6 18.4 39 18.4 52 10 47 5", louvres(8, 14, 7, 2.6)),
        tracks(army, (4.4, 7, 3), (48, 7.6, 2.7), spread(11, 41, 6), 2.7, spread(14, 38, 3)),
        mudguard(army, "0 10 2 11.8 48 11.8 52.6 10"),
        overhang=2,
    )


def skirted_gear(army, length):
    return join(
        tracks(army, (5, 9.6, 3.8), (length - 4.6, 10.6, 3.4), spread(11, length - 11, 12), 1.7),
        army.plate(
            f"7 12.4 11 4.6 {length - 11} 4.6 {length - 7} 12.4",
            louvres(20, 5, 4, 7, (length - 40) / 3),
            rivets(f"10 11.2H{length - 10}"),
        ),
        mudguard(army, f"0 12.6 3 15 {length - 5} 15.4 {length} 13.4"),
    )


def howitzer_turret(army, x, y):
    shell = army.plate("0 3 0 9.6 22 9.6 22.6 0 5 0 5 3", army.mark(13, 4.6, 2.3), seam("5 9.6V3"))
    return at(x, y, gun(army, 22, 5, 11, 2.1), dome(army, 9, 9.6, 6, 1.6), shell, handrail_aerial(-1, 11, 17))


def t28(army):
    return vehicle(
        64,
        howitzer_turret(army, 23, 22),
        machine_gun(54, 19, 7),
        army.plate(box(46.6, 15, 8.6, 7, 1), visor(49, 19.6)),
        army.plate("2 10 3 18 24 20 25 22.4 46 22.4 46 17 58 16 63 12 60 8", louvres(8, 16, 10, 2.4)),
        skirted_gear(army, 64),
    )


def t35(army):
    return vehicle(
        76,
        howitzer_turret(army, 24, 27),
        army.plate(box(29, 18, 18, 9.4)),
        gun(army, 60, 22.6, 14, 1.1, mantlet=2),
        army.plate(box(49, 18, 11.6, 8, 1), visor(53, 23)),
        at(
            27,
            0,
            gun(army, 11, 22.6, 12, 1.1, mantlet=2),
            army.plate(box(0, 18, 11.6, 8, 1), visor(4, 23)),
            mirror=True,
        ),
        army.plate("2 10 3 18.6 68 18.6 75 13 72 8"),
        skirted_gear(army, 76),
    )


def t34_hull(army):
    return join(
        tracks(army, (4.4, 7.4, 3.2), (55.6, 8, 2.8), [12, 21.4, 30.6, 40, 49], 4.4),
        army.plate("0 12 7 20 45 20 59.6 11.6 56 12.4", louvres(10, 17, 8, 2), line("28 15.4h12", INK, 0.5)),
        mudguard(army, "-0.6 10 2 12.6 55 12.6 60.6 10"),
    )


def t34(army, hexagonal=False):
    outline = "22 21.6 25 30.6 40 30.6 44 26 43 20 25 20" if hexagonal else "21 22 24 28.6 38 28.6Q44 27 44 20H26"
    hatches = [cupola(army, 27, 31.2, 7, 2.2), fuel_drum(army, 7, 14.6, 11)]
    return vehicle(
        60,
        gun(army, 42.6, 24.6, 23 if hexagonal else 17, 1.6),
        army.plate(outline, army.mark(33, 24.8, 2.3)),
        machine_gun(51, 16.6, 4),
        t34_hull(army),
        hatches if hexagonal else "",
        overhang=6 if hexagonal else 0,
    )


def su122(army):
    house = army.plate("24 13 27 26 44 26 56 13", army.mark(36, 19.6, 2.6), visor(41, 23))
    return vehicle(
        60,
        cupola(army, 30, 26, 6, 2),
        t34_hull(army),
        house,
        gun(army, 49, 20, 16, 3, mantlet=4.4, turn=4),
        fuel_drum(army, 7, 14.6, 11),
        overhang=5,
    )


def kv_hull(army):
    return join(
        army.plate("1 9Q0 18 6 19.6L50 20.6 52 16.6 62 14 63 9 58 6", louvres(8, 16, 10, 2.6)),
        machine_gun(51, 18.4, 4),
        tracks(army, (5, 8.6, 3.8), (58.6, 8.8, 3.4), spread(13, 51, 6), 3.2, spread(17, 47, 3)),
        mudguard(army, "0 12 2 14.2 58 14.2 63.6 12"),
        army.plate(box(24, 14.6, 10, 3.6)),
        army.plate(box(37, 14.6, 10, 3.6)),
    )


def kv1(army, bolted=False):
    bolts = [dot(x, y, 0.6) for x in spread(24, 42, 5) for y in (22.6, 29.6)] if bolted else ""
    turret = army.plate("19 23 20 31.4 42 31.4 45 28 45 20.4 24 20.4 24 23", bolts, army.mark(33, 26, 2.4))
    return vehicle(
        63,
        aerial(49, 20, 15),
        machine_gun(20, 27, 5, 180),
        cupola(army, 25, 31.4, 7, 2.6 if bolted else 1),
        gun(army, 44.6, 26, 23, 1.7, mantlet=3.8),
        turret,
        kv_hull(army),
        overhang=5,
    )


def kv2(army):
    turret = army.plate(
        "20 20.4 20 38 41 38 46 34 46 20.4",
        army.mark(31, 30, 3),
        seam("39 38V20"),
        line("23 24h4m-4 4h4m-4 4h4", INK, 0.5),
    )
    return vehicle(
        63, dome(army, 27, 38, 6, 1.6), gun(army, 45.6, 28, 19, 3.2, mantlet=5), turret, kv_hull(army), overhang=2
    )


def komsomolets_hull(army):
    return join(
        army.plate("1 6 1 12 21 12 22 16 29 16 32 12 36 9.6 34 5", visor(25, 14), army.mark(26, 12, 1.4)),
        tracks(
            army,
            (4.4, 4.4, 2.9),
            (32, 6.6, 2.6),
            spread(11, 26, 4),
            2.2,
            (13, 24),
            bogies(army, 13.5, 23.5, 2, 5, 3.4, 3),
        ),
        mudguard(army, "0 8.6 2 10.2 32 10.4 36.6 8.6"),
    )


def komsomolets(army):
    return vehicle(
        36,
        [bust(army, x, 12.4, 0.36) for x in (5, 11.4, 17.8)],
        rod("1 13.6H21", army.colour, 1.6),
        machine_gun(30, 14, 6),
        komsomolets_hull(army),
    )


def zis30(army):
    return vehicle(
        36,
        bust(army, 4, 13, 0.36),
        barrel(9, 20.6, 38, 1.2, army.colour, 2, sleeve=0.4),
        rod("14 12v8", army.colour, 3),
        army.plate("16 13 21 13 19 21 15 27 11 27 15 20", rivets("18.6 14 17 21 13.6 26")),
        komsomolets_hull(army),
        overhang=11,
    )


def su5(army):
    return vehicle(
        46,
        bust(army, 7, 17, 0.34),
        barrel(16, 21, 22, 2.6, army.colour, 26, sleeve=0.55),
        army.plate("12 15 14 26 20 28 25 18", army.mark(18, 22)),
        six_ton_hull(army),
    )

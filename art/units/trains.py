"""Armoured trains and railway guns, drawn at the size of the frame."""

from kit.palette import INK
from units.chassis import spoked_wheel, sprocket
from units.parts import GUNMETAL, IRON, WOOD, at, barrel, box, disc, flat, join, line, rivets, rod, seam, spread
from units.scene import on_land

SMOKE = "#d8d6cc"


def rails():
    return join(
        [flat(box(x, -3.4, 4.4, 2.6), WOOD) for x in spread(-55, 51, 13)], rod("-56 0H56", "#8d979c", 1.4, "butt")
    )


def armour(army, outline, *decals, **style):
    return army.plate(outline, *decals, rim=1.3, edge=0.7, **style)


def axles(radius, *places):
    return [sprocket(x, radius + 0.8, radius, GUNMETAL) for x in places]


def armoured_train(army, late=False):
    """An engine pushing a gun wagon."""
    engine = armour(
        army,
        "-55 9 -55 38 -52 42 -40 42 -38 38 -38 17 -11 17 -2 3 -9 3 -11 13 -38 13 -40 9",
        rivets("-53 12V28H-40V15", 2.6),
        line("-51 35h9", INK, 2.4),
        at(-46.4, 20, army.badge, scale=4),
    )
    boiler = armour(
        army, "-39 15 -39 33 -11 33Q-4 31 -4 24T-11 15", seam("-30 15v18M-21 15v18M-12 15v18", 0.8), shading="round"
    )
    wagon = armour(
        army,
        "-1 8 -1 24 4 29 44 29 54 20 55 8",
        rivets("1 11H53M3 26H44M18 11V26M36 11V26", 2.6),
        line("7 20h6M24 20h6M41 19h6", INK, 1.8),
    )
    turret = [
        barrel(34, 35, 23 if late else 16, 2.6, army.colour, 6, brake=late),
        armour(army, "17 28 20 41 33 41 39 28", line("24 36h5", INK, 1.4)),
    ]
    flak = (
        [barrel(8, y, 19, 1.2, IRON, 60) for y in (32, 36)] + [armour(army, box(2, 28, 12, 8, 1))]
        if late
        else armour(army, box(5, 28, 8, 6, 2))
    )
    smoke = [
        disc(x, y, radius, SMOKE, 0) for x, y, radius in ((-15, 46, 3.6), (-19, 51, 5), (-27, 54, 6), (-35, 54, 4.4))
    ]
    return on_land(
        rails(),
        smoke,
        flat("-17 30 -19 42 -9 42 -11 30", IRON),
        armour(army, box(-31, 32, 8, 6, 3)),
        axles(4.4, -48, 7, 17, 37, 47),
        [spoked_wheel(x, 7.6, "#a5402f", 8) for x in (-33, -18)],
        rod("-33 5H-18M-6 12h6", "#b9bdb8", 1.5),
        flak,
        turret,
        boiler,
        engine,
        wagon,
        width=106,
    )


def railway_gun(army, late=False):
    length, bore = (70, 6) if late else (52, 5)
    girder = armour(
        army,
        "-53 12 -53 19 -32 28 8 30 30 20 52 18 52 12 22 12 16 6 -18 6 -24 12",
        rivets("-50 17 -31 25 8 27 29 17.6H50", 2.6),
        seam("-32 28V12M-18 29V6M16 26V6"),
        at(-1, 16, army.badge, scale=4.6),
    )
    cradle = armour(army, "-28 27 -22 39 -10 41 0 29", rivets("-24 30 -20 37 -11 38 -5 30", 2.6))
    bogies = [flat(box(x, 7, 28, 5), IRON) for x in (-54, 25)]
    truss = rod("-14 41 -6 52 34 58", GUNMETAL, 0.9) if late else ""
    return on_land(
        rails(),
        rod("-46 21v16l9 3", IRON, 1.2),
        truss,
        barrel(-32, 30, length + 22, bore, army.colour, 21, sleeve=0.42),
        cradle,
        bogies,
        axles(3.8, -49, -40, -31, 30, 39, 48),
        girder,
        width=106,
    )

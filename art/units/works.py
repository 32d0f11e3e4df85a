"""Fortifications, obstacles and stores, drawn at the size of the frame."""

from kit.palette import INK, darker, mix
from units import soldiers as men
from units.chassis import ring
from units.parts import (GUNMETAL, IRON, SIGNAL_RED, SIGNAL_YELLOW, TIMBER, WHITE, WOOD, at, barrel, box, disc, dot,
                         flat, join, line, oval, patch, rivets, rod, seam, shape, solid, spread)
from units.scene import Scene, at_sea, on_land
from units.soldiers import bust

CONCRETE = "#b0ada0"
EARTH = "#8a7048"
TURF = "#74894a"
SANDBAG = "#c3b084"
EDGE = 0.7


def block(outline, colour, *decals):
    return solid(outline, colour, *decals, rim=1.4, edge=EDGE)


def concrete(army, outline, *decals):
    boards = seam("M".join(shape(-60, y, "h120") for y in range(6, 50, 6)), 0.3)
    return block(outline, mix(CONCRETE, army.colour, 0.25), boards, *decals)


def sandbags(left, right, rows, y=0):
    count = round((right - left) / 11)
    return join(
        solid(oval(x, y + 2.4 + row * 4.4, 6.2, 3), SANDBAG, edge=EDGE, rim=1)
        for row in range(rows)
        for x in spread(left + 5.5 * (row % 2), right - 5.5 * (row % 2), count + 1 - row % 2)
    )


def bank(left, right, height):
    outline = shape(
        left, -2, "Q", left + 6, height, left + 18, height, "L", right - 18, height, "Q", right - 6, height, right, -2
    )
    return block(outline, EARTH, patch(shape(left, height - 5, "q6 -4 12 0" * 10, "V60H", left), TURF))


def log_bunker(army):
    logs = [rod(shape(-8, y, "h44"), WOOD, 4.4) for y in (2, 7, 20)]
    ends = [disc(x, 25.6, 3.2, TIMBER, EDGE) + dot(x, 25.6, 1, WOOD) for x in spread(-6, 34, 7)]
    return on_land(
        bank(-50, 40, 34),
        flat(box(-6, 6, 40, 14), "#1d1c1a"),
        bust(army, 12, 0, 0.56),
        barrel(20, 13.6, 28, 2, GUNMETAL, sleeve=0.6),
        logs,
        rod("-7 0v22M35 0v22", WOOD, 3.6),
        ends,
        sandbags(-38, -14, 2, -3),
    )


def pillbox(army, cupola=False):
    dome = [
        barrel(-2, 39, 26, 2.4, GUNMETAL),
        army.plate("-22 30C-22 52 8 52 8 30", line("-10 40h9", INK, 1.8), rim=1.4, edge=EDGE),
    ]
    slit = flat("10 12 40 12 40 22 10 22", "#77756c") + flat(box(14, 14.6, 26, 4.8), "#1d1c1a")
    return on_land(
        dome if cupola else rod("-14 30v9h4", IRON, 2.2),
        concrete(army, "-40 0 -38 26Q-37 33 -28 33H26Q36 33 38 26L40 0", slit, at(-12, 20, army.badge, scale=4.4)),
        barrel(26, 17, 27, 2.6, GUNMETAL, sleeve=0.5),
        bank(-54, 0, 11),
        sandbags(16, 40, 1, -3),
        width=102,
    )


def coastal_battery(army, casemate=False):
    cannon = barrel(-4, 29, 60, 5, GUNMETAL, 13, sleeve=0.45)
    if casemate:
        housing = [
            flat(box(-10, 10, 30, 30), "#1d1c1a"),
            cannon,
            concrete(
                army,
                "-48 0 -46 42Q-45 50 -36 50H14Q27 50 27 41H14V38H4V34H-3V18H6V14H28V0",
                at(-26, 30, army.badge, scale=5),
            ),
        ]
    else:
        housing = [
            cannon,
            army.plate(
                "-32 14 -32 36 -26 41 2 41 13 30 13 14",
                rivets("-29 17V35L-25 38H1L10 29V17", 3),
                at(-12, 27, army.badge, scale=5),
                rim=1.4,
                edge=EDGE,
            ),
            concrete(army, "-44 0 -40 15 30 15 36 0"),
        ]
    rocks = block("18 -3 24 7 33 9 38 4 45 5 51 -3", "#85857e", seam("33 9 31 -2M38 4 41 -2"))
    return on_land(housing, bank(-55, -14, 9), rocks, width=102)


def flak_emplacement(army):
    barrels = [barrel(x, y, 46, 2.6, army.colour, 50, brake=True) for x, y in ((-2, 28), (4, 24))]
    mount = army.plate("-14 10 -12 30 -2 36 12 28 14 10", at(0, 24, army.badge, scale=3.4), rim=1.4, edge=EDGE)
    return on_land(
        at(-27, 2, men.soldier(army, men.OBSERVING, men.BINOCULARS), scale=0.78),
        barrels,
        mount,
        sandbags(-42, 42, 4, -3),
    )


def radar_station(army, dish=False):
    hut = army.plate(
        "-44 0 -44 20 -28 26 -12 20 -12 0",
        flat(box(-39, 0, 8, 15), IRON),
        at(-21, 12, army.badge, scale=3.6),
        rim=1.4,
        edge=EDGE,
    )
    lattice = "M".join(
        shape(4 + step * 1.6, step * 8, 28 - (step + 1) * 1.6, step * 8 + 8, "H", 4 + (step + 1) * 1.6)
        for step in range(5)
    )
    tower = line(lattice, "#b9bdb8", 1.1) + rod("4 0 12 42M28 0 20 42", GUNMETAL, 1.6)
    mesh = "M".join([shape(x, 40, "v28") for x in spread(-6, 38, 9)] + [shape(-6, y, "h44") for y in spread(40, 68, 5)])
    bowl = [
        solid(oval(0, 0, 11, 23), "#b9bdb8", seam(oval(2, 0, 6, 14) + "M-11 0h22M1 -23v46", 0.6), edge=EDGE),
        rod("2 0 21 0M3 14 21 0 3 -14", IRON, 0.8),
    ]
    antenna = at(17, 48, bowl, turn=24) if dish else flat(box(-6, 40, 44, 28), "#4c565b") + line(mesh, "#d4d8d2", 1)
    return on_land(hut, tower, antenna, sandbags(4, 30, 1, -2), width=88)


def land_mine(x, y):
    return at(
        x,
        y,
        solid(oval(0, 0, 15, 4.6), EARTH),
        solid("-11 1V6Q0 11 11 6V1Q0 -3 -11 1", "#666c4c", seam("-11 6Q0 2 11 6"), edge=EDGE),
        solid(box(-3, 6.4, 6, 3.4, 1), GUNMETAL),
    )


def minefield(_army):
    skull = disc(0, 1, 4, WHITE, 0) + patch(box(-2.2, -4.6, 4.4, 3), WHITE) + dot(-1.6, 0.8, 1.1) + dot(1.6, 0.8, 1.1)
    sign = block("-17 0 17 0 0 29", SIGNAL_RED, at(0, 11, skull, scale=1.15))
    return Scene(
        join(
            rod("-4 12v26", WOOD, 2.6),
            at(-4, 32, sign, turn=5),
            land_mine(-32, 16),
            land_mine(30, 19),
            land_mine(-18, 0),
            land_mine(20, 2),
        )
    )


def hedgehog(x, y, scale):
    return at(
        x,
        y,
        rod("2 0 -3 33", darker(GUNMETAL, 0.2), 4, "butt"),
        rod("-16 0 15 29", "#7b6a5c", 4.4, "butt"),
        rod("16 0 -15 29", "#787c7e", 4.4, "butt"),
        flat(box(-3.4, 11.4, 6.8, 6.4), GUNMETAL),
        scale=scale,
    )


def tank_obstacles(army):
    teeth = [
        concrete(
            army, shape(x - 12, -3, x - 4, 17, x + 4, 17, x + 12, -3), patch(shape(x + 1, 17, "h9v-22h-6"), "#85837a")
        )
        for x in (-36, 0, 36)
    ]
    return on_land(hedgehog(-20, 8, 1.15), hedgehog(21, 8, 1.15), teeth)


def sea_mine(x, y, radius):
    horns = [
        rod(shape(0, 0, a, b), GUNMETAL, 2.4) + dot(a, b, 1.3, SIGNAL_RED) for a, b in ring(radius + 5, 10) if b > 1
    ]
    return at(
        x,
        y,
        horns,
        solid(
            shape(-radius, -radius * 0.3, "A", radius, radius, 0, 1, 0, radius, -radius * 0.3),
            "#454a4e",
            rivets(shape(-radius, 2, "q", radius, -4, 2 * radius, 0), 3),
            shading="round",
            rim=1.8,
            edge=EDGE,
        ),
    )


def sea_mines(_army):
    return at_sea(sea_mine(-29, 2, 11), sea_mine(30, 2, 10), sea_mine(0, 4, 17), width=92, under_way=False)


def pontoon_bridge(army):
    boats = [
        army.plate(
            shape(x - 13, 11, x + 13, 11, "Q", x + 11, -1, x + 6, -1, "L", x - 6, -1, "Q", x - 11, -1, x - 13, 11),
            rim=1.4,
            edge=EDGE,
        )
        for x in (-34, 0, 34)
    ]
    planks = seam("M".join(shape(x, 13, "l3 16") for x in range(-54, 54, 5)), 0.6)
    posts = "M".join(shape(x, 28, "v9") for x in spread(-48, 52, 6))
    return at_sea(
        boats,
        rod(posts + "M-48 36H52", WOOD, 1.2),
        block("-55 13 52 13 55 29 -52 29", TIMBER, planks),
        rod("-55 12.6H52", WOOD, 3, "butt"),
        under_way=False,
    )


def crate(x, y, width, height):
    battens = shape(x + 2, y + 2, "h", width - 4, "v", height - 4, "h", 4 - width, "Zl", width - 4, height - 4)
    return block(
        box(x, y, width, height),
        darker(TIMBER, 0.12),
        seam("M".join(shape(x, y + step, "h", width) for step in (7, 13, 19))),
        rod(battens, "#c9a268", 2.6, "butt"),
    )


def crates(_army):
    girders = [rod(shape(8, y, "h36"), "#8d979c", 4, "butt") for y in (0, 5, 10)]
    return on_land(crate(-6, 2, 30, 26), crate(-38, 0, 31, 26), crate(-24, 26, 30, 24), girders, width=84)


def drum(x, y, colour):
    hoops = line(shape(x - 12, y + 9, "h24m0 10h-24"), darker(colour, 0.45), 1.4)
    drop = at(x, y + 14, patch("0 4Q-4 -1 -2 -3T2 -3T0 4", SIGNAL_YELLOW))
    gleam = line(shape(x - 6, y, "v28"), WHITE, 2.4, stroke_opacity=0.22)
    return block(box(x - 10.6, y, 21.2, 27, 1.4), colour, gleam, hoops, drop)


def fuel_drums(army):
    return on_land(
        drum(-23, 0, army.colour),
        drum(23, 0, army.colour),
        drum(0, -2, "#a5402f"),
        drum(-11.6, 26, "#a5402f"),
        drum(11.6, 26, army.colour),
        width=74,
    )

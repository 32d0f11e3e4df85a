"""Warships and transports, 100 long from the stern, above a waterline at y = 0.

Each navy is told by its paint, bridge, funnels and masts.
"""

from kit.palette import INK, darker, lighter
from kit.svg import group
from units.armies import camouflage
from units.parts import (GUNMETAL, IRON, SIGNAL_RED, TIMBER, WHITE, at, barrel, box, dot, flat, join, line, oval, patch,
                         rod, seam, shape, solid, spread)
from units.scene import at_sea

EDGE = 0.55
#: Ships are drawn taller than life, or they would be lost in their frame.
HEIGHTEN = 1.16
PENNANTS = {
    "german": (IRON, WHITE),
    "british": (WHITE, SIGNAL_RED),
    "american": ("#3f6fb0", WHITE),
    "soviet": (SIGNAL_RED, SIGNAL_RED),
}


def afloat(size, *pieces):
    return at_sea(
        group(at(-size / 2, 0, pieces, scale=size / 100), transform=f"scale(1 {HEIGHTEN})"), width=size * 0.96
    )


def steel(army, outline, *decals):
    return solid(outline, lighter(army.sea_paint[0], 0.1), *decals, edge=EDGE, rim=0.7)


def portholes(first, last, y, gap=4):
    return line(shape(first, y, "H", last), INK, 0.9, stroke_dasharray=f"0.01 {gap}")


def hull(army, deck, step=None, rake=6, dazzle=False, colour=None):
    """`deck` is the freeboard aft; the forecastle rises at x = `step`, if there is one."""
    bow = deck + (5.5 if step else 3.5)
    waist = shape(step - 1, deck, step, deck + 3) if step else shape(55, deck)
    outline = shape(
        3,
        -1,
        "Q",
        0,
        2,
        0,
        deck + 0.4,
        "L",
        waist,
        "Q",
        86,
        bow - 2.8,
        100,
        bow,
        "Q",
        100 - rake * 0.7,
        5,
        100 - rake,
        -1,
    )
    paint = camouflage(army.sea_paint[1:], army.pattern) if dazzle else ""
    if dazzle and len(army.sea_paint) == 1:
        paint = patch(box(-2, -2, 104, deck + 1), darker(army.sea_paint[0], 0.5))
    boot_top = patch(box(-2, -2, 104, 3.6), "#6a2f28")
    return solid(
        outline,
        colour or darker(army.sea_paint[0], 0.1),
        paint,
        boot_top,
        portholes(8, 90, deck - 2.4),
        dot(92, bow - 3.6, 0.9),
        edge=EDGE,
        rim=1,
    )


def deckhouse(army, x, y, width, height):
    return steel(army, box(x, y - 0.5, width, height + 0.5), portholes(x + 2, x + width - 1, y + height / 2, 3))


def gun_turret(army, x, y, size=1, aft=False, raised=0):
    house = steel(army, "-5 0 -5 4 -4 4.8 2.4 4.8 5 2 5 0")
    guns = rod("3 2.6 12.4 5", lighter(army.sea_paint[0], 0.2), 1.2, "butt")
    barbette = steel(army, box(x - 3.4 * size, y - 1, 6.8 * size, raised + 1.4))
    return barbette + at(x, y + raised, guns, house, scale=size, mirror=aft)


def shielded_gun(army, x, y, aft=False):
    return at(
        x, y, rod("1 3 8.6 5.4", army.sea_paint[0], 1, "butt"), steel(army, "-3 0 -3 5 1 5 3 2.4 3 0"), mirror=aft
    )


def funnel(army, x, y, width, height, rake=1.5):
    capped = army.navy == "german"
    top = y + height
    outline = shape(x, y, x - rake, top, x + width - rake, top + (2.6 if capped else 0.4), x + width, y)
    band = patch(box(x - 5, top - 5, width + 9, 2), SIGNAL_RED) if army.navy == "soviet" else ""
    return steel(
        army,
        outline,
        patch(box(x - 5, top - 1.8, width + 9, 6), IRON),
        band,
        line(shape(x + width - 1.2, y, "l", -rake, height - 2), INK, 1.8, stroke_opacity=0.18),
    )


def pole_mast(x, y, height, rake=1.5):
    return rod(shape(x, y, x - rake, y + height), GUNMETAL, 0.6) + line(
        shape(x - rake * 0.75 - 3, y + height * 0.76, "h6"), INK, 0.7
    )


def tripod_mast(army, x, y, height):
    legs = rod(shape(x - 5, y, x, y + height, x + 1, y), army.sea_paint[0], 0.9)
    return pole_mast(x, y + height, 8, 0) + legs + deckhouse(army, x - 2.6, y + height - 1, 6, 3.2)


def radar(x, y):
    return flat(box(x - 3, y, 6, 3.2), "#c9cfd0") + seam(shape(x - 1, y, "v3.2m2 0v-3.2m-4 1.6h6"), 0.5)


def bridge(army, x, y, width, tiers):
    """Stepped decks that end at x + `width`, 4.6 high each."""
    pieces = []
    for tier in range(tiers):
        left, breadth, floor = x + tier * 0.6, width - tier * 1.9, y + tier * 4.6
        panes = line(
            shape(left + breadth * 0.4, floor + 2.8, "h", breadth * 0.6),
            "#27343c",
            1.3,
            stroke_dasharray="1.3 0.5",
            stroke_linecap="butt",
        )
        pieces += [
            steel(army, box(left, floor - 0.4, breadth, 5), panes if tier else ""),
            line(shape(left - 0.8, floor + 4.6, "h", breadth + 1.6), INK, 0.7),
        ]
    return join(pieces)


def foretop(army, x, y, height):
    """What each navy puts above its bridge."""
    if army.navy in ("british", "american"):
        return tripod_mast(army, x, y, height)
    tower = steel(army, shape(x - 3, y, x - 2, y + height, x + 2, y + height, x + 3.4, y))
    platform = rod(shape(x - 4, y + height * 0.7, "h8"), army.sea_paint[0], 1.2, "butt")
    return join(pole_mast(x - 2, y + height, 8, 0), tower, platform, deckhouse(army, x - 3.2, y + height, 7, 3))


def boat(x, y):
    return flat(shape(x, y + 2.2, "h8q-1 -2.2 -3 -2.2h-3.6q-1.2 0.6 -1.4 2.2"), WHITE)


def torpedo_tubes(x, y):
    return rod(shape(x, y + 1.8, "h8"), GUNMETAL, 1.8)


def pennant(army, x, y):
    hoist, fly = PENNANTS[army.navy]
    return line(shape(x, y, "v11"), INK, 0.6) + at(
        x, y + 8.4, flat("0 2.4 -11 0 0 -2.4", fly), patch("0 2.2 -4 1.3 -4 -1.3 0 -2.2", hoist)
    )


def destroyer(army, late=False):
    stacks = [funnel(army, 48, 7, 6, 15, 2.6), funnel(army, 34, 7, 5.4, 13, 2.4)]
    if late and army.navy == "british":
        stacks = [funnel(army, 44, 7, 9, 14, 2.6), torpedo_tubes(33, 7)]
    return afloat(
        94,
        pole_mast(59, 10, 29, 3),
        radar(56, 37) if late else "",
        pennant(army, 23, 11),
        stacks,
        deckhouse(army, 14, 7, 11, 4),
        deckhouse(army, 66, 10, 11, 4),
        bridge(army, 59, 10, 11, 3),
        shielded_gun(army, 74, 14),
        shielded_gun(army, 84, 10.6),
        shielded_gun(army, 9, 7, aft=True),
        shielded_gun(army, 17, 11, aft=True) if late else "",
        torpedo_tubes(25, 7),
        hull(army, 7, step=56, rake=8, dazzle=late),
    )


def light_cruiser(army, late=False):
    return afloat(
        103,
        pole_mast(29, 12, 25),
        pennant(army, 28, 26),
        foretop(army, 60, 20, 11),
        radar(60, 40) if late else "",
        funnel(army, 47, 12, 7, 14),
        funnel(army, 35, 12, 6.4, 13),
        deckhouse(army, 26, 8, 34, 5),
        bridge(army, 57, 11, 12, 3),
        boat(39, 13),
        gun_turret(army, 83, 11.6, 0.9),
        gun_turret(army, 74, 11, 0.9, raised=4) if late else "",
        gun_turret(army, 21, 8, 0.9, True, 4),
        gun_turret(army, 12, 8, 0.9, True),
        hull(army, 8, step=54, dazzle=late),
    )


def heavy_cruiser(army, late=False):
    stacks = {"british": (35, 42.4, 49.8), "german": (44,)}.get(army.navy, (37, 48))
    width = {1: 10, 2: 6.6, 3: 5}[len(stacks)]
    return afloat(
        110,
        tripod_mast(army, 32, 14, 15),
        pennant(army, 31, 33),
        foretop(army, 60, 22, 14),
        radar(60, 42) if late else "",
        [funnel(army, x, 14, width, 16) for x in stacks],
        deckhouse(army, 26, 10, 38, 5.4),
        bridge(army, 56, 14, 13, 3),
        boat(36, 15.4),
        gun_turret(army, 74, 11, 1, raised=5),
        gun_turret(army, 84, 11.6),
        gun_turret(army, 21, 10, 1, True, 4.6),
        gun_turret(army, 12, 10, 1, True),
        hull(army, 10, dazzle=late),
    )


def battleship(army, late=False, flagship=False):
    one_funnel = late and army.navy == "german"
    stacks = [funnel(army, 41, 19, 11, 15, 0)] if one_funnel else [funnel(army, x, 19, 6.6, 14, 0) for x in (38, 46.4)]
    secondaries = [gun_turret(army, x, 11.6, 0.62, aft=x < 45) for x in (38, 48, 58)]
    pennants = (
        flat(shape(x, y, "l-0.6 -4.6l4 1.6"), colour)
        for x, y, colour in zip(spread(64, 94, 7), spread(43.6, 20, 7), (SIGNAL_RED, "#ecc23f", WHITE, "#3f6fb0") * 2)
    )
    dressed = [line("56 50 99 16", INK, 0.4), pennants] if flagship else ""
    return afloat(
        113,
        join(dressed),
        tripod_mast(army, 34, 19, 17),
        pennant(army, 33, 38),
        foretop(army, 57, 28, 13),
        radar(58, 44.4) if late else "",
        stacks,
        deckhouse(army, 30, 16, 30, 5),
        bridge(army, 53, 17, 14, 4 if late else 3),
        deckhouse(army, 28, 11, 40, 6),
        secondaries,
        gun_turret(army, 72, 12, 1.3, raised=6.4) if late or army.navy != "soviet" else "",
        gun_turret(army, 82, 12.4, 1.3),
        gun_turret(army, 24, 11, 1.3, True, 6.4) if late else "",
        gun_turret(army, 16, 11, 1.3, True),
        hull(army, 11.4, rake=7 if late else 3, dazzle=late and not flagship),
        line("1 10.4H55Q86 11 98 13.8", "#e0b94e", 1.1) if flagship else "",
    )


def transport(army):
    def derrick(x):
        return rod(shape(x, 12, "v27M", x - 11, 27, x, 15, x + 11, 27), TIMBER, 0.8) + line(
            shape(x - 11, 27, x, 37, x + 11, 27), INK, 0.35
        )

    cargo = [
        solid(box(x, 11, 9, 5.6), colour, seam(shape(x, 11, "l9 5.6")))
        for x, colour in ((12, TIMBER), (25, army.colour), (63, army.colour), (76, TIMBER))
    ]
    upperworks = army.dressed(sea_paint=("#ddd6c0",))
    return afloat(
        106,
        derrick(23),
        derrick(74),
        pennant(army, 9, 14),
        funnel(army.dressed(sea_paint=("#c08a44",)), 42, 20, 7, 14),
        cargo,
        deckhouse(upperworks, 37, 11, 24, 6),
        deckhouse(upperworks, 39, 17, 14, 4),
        bridge(upperworks, 52, 17, 9, 2),
        boat(40, 21),
        hull(army, 11.6, step=86, rake=3, colour=darker(army.sea_paint[0], 0.55)),
    )


def torpedo_boat(army):
    wheelhouse = steel(
        army,
        "42 10 42 22 58 22 64 16 72 11",
        line("50 19h10", "#27343c", 2.4, stroke_dasharray="3 1", stroke_linecap="butt"),
    )
    tube = rod("46 12 76 14.6", GUNMETAL, 4.2) + rod("76 14.6 79 14.9", SIGNAL_RED, 3.2)
    cannon = join(rod("22 8v9", IRON, 1.8), barrel(24, 16, 17, 1.3, IRON, 145), steel(army, "17 12 19 20 22 20 21 12"))
    depth_charges = [solid(oval(x, 10.4, 2.3, 2.3), IRON) for x in (5, 10)]
    return afloat(
        82,
        at(
            0,
            -1,
            pole_mast(44, 22, 16, 3),
            pennant(army, 41, 26),
            wheelhouse,
            cannon,
            depth_charges,
            hull(army, 9, rake=16, dazzle=True),
            tube,
            turn=3,
        ),
    )


def submarine(army, late=False, ace=False):
    colour = darker(army.sea_paint[0], 0.62 if ace else 0.42 if late else 0.25)
    vents = line("22 5H84", INK, 1, stroke_dasharray="2.4 1.6", stroke_linecap="butt")
    casing = solid("0 -1 3 2.6 20 7 72 7.6 100 10Q99 3 92 -1", colour, vents, edge=EDGE, rim=1)
    tanks = solid("24 -1Q28 3.6 40 3.6H62Q74 3.6 78 -1", darker(colour, 0.3), edge=EDGE)
    tower = "36 7 37 14 44 14 45 21 57 21.6Q58 12 61 7" if late else "43 7 45 14 46 20 56 20.6Q57 12 60 7"
    emblem = at(51.6, 14, army.roundel, scale=3)
    periscopes = rod("50 20v12h2M53.6 20v8", GUNMETAL, 0.8)
    deck_gun = rod("68 7v5", colour, 2.4) + barrel(65, 12.4, 14, 1.3, GUNMETAL, 10)
    flak = rod("40 14v4", IRON, 1.2) + barrel(41, 17.6, 9, 0.9, IRON, 140) + line("36 17h8", INK, 0.4) if late else ""
    trophies = [flat(shape(50, y, "l-8 1.2l8 1.6"), WHITE) for y in (22.6, 25.8, 29)] if ace else ""
    return afloat(
        106,
        periscopes,
        trophies,
        deck_gun,
        flak,
        solid(tower, colour, emblem, edge=EDGE),
        casing,
        tanks,
        rod("90 9.4 97 13 98 10", colour, 0.6),
    )

"""Towed guns with their crews, drawn at the size of the frame."""

from kit.palette import INK, darker
from units import soldiers as men
from units.chassis import road_wheel, spoked_wheel, tyre
from units.parts import GUNMETAL, IRON, TIMBER, at, barrel, box, disc, flat, join, line, rivets, rod, seam, shape, solid
from units.scene import on_land
from units.soldiers import soldier

CREW = 0.76


def enlarged(*pieces, width):
    """A small gun, brought closer."""
    return on_land(at(-2, 0, pieces, scale=1.15), width=width * 1.15)


def loader(army, x):
    return at(x, 3, soldier(army, men.SERVING, men.SHELL), scale=CREW)


def observer(army, x):
    return at(x, 3, soldier(army, men.OBSERVING, men.BINOCULARS), scale=CREW)


def gun_wheel(army, kind, x, radius):
    if kind == "spoked":
        return spoked_wheel(x, radius, army.colour)
    return tyre(x, radius, army.colour) if kind == "tyre" else road_wheel(x, radius, radius, army.colour)


def steel(army, outline, *decals):
    return army.plate(outline, *decals, rim=1.2, edge=0.7)


def trail(army, x, y, end, depth=6):
    beam = shape(
        x + 4, y + depth / 2, x - 8, y + depth / 2, end, 5, end, 1.6, x - 6, y - depth / 2, x + 4, y - depth / 2
    )
    spade = flat(shape(end + 3, 6, end - 2, 8, end - 3, -2, end + 2, 0), darker(army.colour, 0.3), 0.7)
    return steel(army, beam, rivets(shape(x - 8, y, end, 3.4), 3.4)) + spade


def handwheel(x, y):
    return disc(x, y, 3, IRON) + disc(x, y, 1.8, "#9a9a90") + line(shape(x - 2, y, "h4m-2 -2v4"), INK, 0.6)


def ordnance(army, x, y, length, bore, turn, brake=False, recuperator=False):
    """A barrel with its breech and cradle, elevated about (x, y)."""
    cradle = steel(army, box(-12, -bore * 1.7, 12 + length * 0.42, bore * 1.2, 1))
    above = rod(shape(-6, bore * 1.25, length * 0.34, bore * 1.25), army.colour, bore * 0.7) if recuperator else ""
    breech = solid(box(-15, -bore * 0.85, 8, bore * 1.7, 0.8), GUNMETAL, edge=0.7)
    return at(
        x, y, cradle, above, barrel(-8, 0, length + 8, bore, army.colour, brake=brake, sleeve=0.42), breech, turn=turn
    )


def field_gun(army, wheel, length, bore=4, brake=False, recuperator=False, shield=38):
    plate = steel(
        army, shape(10, 12, 15, 12, 14, 26, 8, shield, 1, shield + 1, 8, 25), rivets(f"12 14 11.4 26 5 {shield}", 3)
    )
    return enlarged(
        loader(army, -29),
        trail(army, 4, 15, -40),
        steel(army, "-4 14 -1 28 8 28 10 14"),
        ordnance(army, 4, 27, length, bore, 20, brake, recuperator),
        plate if shield else "",
        handwheel(-6, 20),
        gun_wheel(army, wheel, 7, 14 if wheel != "tyre" else 12.4),
        width=88,
    )


def heavy_gun(army, wheel, length, bore=6, turn=33, brake=False):
    """A heavy howitzer; `wheel` may also be "double", for a carriage on four tyres."""
    wheels = [tyre(x, 10, army.colour) for x in (-4, 17)] if wheel == "double" else gun_wheel(army, wheel, 8, 16)
    shells = [at(x, 3, men.SHELL, turn=90, scale=1.25) for x in (36, 42)]
    return on_land(
        observer(army, -40),
        trail(army, 2, 16, -52, 10),
        ordnance(army, -4, 30, length, bore, turn, brake, True),
        steel(army, "-14 14 -9 33 0 35 14 18 14 14", rivets("-10 17 -7 30 0 31 10 18", 3)),
        rod("13 18 11 42", army.colour, 3.4),
        handwheel(-13, 23),
        wheels,
        shells,
        width=106,
    )


def anti_tank_gun(army, length, bore=2.4, brake=False, wheel="tyre", shield=30):
    plate = steel(
        army, shape(0, 6, 8, 6, 7, 17, -2, shield, -13, shield + 1, -4, 17), rivets(f"4 8 3 17 -6 {shield - 1}", 3)
    )
    return enlarged(
        at(-27, 2, soldier(army, men.KNEELING, men.BINOCULARS), scale=CREW),
        trail(army, -6, 10, -42, 4),
        ordnance(army, -6, 20, length - 3, bore, 2, brake),
        plate,
        gun_wheel(army, wheel, -2, 10),
        width=84,
    )


def platform(army, reach):
    """The cross of outriggers under an anti-aircraft gun."""
    jacks = [rod(shape(x, 1, "v8"), IRON, 1.6) + flat(box(x - 4, -1, 8, 2), IRON) for x in (-reach + 2, reach - 2)]
    return join(jacks, steel(army, shape(-reach, 4, -reach, 7, -12, 10, 12, 10, reach, 7, reach, 4)))


def light_flak(army, twin=False, length=44, shield=False, wheels=False):
    tubes = [
        at(
            0,
            offset,
            rod(shape(0, 0, length, 0), IRON, 1.5),
            rod(shape(0, 0, length * 0.45, 0), GUNMETAL, 2.8),
            flat(shape(length - 1, -0.8, length + 5, -1.9, length + 5, 1.9, length - 1, 0.8), IRON),
        )
        for offset in ((-2.8, 2.8) if twin else (0,))
    ]
    body = steel(army, box(-12, -4.4, 22, 8.8, 1)) + flat(box(-6, 4.4, 6, 6), "#d1a94e")
    gunner = at(-19, 19, soldier(army.dressed(coat=False), men.SEATED), scale=CREW)
    plate = steel(army, "10 11 17 11 15 28 5 42 -1 42 9 27") if shield else ""
    running = [tyre(x, 8, army.colour) for x in (-27, 27)] if wheels else ""
    return enlarged(
        platform(army, 44 if wheels else 32),
        running,
        steel(army, "-22 10 -22 17 -8 17 -5 30 6 30 11 10"),
        at(1, 30, tubes, body, turn=44),
        plate,
        handwheel(1, 19),
        gunner,
        width=90 if wheels else 72,
    )


def heavy_flak(army, length=58, brake=False, shield=False, wheels=False):
    pedestal = steel(army, "-12 10 -8 22 -14 36 -6 39 8 24 10 10", rivets("-9 12 8 12", 3))
    plate = steel(army, "8 12 15 12 13 30 5 46 -4 46 6 29", rivets("11 14 10 30 2 44", 3)) if shield else ""
    travel_gear = [tyre(x, 9, army.colour) for x in (-30, 30)] if wheels else ammunition(24, -3)
    return on_land(
        observer(army, -38),
        platform(army, 48),
        rod("6 18 14 44", army.colour, 3),
        ordnance(army, -8, 33, length, 3.8, 40, brake, True),
        pedestal,
        plate,
        handwheel(-2, 20),
        travel_gear,
        width=100,
    )


def ammunition(x, y):
    return solid(box(x, y, 16, 7), TIMBER, seam(shape(x + 3, y, "v7m10 0v-7")), edge=0.7)

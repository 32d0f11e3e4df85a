"""Wheels, tracks and fittings. Vehicles are measured in decimetres from their tail, a little taller than life."""

from math import cos, pi, sin

from kit.palette import INK, darker, lighter
from units.parts import (CANVAS, GUNMETAL, IRON, RUBBER, WOOD, at, barrel, box, disc, dot, flat, join, line, rod, seam,
                         shape, solid, spread)
from units.scene import on_land

WIDEST = 111
TRACK = "#6a655c"
RUST = "#7c5339"


def vehicle(length, *pieces, overhang=0):
    """Centres a vehicle and enlarges it, a small one more than a big one. Its gun reaches `overhang` past its nose."""
    overall = length + overhang
    scale = min((34 + 1.1 * length) / length, WIDEST / overall)
    return on_land(at(-overall * scale / 2, 0, pieces, scale=scale), width=min(length * scale, 104))


def ring(radius, count):
    return [(radius * cos(2 * pi * index / count), radius * sin(2 * pi * index / count)) for index in range(count)]


def spokes(radius, count):
    return "M".join(shape(0, 0, x, y) for x, y in ring(radius, count))


def road_wheel(x, y, radius, colour):
    face = [
        disc(0, 0, radius, RUBBER),
        dot(0, 0, radius * 0.8, lighter(colour, 0.2)),
        dot(0.1, -0.15, radius * 0.66, darker(colour, 0.15)),
    ]
    holes = [dot(a, b, radius * 0.09) for a, b in ring(radius * 0.48, 6)] if radius > 3 else []
    return at(x, y, face, holes, disc(0, 0, radius * 0.26, lighter(colour, 0.3), 0.3))


def sprocket(x, y, radius, colour):
    holes = (dot(a, b, radius * 0.15) for a, b in ring(radius * 0.6, 7))
    return at(x, y, disc(0, 0, radius, colour), holes, disc(0, 0, radius * 0.28, lighter(colour, 0.3), 0.3))


def tyre(x, radius, colour, y=None):
    tread = line(
        shape(-radius * 0.9, 0, "a", radius * 0.9, radius * 0.9, 0, 1, 0, 0, -0.01),
        "#4c4d4a",
        radius * 0.16,
        stroke_dasharray=f"{radius * 0.2:.2f}",
        stroke_linecap="butt",
    )
    nuts = (dot(a, b, radius * 0.05) for a, b in ring(radius * 0.36, 6))
    hub = [disc(0, 0, radius * 0.58, lighter(colour, 0.15)), dot(0.1, -0.15, radius * 0.46, darker(colour, 0.12))]
    return at(
        x,
        radius if y is None else y,
        disc(0, 0, radius, RUBBER),
        tread,
        hub,
        nuts,
        disc(0, 0, radius * 0.2, lighter(colour, 0.3), 0.3),
    )


def spoked_wheel(x, radius, colour, count=12, rim=IRON):
    circle = shape(-radius * 0.9, 0, "a", radius * 0.9, radius * 0.9, 0, 1, 0, 0, -0.01)
    return at(
        x,
        radius,
        rod(spokes(radius * 0.85, count), colour, radius * 0.09),
        line(circle, INK, radius * 0.28),
        line(circle, rim, radius * 0.2),
        at(0, 0, line(circle, lighter(colour, 0.1), radius * 0.12), scale=0.9),
        disc(0, 0, radius * 0.24, colour),
        dot(0, 0, radius * 0.09),
    )


def belt(circles):
    """The shape of a belt drawn tight round circles (x, y, radius)."""
    points = sorted((x + a, y + b) for x, y, radius in circles for a, b in ring(radius + 0.5, 20))

    def chain(ordered):
        kept = []
        for x, y in ordered:
            while len(kept) > 1:
                (x0, y0), (x1, y1) = kept[-2:]
                if (x1 - x0) * (y - y0) > (y1 - y0) * (x - x0):
                    break
                kept.pop()
            kept.append((x, y))
        return kept[:-1]

    return shape(*(value for point in chain(points) + chain(reversed(points)) for value in point))


def links(outline):
    course = outline + "Z"
    return join(
        line(course, INK, 1.8),
        line(course, TRACK, 1.1),
        line(course, INK, 1.2, stroke_dasharray="0.35 1.15", stroke_linecap="butt", stroke_opacity=0.7),
    )


def tracks(army, rear, front, wheels, radius, rollers=(), springs="", overlap=False):
    """Running gear. `rear` and `front` are (x, y, radius); `wheels` and `rollers` are the x of each."""
    colour, axle = army.colour, radius + 1.2
    top = max(rear[1] + rear[2], front[1] + front[2])
    outline = belt([rear, front] + [(x, axle, radius) for x in wheels])
    order = wheels[1::2] + wheels[::2] if overlap else wheels
    return join(
        flat(outline, darker(colour, 0.66)),
        [road_wheel(x, top - 1.3, 1.15, colour) for x in rollers],
        [road_wheel(x, axle, radius, colour) for x in order],
        sprocket(*rear, colour),
        sprocket(*front, colour),
        springs,
        links(outline),
    )


def pairs(first, last, count, gap):
    """The axles of `count` two-wheel bogies."""
    return [x + side * gap / 2 for x in spread(first, last, count) for side in (-1, 1)]


def bogies(army, first, last, count, gap, axle, height):
    """The brackets of the bogies of `pairs`."""
    half = gap / 2
    bracket = shape(
        -half,
        -0.5,
        half,
        -0.5,
        half,
        0.6,
        half * 0.45,
        height * 0.55,
        half * 0.4,
        height,
        -half * 0.4,
        height,
        -half * 0.45,
        height * 0.55,
        -half,
        0.6,
    )
    return join(
        at(x, axle, solid(bracket, army.colour, rim=0.5), dot(0, height * 0.4, 0.45))
        for x in spread(first, last, count)
    )


def mudguard(army, course):
    return rod(course, army.colour, 0.7)


def cupola(army, x, y, width=6, height=2.6):
    slits = line(
        shape(x + 0.8, y + height * 0.45, "h", width - 1.6), INK, 0.7, stroke_dasharray="1 0.7", stroke_linecap="butt"
    )
    return army.plate(box(x, y - 0.5, width, height + 0.5, 1), slits, rim=0.6)


def dome(army, x, y, width=6, height=3):
    return army.plate(
        shape(x, y - 0.5, "C", x, y + height * 1.3, x + width, y + height * 1.3, x + width, y - 0.5),
        line(shape(x + width * 0.5, y + height * 0.3, "h", width * 0.3), INK, 0.5),
    )


def hatch(x, y, width, height):
    return seam(box(x, y, width, height, 0.6) + "Z") + dot(x + width - 0.8, y + height / 2, 0.3)


def visor(x, y, width=2.4):
    return line(shape(x, y, "h", width), INK, 0.7)


def louvres(x, y, count, height=3, gap=1.2):
    return seam("M".join(shape(x + index * gap, y, "v", height) for index in range(count)), 0.55)


def gun(army, x, y, length, bore=1.3, brake=False, mantlet=3, turn=0):
    """A barrel in its mantlet."""
    shield = army.plate(shape(-1.5, -mantlet, 0.6, -mantlet, "Q", 3.2, 0, 0.6, mantlet, "L", -1.5, mantlet))
    return at(x, y, barrel(0, 0, length, bore, army.colour, brake=brake), shield if mantlet else "", turn=turn)


def machine_gun(x, y, length=5, turn=0):
    return at(x, y, rod(shape(0, 0, length, 0), IRON, 0.5), rod(shape(0, 0, length * 0.55, 0), GUNMETAL, 1), turn=turn)


def aerial(x, y, height=12):
    return line(shape(x, y, x - height * 0.12, y + height * 0.85), INK, 0.3)


def exhaust(x, y, length=6):
    return rod(shape(x, y, "h", length), RUST, 1.9)


def tools(x, y):
    return rod(shape(x, y, "h", 7), WOOD, 0.5) + flat(
        shape(x + 7, y - 0.8, "h2.2l0.8 0.8l-0.8 0.8h-2.2"), GUNMETAL, 0.3
    )


def bedroll(x, y, length=8):
    straps = seam(shape(x + length * 0.28, y, "v3M", x + length * 0.72, y, "v3"), 0.6)
    return solid(box(x, y, length, 3, 1.4), CANVAS, straps)


def spare_links(x, y, length):
    return flat(box(x, y, length, 2.2), TRACK) + louvres(x + 1.2, y, int(length / 1.2), 2.2)


def headlamp(x, y):
    return rod(shape(x - 3, y, "h1.6"), IRON, 1.8) + flat(shape(x - 1, y - 1.1, "q1.6 1.1 0 2.2"), "#f5e9b8")

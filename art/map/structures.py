"""The parts that settlements and works are put together from. Each stands on a site at a point of the map."""

import math

from kit.palette import darker, lighter
from kit.svg import circle, group, polygon

from .models import DEPTH, rectangle, ring
from .raster import fractal

PLASTER = ["#f0e6cc", "#e8d8b2", "#f3eee0", "#dcc9a6", "#e6cfb4"]
TILES = ["#b4553a", "#a84c36", "#bf6843", "#9c4a38", "#b05c3c"]
SLATES = ["#5d6872", "#6b737a", "#525c68"]
STONE = "#d5ccb6"
BRICK = "#b56e50"
CONCRETE = "#b9b6a8"
COBBLES = "#b8ad94"
CINDERS = "#8b8578"
DIRT = "#ad9a70"
COPPER = "#5f9c88"
IRON = "#3c4044"
TIMBER = "#8d6b44"
KHAKI = "#7b7f55"
SILVER = "#dcdfdc"
ADOBE = "#e8d2a4"
SIGNAL_RED = "#c2412e"


def yard(site, radius, colour, y=0, opacity=0.88):
    """A patch of trodden or paved ground with a soft, uneven rim."""
    seed = site.random.uniform(0, 50)
    for grow in (2, 1.2, 0.4, -0.4, -1.2, -2):
        rim = [(u, v, 1 + 0.12 * fractal(u * 1.6 + seed, v * 1.6, 3)) for u, v in ring(1, 48)]
        points = [(u * (radius * bulge + grow), y + v * (radius * bulge * 0.8 + grow)) for u, v, bulge in rim]
        site.ground += polygon(points, colour, opacity=1 - (1 - opacity) ** (1 / 6))


def house(site, x, y, length=5.0, width=3.4, height=2.3, turn=0, roof=None, wall=None, hip=0.0, scale=1):
    wall, roof = wall or site.random.choice(PLASTER), roof or site.random.choice(TILES)
    model = site.model(x, y, turn, scale)
    model.prism(rectangle(length, width), height, wall, windows=True)
    model.roof(length, width, height, width * 0.55, roof, wall, hip)
    model.prism(rectangle(0.45, 0.45, length * 0.22), 0.8, BRICK, IRON, z=height + width * 0.45)
    return model


def block(site, x, y, length, width, height, wall=STONE, top=CINDERS, turn=0):
    """A flat-roofed building."""
    model = site.model(x, y, turn)
    model.prism(rectangle(length, width), height, wall, wall, windows=True)
    model.panel([(u, v, height) for u, v in rectangle(length - 0.8, width - 0.8)], top)
    return model


def steeple(model, u, v, side, height, spire, roof):
    model.prism(rectangle(side, side, u, v), height, STONE)
    model.prism(rectangle(side, side, u, v), 1.7, STONE, z=height - 1.7, windows=True)
    model.prism(rectangle(side + 0.4, side + 0.4, u, v), spire, roof, z=height, taper=0)


def church(site, x, y, scale=1.0, roof=SLATES[0], twin_towers=False):
    model = site.model(x, y, scale=scale)
    model.prism(rectangle(7, 3.8, 1.5), 3.1, STONE, windows=True)
    model.roof(7, 3.8, 3.1, 2.6, roof, STONE, u=1.5)
    for v in (-1.5, 1.5) if twin_towers else (0,):
        steeple(model, -3, v, 2 if twin_towers else 2.4, 7.6, 4.8, roof)


def domed_hall(site, x, y, scale=1.0, dome=COPPER):
    model = site.model(x, y, 16, scale)
    model.prism(rectangle(14, 4.6), 3.6, "#efe7d2", windows=True)
    model.roof(14, 4.6, 3.6, 1.5, SLATES[0], STONE, hip=2)
    model.prism(ring(2.2, 10), 2.4, "#efe7d2", z=4.6, windows=True)
    model.dome(2.45, 7, dome)
    model.prism(ring(0.45, 6), 2, "#e3bd55", z=9.3, taper=0)
    model.prism(rectangle(4.6, 1.4, 0, 3), 3.5, "#f6f0e0")
    for column in range(-2, 2):
        model.line([(column + 0.5, 3.7, 0.4), (column + 0.5, 3.7, 3)], "#6d6a62", 0.42)
    model.extrude([(2, 3.5), (3.8, 3.5), (2, 4.6)], 5, SLATES[1], STONE)


def hall(site, x, y, length, width=6.0, height=3.0, wall=BRICK, roof=SLATES[1], turn=0):
    """A long shed with a skylight along its ridge."""
    model = site.model(x, y, turn)
    model.prism(rectangle(length, width), height, wall, windows=True)
    model.roof(length, width, height, width * 0.3, roof, wall)
    model.roof(length * 0.7, 1, height + width * 0.3, 0.5, "#a9c4cc", wall)


def sawtooth_hall(site, x, y, teeth, length=9.0, wall=BRICK):
    model = site.model(x, y)
    model.prism(rectangle(length, teeth * 2.6), 3.1, wall, windows=True)
    for tooth in range(teeth):
        v = (tooth - teeth / 2) * 2.6
        model.extrude([(v, 3.1), (v + 2.6, 3.1), (v + 2.2, 4.8)], length, SLATES[1], wall)
        panes = [(-0.45, 2.56, 3.3), (0.45, 2.56, 3.3), (0.45, 2.26, 4.55), (-0.45, 2.26, 4.55)]
        model.panel([(u * length, v + dv, z) for u, dv, z in panes], "#9fc0cb")


def chimney(site, x, y, height, colour=BRICK):
    model = site.model(x, y)
    model.prism(ring(1.05, 8), height, colour, taper=0.68)
    model.prism(ring(0.85, 8), 0.7, darker(colour, 0.45), "#161616", z=height)
    top_x, top_y = model.on_map(0, 0, height + 1)
    puffs = (circle(top_x + 0.9 * i + 0.2, top_y - 0.6 * i**0.6, 0.6 + 0.28 * i, "#efece4", opacity=0.6 - 0.1 * i)
             for i in range(4))  # fmt: skip
    model.parts.append(group(*puffs))


def storage_tank(site, x, y, radius, height, colour=SILVER):
    model = site.model(x, y)
    model.pave(ring(radius + 1.1), darker(DIRT, 0.2), stroke=lighter(DIRT), stroke_width=0.5)
    model.prism(ring(radius, 18), height, colour)
    model.prism(ring(radius, 18), radius * 0.2, colour, darker(colour), z=height, taper=0.15)


def column(site, x, y, height, radius=1.0, colour=SILVER):
    """A refinery's or a furnace's tower, with galleries."""
    model = site.model(x, y)
    for stage in range(3):
        model.prism(ring(radius, 10), height / 3, colour, z=stage * height / 3)
        model.prism(ring(radius + 0.3, 10), 0.2, IRON, CINDERS, z=(stage + 1) * height / 3 - 0.2)
    model.dome(radius, height, colour)


def hangar(site, x, y, length=7.0, width=7.0, colour=KHAKI, turn=0):
    model = site.model(x, y, turn)
    arch = [(math.cos(i * math.pi / 8) * width / 2, math.sin(i * math.pi / 8) * width * 0.52) for i in range(9)]
    model.extrude(arch, length, colour, CONCRETE)
    door = [(-0.3, 0), (0.3, 0), (0.3, 0.32), (-0.3, 0.32)]
    model.panel([(-length / 2, v * width, z * width) for v, z in door], "#23282b")


def tent(site, x, y, colour="#b5ad7e"):
    model = site.model(x, y)
    model.extrude([(-2, 0), (2, 0), (0, 2.7)], 4.6, colour, colour)
    model.panel([(-2.3, -0.7, 0), (-2.3, 0.7, 0), (-2.3, 0, 1.9)], "#33342a")


def crates(site, x, y, count=4):
    model = site.model(x, y)
    for u, v, z in [(0.8, -0.8, 0), (-0.8, -0.8, 0), (0.8, 0.8, 0), (-0.8, 0.8, 0), (0, 0, 1.3)][:count]:
        model.prism(rectangle(1.45, 1.45, u, v), 1.3, site.random.choice(["#b8935a", "#a37f4c", KHAKI]), z=z)


def drums(site, x, y, colour=SIGNAL_RED, columns=3):
    model = site.model(x, y)
    for v in (-0.7, 0.7):
        for step in range(columns):
            model.prism(ring(0.62, 8, (columns / 2 - step) * 1.4, v), 1.5, colour, lighter(colour, 0.15))


def lattice(model, side, height, top=0.2, colour=IRON, u=0, v=0):
    """A braced mast on a square foot."""
    stages = max(2, round(height / 2.6))
    sizes = [(side + (top - side) * stage / stages, height * stage / stages) for stage in range(stages + 1)]
    levels = [[(*corner, z) for corner in rectangle(size, size, u, v)] for size, z in sizes]
    for leg in range(4):
        model.line([level[leg] for level in levels], colour, 0.34)
        model.line([level[leg - stage % 2] for stage, level in enumerate(levels)], colour, 0.2)


def crane(site, x, y, turn=0, height=6.0):
    model = site.model(x, y, turn)
    lattice(model, 2.4, height, 1.2)
    model.prism(rectangle(2.4, 1.7), 1.5, "#d9a53c", z=height)
    model.line([(-1, 0, height + 0.6), (-7, 0, height + 4), (0.8, 0, height + 2.4)], "#2c2c2a", 0.4)
    model.line([(-7, 0, height + 4), (-7, 0, height - 1)], IRON, 0.16)


def pennant(model, u, v, z, height=5.0, colour=SIGNAL_RED):
    model.line([(u, v, z), (u, v, z + height)], IRON, 0.26)
    x, y = model.on_map(u, v, z + height)
    model.parts.append(polygon([(x, y), (x + 3, y + 0.8), (x, y + 1.8)], colour, stroke=IRON, stroke_width=0.12))


def boat(site, x, y, length, hull="#4a3d34", deck="#c9b184", turn=0, guns=False):
    model = site.model(x, y, turn, length / 12)
    plan = [(-6, 0), (-3.5, -1.4), (4.5, -1.4), (6, -0.7), (6, 0.7), (4.5, 1.4), (-3.5, 1.4)]
    model.pave([(u * 1.08, v * 1.4) for u, v in plan], "#dcebe8", opacity=0.4)
    model.prism(plan, 1.1, hull, deck)
    model.prism(rectangle(3.2, 1.7, 1.5), 1.3, CONCRETE if guns else "#f3eee0", z=1.1)
    model.prism(ring(0.5, 8, 2), 1.4, IRON if guns else SIGNAL_RED, "#161616", z=2.4)
    for u in (4.4, -2) if guns else ():
        model.prism(ring(0.8, 8, u), 0.7, CONCRETE, z=1.1)
        model.line([(u, 0, 1.6), (u + math.copysign(2, u), 0, 1.9)], IRON, 0.3)
    model.line([(-0.6, 0, 1.1), (-0.6, 0, 5)], IRON, 0.2)


def parked_aircraft(site, x, y, turn=0, colour="#d7dad2"):
    model = site.model(x, y, turn)
    model.prism([(-1.2, -3.2), (-0.4, -3.2), (0.3, 0), (-0.4, 3.2), (-1.2, 3.2), (-1.4, 0)], 0.1, colour, z=0.6)
    model.prism(rectangle(0.7, 2.4, 2.5), 0.1, colour, z=0.6)
    model.prism([(-2.6, 0), (-1.8, -0.42), (2.9, -0.12), (2.9, 0.12), (-1.8, 0.42)], 0.5, colour, z=0.6)


def heap(site, x, y, radius, colour):
    site.model(x, y).prism(ring(radius, 11), radius * 0.85, colour, taper=0.15)


def on_grid(site, u, v):
    """The map point that lies `u` along and `v` across the site's bearing from its centre."""
    cos, sin = math.cos(math.radians(site.angle)), math.sin(math.radians(site.angle))
    return u * cos - v * sin, (u * sin + v * cos) * DEPTH

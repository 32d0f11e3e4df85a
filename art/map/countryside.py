"""Small things on open land and sea: fields, tufts, stones, trenches and whitecaps."""

import cmath
import math
from random import Random

from kit.svg import circle, ellipse, outline, place, polygon, stroke

from .colours import EARTH, FOAM, SHADOW
from .hexes import beyond_cell, scatter
from .raster import noise
from .trees import tree

# Crops have the colours of sand and snow, so that the fields all but vanish on those grounds.
CROPS = [("#dcc890", 0.28), ("#d3c49c", 0.18), ("#e8e6d2", 0.2), ("#c9bb98", 0.22), ("#6f7a58", 0.08)]
FIELD_BEARINGS = {0: -24, 2: 62, 3: 20, 5: -50}  # by land variant


def _spots(random, count, spacing=6, margin=4):
    return scatter(random, spacing, lambda x, y: beyond_cell(x, y) < -margin, tries=120)[:count]


def _tufts(random, count):
    blades = "".join(f"M{x:.1f} {y:.1f}m-.7 -.8l.4 .8m.3 0v-1.1m.3 1.1l.4 -.8" for x, y in _spots(random, count, 4))
    return stroke(blades, "#3d4a22", 0.22, opacity=0.3)


def _stones(random, count):
    def stone(x, y, size):
        body = polygon([(-1, 0.4), (-0.6, -0.5), (0.3, -0.7), (1, 0.1), (0.5, 0.6)], "#7d7a6a")
        top = polygon([(-0.95, 0.3), (-0.6, -0.5), (0.3, -0.7), (0.2, 0)], "#c2bca4")
        return place(ellipse(0.4, 0.5, 1.1, 0.5, SHADOW, opacity=0.25), body, top, x=x, y=y, scale=size)

    return "".join(stone(x, y, random.uniform(0.4, 0.75)) for x, y in _spots(random, count, 3))


def _hedge(random, start, end, count):
    shares = sorted((random.random() for _ in range(count)), reverse=end[1] < start[1])
    spots = [(start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t) for t in shares]
    return "".join(tree("broadleaf", x, y, random.uniform(0.26, 0.46), random) for x, y in spots)


def _parcels(random, x, y, width, height):
    """Splits a rectangle into strips of about a field's size."""
    if width * height < random.uniform(45, 130):
        return [(x, y, width, height)]
    cut = random.uniform(0.35, 0.65)
    if width > height * random.uniform(0.8, 2):
        parts = (x, y, width * cut, height), (x + width * cut, y, width * (1 - cut), height)
    else:
        parts = (x, y, width, height * cut), (x, y + height * cut, width, height * (1 - cut))
    return [parcel for part in parts for parcel in _parcels(random, *part)]


def _farmland(random, degrees, hedged):
    """A faint patchwork with furrows and perhaps a hedge, gently bent out of true."""
    turn, bend = cmath.rect(1, math.radians(degrees)), random.uniform(0, 50)

    def on_map(u, v):
        point = complex(u + 2 * noise(u / 22 + bend, v / 22), v + 2 * noise(u / 22, v / 22 + bend)) * turn
        return point.real, point.imag * 0.8

    fields = hedges = ""
    parcels = _parcels(random, -26, -26, 52, 52)
    for u, v, width, height in random.sample(parcels, len(parcels)):
        u, v, width, height = u + 0.2, v + 0.2, width - 0.4, height - 0.4
        corners = [on_map(u + a * width, v + b * height) for a, b in ((0, 0), (1, 0), (1, 1), (0, 1))]
        if any(beyond_cell(x, y) > 1 or abs(x) > 20.5 or abs(y) > 22.5 for x, y in corners):
            continue
        colour, opacity = random.choice(CROPS)
        rows = [v + row for row in range(1, round(height))]
        furrows = "".join(outline([on_map(u + 0.5, row), on_map(u + width - 0.5, row)], False) for row in rows)
        fields += polygon(corners, colour, fill_opacity=opacity)
        fields += stroke(furrows, "#e4ddc2", 0.3, opacity=random.choice((0, 0.14, 0.24)))
        if hedged and not hedges and all(beyond_cell(*corner) < -1.5 for corner in corners[2:]):
            hedges += _hedge(random, *corners[2:], 5)
    return fields + hedges


def land(variant):
    """Six kinds of open land. The second is the barest, since it fills most of a desert."""
    random = Random(variant + 20)
    if variant in FIELD_BEARINGS:
        return _farmland(random, FIELD_BEARINGS[variant], hedged=variant % 3 == 0) + _tufts(random, 3)
    return _tufts(random, 3 if variant == 1 else 8) + _stones(random, 0 if variant == 1 else 4)


def trench(variant):
    """Two zigzag lines behind wire, with a sap between them."""
    random = Random(variant)
    lines = [
        [(x, y + (1 if step % 2 else -1) + random.uniform(-0.5, 0.5) + x * x / 110) for step, x in enumerate(xs)]
        for y, xs in ((-4, range(-16, 17, 3)), (7, range(-12, 13, 3)))
    ]
    sap = [lines[0][3 + variant], (variant * 2 - 7, 2), lines[1][2 + variant]]
    digging = "".join(outline(line, False) for line in (*lines, sap))
    posts = [(x, -11.5 + x * x / 90) for x in range(-12, 13, 3)]
    crosses = "".join(f"M{x - 0.7} {y - 0.9:.1f}l1.4 1.8m0 -1.8l-1.4 1.8" for x, y in posts)
    craters = "".join(
        circle(x, y, 1.7, EARTH, opacity=0.45) + circle(x - 0.15, y - 0.15, 0.9, SHADOW, opacity=0.45)
        for x, y in _spots(random, 4, 9)
    )
    works = (
        stroke(digging, EARTH, 9, opacity=0.16)
        + stroke(digging, EARTH, 5.5, opacity=0.22)
        + place(stroke(digging, SHADOW, 3.2, opacity=0.3), x=0.4, y=0.5)
        + stroke(digging, "#b3a075", 2.9)
        + stroke(digging, "#8f7a50", 2.3, stroke_dasharray=".25 .8", stroke_linecap="butt")
        + stroke(digging, "#4a3b28", 1.05)
        + stroke(outline(posts, False), "#3a3a36", 0.2)
        + stroke(crosses, "#3a3128", 0.32)
    )
    return craters + place(works, rotate=(-14, 10, 24, -28)[variant])


def whitecaps(variant):
    random = Random(variant + 40)
    crests = ""
    for x, y in _spots(random, 4, 8, 9):
        wave = outline([(x - 3 + i / 2, y - 0.7 * abs(math.sin(i * math.pi / 6 + 1.57))) for i in range(13)], False)
        crests += place(stroke(wave, SHADOW, 0.6, opacity=0.12), y=0.5) + stroke(wave, FOAM, 0.35, opacity=0.45)
    return crests

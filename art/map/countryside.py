"""Small things on open land and sea. Fields and swells are translucent, to suit green, sand and snow alike."""

import math
from random import Random

from kit.svg import circle, ellipse, group, outline, path, place, polygon, stroke

from .colours import EARTH, FOAM, SHADOW
from .hexes import beyond_cell, scatter
from .trees import tree

CROPS = [("#e3c765", 0.3), ("#6b5230", 0.2), ("#dfe09a", 0.24), ("#47682c", 0.2), ("#c9a24e", 0.26)]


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
    return "".join(tree("broadleaf", x, y, random.uniform(0.3, 0.55), random) for x, y in spots)


def _fields(random, angle, parcels):
    """Parcels are (x, y, width, height) before they are turned by `angle`."""
    drawing = ""
    for (x, y, width, height), (colour, opacity) in zip(parcels, random.sample(CROPS, len(parcels))):
        corners = [(x, y), (x + width, y), (x + width, y + height), (x, y + height)]
        corners = [(cx + random.uniform(-0.5, 0.5), cy + random.uniform(-0.5, 0.5)) for cx, cy in corners]
        furrows = "".join(f"M{x + 0.6} {y + row * 1.1:.1f}h{width - 1.2}" for row in range(1, round(height / 1.1)))
        drawing += polygon(corners, colour, fill_opacity=opacity) + stroke(furrows, SHADOW, 0.3, opacity=0.09)
        drawing += path(outline(corners), stroke="#3d4a22", stroke_width=0.3, opacity=0.16)
    return group(drawing, transform=f"scale(1 .78) rotate({angle})")


def land(variant):
    """Six kinds of open land. The second is the barest, since it fills most of a desert."""
    random = Random(variant + 20)
    if variant == 0:
        fields = _fields(random, -24, [(-13, -11, 12, 8), (0, -13, 9, 10), (-10, -2, 15, 7)])
        return fields + _hedge(random, (-6, 7.5), (6, 3), 6) + _tufts(random, 3)
    if variant == 2:
        bushes = "".join(tree("broadleaf", x, y, size, random) for x, y, size in ((7, -8, 0.7), (9.4, -6.6, 0.45)))
        return _tufts(random, 7) + bushes
    if variant == 3:
        return _tufts(random, 4) + _fields(random, 28, [(-4, 1, 14, 6), (-7, 8, 13, 7)])
    if variant == 5:
        return _tufts(random, 6) + _hedge(random, (-12, 2), (-4, 8), 5)
    return _tufts(random, 3 if variant == 1 else 8) + _stones(random, 0 if variant == 1 else 4)


def trench(variant):
    """Two zigzag lines behind wire, with a sap between them."""
    random = Random(variant)
    lines = [
        [(x, y + (1.5 if step % 2 else -1.5) + random.uniform(-0.5, 0.5) + x * x / 110) for step, x in enumerate(xs)]
        for y, xs in ((-4, range(-16, 17, 4)), (8, range(-10, 11, 4)))
    ]
    digging = "".join(outline(line, False) for line in (*lines, [lines[0][3 + variant], (variant, 2), lines[1][3]]))
    posts = [(x, -11.5 + x * x / 90) for x in range(-12, 13, 3)]
    crosses = "".join(f"M{x - 0.7} {y - 0.9:.1f}l1.4 1.8m0 -1.8l-1.4 1.8" for x, y in posts)
    craters = "".join(
        circle(x, y, 1.7, EARTH, opacity=0.45) + circle(x - 0.15, y - 0.15, 0.9, SHADOW, opacity=0.45)
        for x, y in _spots(random, 4, 9)
    )
    works = (
        stroke(digging, EARTH, 6, opacity=0.3)
        + place(stroke(digging, SHADOW, 3.2, opacity=0.3), x=0.4, y=0.5)
        + stroke(digging, "#b9a375", 3.1)
        + stroke(digging, "#8f7a50", 2.3, stroke_dasharray=".25 .8", stroke_linecap="butt")
        + stroke(digging, "#33281c", 1.3)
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

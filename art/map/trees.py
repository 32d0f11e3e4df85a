"""Trees, about two units in radius, with the middle of the crown at the origin. A sheet that plants any has DEFS."""

import math
from random import Random

from kit.palette import darker, lighter, mix
from kit.svg import circle, element, ellipse, group, path, place, polygon, stroke

from .colours import SHADOW

LEAVES = ["#4b6b36", "#56763a", "#416234", "#64803c", "#72803c"]
NEEDLES = ["#31533a", "#3a5d3c", "#2c4a38"]
FRONDS = ["#4f7a38", "#64863b", "#456e3a"]
SHADE = ellipse(0.6, 1.1, 2.2, 1.7, SHADOW, fill_opacity=0.3)


def _broadleaf(colour, random):
    turn = random.uniform(0, math.tau)
    lobes = [
        (math.cos(turn + i * 1.05) * 1.2, math.sin(turn + i * 1.05) * 0.95, random.uniform(0.7, 1.15))
        for i in range(6)
    ]
    sunny = mix(colour, "#cdd577", 0.3)
    return (
        "".join(circle(x, y, size, darker(colour, 0.36)) for x, y, size in lobes)
        + "".join(circle(x * 0.8 - 0.25, y * 0.8 - 0.32, size * 0.88, colour) for x, y, size in lobes)
        + "".join(circle(x * 0.7 - 0.4, y * 0.7 - 0.5, size * 0.52, sunny) for x, y, size in lobes if x + y < 0.2)
    )


def _conifer(colour):
    tiers = ""
    for top, bottom, half in ((-1.0, 1.9, 1.85), (-2.1, 0.6, 1.45), (-3.2, -0.8, 0.98)):
        tiers += polygon([(0, top), (half, bottom), (0, bottom + 0.45), (-half, bottom)], darker(colour, 0.38))
        tiers += polygon([(0, top), (0.15, bottom + 0.2), (-half, bottom - 0.1)], mix(colour, "#a9c072", 0.24))
    return stroke("M0 1V2.6", "#3d3022", 0.4) + tiers


def _palm(colour, random):
    lean = random.uniform(-0.7, 0.7)
    fronds = ""
    for degrees in (20, 65, 115, 160, -20, -65, -160, -115):
        angle = math.radians(degrees + random.uniform(-12, 12))
        x, y = math.cos(angle) * 2.7, math.sin(angle) * 1.8 + 0.5
        tone = lighter(colour, 0.2) if x + y < 0 else darker(colour, 0.22 if y > 0.6 else 0)
        leaf = f"M0 0Q{x * 0.6:.2f} {y * 0.5 - 1.4:.2f} {x:.2f} {y:.2f}Q{x * 0.35:.2f} {y * 0.5 + 0.2:.2f} 0 0"
        fronds += path(leaf, tone, stroke=darker(colour, 0.5), stroke_width=0.14)
    trunk = stroke(f"M{lean:.2f} 2.9Q{lean:.2f} 1 0 -.7", "#6a5030", 0.5)
    return ellipse(1, 2.7, 2, 0.9, SHADOW, fill_opacity=0.3) + trunk + place(fronds, y=-0.8)


def _species():
    random = Random(4)
    return {
        "broadleaf": [SHADE + _broadleaf(colour, random) for colour in LEAVES[:4] * 2 + LEAVES[4:]],
        "conifer": [SHADE + _conifer(colour) for colour in NEEDLES],
        "palm": [_palm(colour, random) for colour in FRONDS * 2],
    }


SPECIES = _species()
DEFS = "".join(group(tree, id=f"{name}{i}") for name, trees in SPECIES.items() for i, tree in enumerate(trees))


def tree(species, x, y, size, random):
    return place(element("use", href=f"#{species}{random.randrange(len(SPECIES[species]))}"), x=x, y=y, scale=size)

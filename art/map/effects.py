"""The smoke of a wrecked building, and the explosion. Both are clouds of puffs, ruffled by one filter."""

import math
from random import Random

from kit.palette import mix
from kit.picture import sheet
from kit.svg import circle, element, ellipse, group, radial_gradient, stroke

from .raster import ramp

SMOKE_FRAMES, EXPLOSION_FRAMES = 16, 40
HEAT = ["#3a3632", "#5e2f1e", "#c2441c", "#f28a24", "#ffd158", "#fffbe0"]  # from soot to white heat
SHADES = 21


def _glow(name, colour, core):
    stops = [(0, mix(colour, "#fff0d0", 0.22), 1), (core, colour, 0.92), (1, mix(colour, "#1a1210", 0.25), 0)]
    return radial_gradient(name, stops, fx=0.38, fy=0.34)


def _heat_colour(heat):
    step = min(int(heat * (len(HEAT) - 1)), len(HEAT) - 2)
    return mix(HEAT[step], HEAT[step + 1], heat * (len(HEAT) - 1) - step)


def _defs():
    ruffle = element(
        "filter",
        element("feTurbulence", type="fractalNoise", baseFrequency=0.2, numOctaves=2, seed=3),
        element("feDisplacementMap", in_="SourceGraphic", scale=5, xChannelSelector="R", yChannelSelector="G"),
        id="ruffle",
        color_interpolation_filters="sRGB",
    )
    heats = "".join(_glow(f"heat{shade}", _heat_colour(shade / (SHADES - 1)), 0.6) for shade in range(SHADES))
    return ruffle + heats + _glow("ash", "#6a665f", 0.45) + _glow("flash", "#ffd98a", 0.15)


def _puff(x, y, radius, heat, opacity):
    shade = round(max(0, min(1, heat)) * (SHADES - 1))
    return circle(x, y, radius, f"url(#heat{shade})", opacity=opacity)


def _smoke(time):
    """Every puff rises once in a loop, so the last frame leads into the first. The fire burns at y = 50."""
    random = Random(2)
    puffs = [((time + index / 22) % 1, random.uniform(-1, 1), random.uniform(0.8, 1.2)) for index in range(22)]
    column = ""
    for age, drift, size in sorted(puffs, reverse=True):
        x, y, radius = 16 + 5 * age**2 + drift * (1.5 + 3 * age), 49 - 39 * age, (3.2 + 6 * age) * size
        opacity = ramp(0, 0.06, age) * ramp(1, 0.35, age)
        column += _puff(x, y, radius, 0, opacity * 0.85) + circle(x, y, radius, "url(#ash)", opacity=opacity * age)
    flames = ""
    for index in range(10):
        age = (time * 2 + index / 10) % 1
        x = 16 + random.uniform(-4.5, 4.5) * (1 - age * 0.7)
        flames += _puff(x, 51 - 10 * age, 3.3 - 2 * age, 0.95 - 0.6 * age, ramp(0, 0.1, age) * ramp(1, 0.7, age))
    return ellipse(16, 51, 10, 6, "url(#heat11)", opacity=0.35) + group(column, flames, filter="url(#ruffle)")


def _sparks(time, random):
    sparks = ""
    for _ in range(16):
        angle, reach = random.uniform(0, math.tau), random.uniform(17, 29)
        ages = (min(1, max(0, time - lag) / 0.45) for lag in (0, 0.035))
        head, tail = ((reach * (1 - (1 - age) ** 2), 5 * age * age) for age in ages)
        ends = (f"{math.cos(angle) * far:.1f} {math.sin(angle) * far * 0.8 + fall:.1f}" for far, fall in (head, tail))
        sparks += stroke("M" + "L".join(ends), "#ffdf8a", 0.6, opacity=ramp(0.45, 0.2, time))
    return sparks


def _explosion(time):
    """A flash and a shock ring, then a fireball that cools from the outside into rising smoke."""
    random = Random(5)
    swell = 1 - math.exp(-time * 9)
    cloud = ""
    for index in range(34):
        outward, angle = 1 - index / 34, index * 2.4
        far = 15 * outward**0.6 * swell * random.uniform(0.75, 1.1) * (1 + 0.2 * time)
        x, y = math.cos(angle) * far, math.sin(angle) * far * 0.8 - 9 * time**1.5
        heat = 1.2 - 0.4 * outward - time * random.uniform(1.7, 2.9)
        cloud += _puff(x, y, random.uniform(5, 8) * (0.35 + 0.65 * swell + 0.2 * time), heat, ramp(1.02, 0.35, time))
    wave = 30 * min(1, time / 0.25) ** 0.6
    return (
        circle(0, 0, 14 + 17 * swell, "url(#flash)", opacity=0.8 * ramp(0.28, 0, time))
        + ellipse(0, 2, wave, wave * 0.66, stroke="#fff1cf", stroke_width=1.4, opacity=0.6 * ramp(0.25, 0.05, time))
        + group(cloud, filter="url(#ruffle)", opacity=ramp(1.05, 0.5, time))
        + _sparks(time, random)
    )


def pictures():
    smoke = [_smoke(frame / SMOKE_FRAMES) for frame in range(SMOKE_FRAMES)]
    yield sheet("assets/sprite/smoke_sprite2.png", smoke, 8, (35, 70), defs=_defs())
    blast = [_explosion((frame + 1) / EXPLOSION_FRAMES) for frame in range(EXPLOSION_FRAMES)]
    yield sheet("assets/sprite/explosion2.png", blast, 8, (64, 64), (-32, -32, 64, 64), defs=_defs())

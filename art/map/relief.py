"""Hills and mountains: height fields, shaded and seen at a slant. Their feet are translucent, to suit any ground."""

import math

from .colours import SHADOW, SUNLIGHT
from .hexes import TILE, beyond_cell
from .raster import CLEAR, blend, image, noise, over, ramp, rgb, samples

DENSITY = 4
LIGHT = (-0.68, -0.3, 0.67)
CONTOUR_STEP = 1.6
SUN_SLOPE = 0.75  # the height that a ray of light loses over one unit

# Summits as (x, y, radius, height).
HILLS = [
    [(-5, -9, 15, 5.6), (5, 2, 17, 6), (-3, 13, 13, 3.8), (-13, 3, 9, 3)],
    [(5, -11, 13, 4.4), (-5, 0, 17, 6.4), (6, 11, 15, 4.8)],
    [(0, 5, 21, 7), (-6, -9, 14, 4.4), (12, -7, 9, 3.4)],
    [(-6, 9, 15, 5.4), (1, -6, 19, 6), (11, 8, 10, 3.8)],
]
MOUNTAINS = [
    [(-2, -1, 19, 21), (10, 7, 12, 12), (-11, 10, 11, 10), (2, 14, 9, 6)],
    [(5, -2, 17, 19), (-9, 3, 13, 15), (3, 12, 13, 10)],
    [(-7, -4, 14, 16), (3, 6, 18, 20), (12, -5, 9, 10), (-12, 11, 9, 7)],
    [(0, -5, 16, 17), (-8, 8, 14, 14), (10, 8, 12, 14)],
]
_SHADOW, _SUNLIGHT, _HEATH = rgb(SHADOW), rgb(SUNLIGHT), rgb("#a8935a")
_CONTOUR = rgb("#5a4424")
_ROCK_SHADED, _ROCK_LIT = rgb("#4e4e52"), rgb("#cbbb96")
_SNOW_SHADED, _SNOW_LIT = rgb("#8d9db3"), rgb("#fffdf4")


def _margin(x, y):
    """1 within the tile, falling to 0 at its rim."""
    return ramp(20.9, 15, abs(x)) * ramp(22.8, 17, abs(y))


def _along_ridge(x, y):
    """A distance that draws hills out from south-west to north-east, across the light."""
    return math.hypot((x * 0.9 - y * 0.43) * 0.88, (x * 0.43 + y * 0.9) * 1.5)


def _hill_height(summits, seed, x, y):
    u, v = x + 2.4 * noise(x / 9 + seed, y / 9), y + 2.4 * noise(x / 9, y / 9 + seed)
    domes = (top * ramp(1.15, -0.12, _along_ridge(u - cx, v - cy) / size) for cx, cy, size, top in summits)
    height = sum(dome**3 for dome in domes) ** (1 / 3)
    folds = abs(noise(u / 8 + seed, v / 8 + 9)) * 0.24 + abs(noise(u / 3.4, v / 3.4 + seed)) * 0.08
    grain = 0.05 * noise(x / 0.9, y / 0.9) * ramp(0, 1, height)
    return (height * (0.95 + folds) + grain) * _margin(x, y) * ramp(1.5, -6, beyond_cell(x, y))


def _mountain_height(summits, seed, x, y):
    u, v = x + 1.5 * noise(x / 6 + seed, y / 6), y + 1.5 * noise(x / 6, y / 6 + seed)
    height = 0
    for index, (cx, cy, size, top) in enumerate(summits):
        distance = math.hypot(u - cx, (v - cy) * 1.1) / (size * 1.12)
        if distance < 1:
            angle = math.atan2(v - cy, u - cx)
            gullies = abs(noise(math.cos(angle) * 1.25 + seed + index * 5, math.sin(angle) * 1.25 + index))
            height = max(height, top * max(0, 1 - distance * (1 + 0.55 * gullies)) ** 1.4)
    crags = abs(noise(u / 4.5 + seed, v / 4.5)) * 1.5 + abs(noise(x / 1.9, y / 1.9 + seed)) * 0.55
    return (height + (0.7 - crags) * ramp(0, 7, height)) * _margin(x, y)


def _shading(below, light, strength):
    """Darkens or brightens whatever ground lies underneath."""
    change = (light - LIGHT[2]) * strength
    return over(below, _SUNLIGHT, min(0.6, change * 1.5)) if change > 0 else over(below, _SHADOW, min(0.6, -change))


def _hill_colour(x, y, height, light):
    contour = ramp(0.12, 0.03, abs(height % CONTOUR_STEP - CONTOUR_STEP / 2))
    heath = over((*_HEATH, 0.45 * ramp(0.3, 5, height)), _CONTOUR, 0.26 * contour)
    return _shading(heath, light, 0.9)


def _mountain_colour(x, y, height, light):
    rough = noise(x / 1.6, y / 1.6)
    lit = ramp(-0.1, 1.05, light)
    rock = blend(_ROCK_SHADED, _ROCK_LIT, lit + 0.05 * rough)
    rock = blend(rock, blend(_SNOW_SHADED, _SNOW_LIT, ramp(0.1, 0.8, light)), ramp(12.8, 14, height + 2.2 * rough))
    foot = _shading((*_HEATH, 0.3 * ramp(0, 2, height)), light, 0.62)
    return over(foot, rock, ramp(0.8, 6.5, height + rough * ramp(0, 2, height)))


def _lighting(heights):
    """How much sun each point gets, with the shadows that the ground to its left casts."""
    for row, line in enumerate(heights):
        above, below = heights[max(row - 1, 0)], heights[min(row + 1, len(heights) - 1)]
        lights, ray = [], 0
        for column, height in enumerate(line):
            dx = (line[min(column + 1, len(line) - 1)] - line[max(column - 1, 0)]) * DENSITY / 2
            dy = (below[column] - above[column]) * DENSITY / 2
            light = (LIGHT[2] - dx * LIGHT[0] - dy * LIGHT[1]) / math.sqrt(1 + dx * dx + dy * dy)
            ray = max(height, ray - SUN_SLOPE / DENSITY)
            lights.append(light - 0.22 * ramp(0, 1.5, ray - height) * ramp(0, 10, len(line) - 2 - column))
        yield lights


def _slanted_view(height_at, colour_at, lift):
    """Paints each column from the front to the back, raising every point by `lift` times its height."""
    points = samples(TILE, DENSITY)
    heights = [[height_at(x, y) for x, y in row] for row in points]
    lights = list(_lighting(heights))
    pixels = [[CLEAR] * len(row) for row in points]
    for column in range(len(points[0])):
        horizon = len(points)
        for row in reversed(range(len(points))):
            top = max(0, round(row - heights[row][column] * lift * DENSITY))
            if top < horizon:
                colour = colour_at(*points[row][column], heights[row][column], lights[row][column])
                for covered in range(top, horizon):
                    pixels[covered][column] = colour
                horizon = top
    return image(TILE, pixels)


def hill(variant):
    return _slanted_view(lambda x, y: _hill_height(HILLS[variant], variant * 11.3, x, y), _hill_colour, 0.5)


def mountain(variant):
    return _slanted_view(lambda x, y: _mountain_height(MOUNTAINS[variant], variant * 7.7, x, y), _mountain_colour, 0.85)

"""Large soft pictures that are laid across many cells, so that no two cells look alike."""

import math

from kit.picture import Picture

from .colours import DEEP_SEA
from .raster import fractal, paint, ramp, rgb

SIZE = 256
DEEP_WATER_SIZE = (120, 104)


def _mottling(name, dark, light, patch, strength, seed):
    """Dark and light patches that fade out towards the rim, since the copies on the map overlap."""
    dark, light = rgb(dark), rgb(light)

    def shade(x, y):
        fade = ramp(128, 60, abs(x - 128)) * ramp(128, 50, abs(y - 128))
        value = fractal(x / patch + seed, y / patch * 1.35 + seed, 5, 0.62)
        return (*(light if value > 0 else dark), fade * min(1, abs(value) * strength))

    return Picture(f"assets/map/{name}.png", SIZE, SIZE, paint((0, 0, SIZE, SIZE), 1.25, shade))


def _deep_water():
    """A decoration for every sea cell that touches no land: together they deepen the sea away from the shore."""
    width, height = DEEP_WATER_SIZE
    colour = rgb(DEEP_SEA)

    def shade(x, y):
        distance = math.hypot(x / width - 0.5, y / height - 0.5) * 2
        return (*colour, 0.3 * ramp(1, 0, distance))

    return Picture("assets/map/deep_water.png", width, height, paint((0, 0, width, height), 1, shade))


def pictures():
    yield _mottling("dirt", "#39452a", "#e2d7a0", 52, 0.75, 3.3)
    yield _mottling("dirt2", "#101c1c", "#fff4d4", 70, 0.75, 21.7)
    yield _deep_water()

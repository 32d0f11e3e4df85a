"""Large soft pictures that are laid across many cells, so that no two cells look alike."""

import math

from kit.picture import Picture

from .colours import DEEP_SEA
from .raster import fractal, paint, ramp, rgb

SIZE = 256
DEEP_WATER_SIZE = (120, 104)


def _rim_fade(x, y):
    """The copies of a texture overlap on the map, so each fades out towards its rim."""
    return ramp(128, 60, abs(x - 128)) * ramp(128, 50, abs(y - 128))


def _texture(name, dark, light, brightness):
    """`brightness(x, y)` runs from -1, opaque `dark`, to 1, opaque `light`."""
    dark, light = rgb(dark), rgb(light)

    def shade(x, y):
        value = brightness(x, y)
        return (*(light if value > 0 else dark), _rim_fade(x, y) * min(1, abs(value)))

    return Picture(f"assets/map/{name}.png", SIZE, SIZE, paint((0, 0, SIZE, SIZE), 1.5, shade))


def _rolling_ground(x, y):
    """Patches of richer and poorer soil, on swells that catch the light."""

    def height(x, y):
        return fractal(x / 34 + 8.1, y / 24, 4, 0.42)

    return 0.55 * fractal(x / 52 + 3.3, y / 40 + 3.3, 5, 0.62) + 4.4 * (height(x + 0.7, y + 0.6) - height(x, y))


def _cloud_shadows(x, y):
    return 0.7 * fractal(x / 70 + 21.7, y / 52 + 21.7, 5, 0.6)


def _deep_water():
    """A decoration for every sea cell that touches no land: together they deepen the sea away from the shore."""
    width, height = DEEP_WATER_SIZE
    colour = rgb(DEEP_SEA)

    def shade(x, y):
        distance = math.hypot(x / width - 0.5, y / height - 0.5) * 2
        return (*colour, 0.3 * ramp(1, 0, distance))

    return Picture("assets/map/deep_water.png", width, height, paint((0, 0, width, height), 1, shade))


def pictures():
    yield _texture("dirt", "#333f26", "#e6dca4", _rolling_ground)
    yield _texture("dirt2", "#101c1c", "#fff4d4", _cloud_shadows)
    yield _deep_water()

"""The grain of open ground and of the sea. It is too fine to be seen repeating; the large patches are in textures."""

from .colours import GROUNDS, SEA, WASH, WASH_OPACITY
from .hexes import TILE, beyond_cell
from .raster import cell_noise, over, paint, ramp, rgb

OVERLAP = 0.6  # by which a base tile reaches under its neighbours
GRID_OPACITY = 0.03
GRAIN = {"land": 0.034, "gras": 0.038, "desert": 0.02, "ice": 0.013, "tundra": 0.048, "beach": 0.018}


def under_wash(colour):
    """The colour that looks like `colour` through the nation tile."""
    return [(seen - wash * WASH_OPACITY) / (1 - WASH_OPACITY) for seen, wash in zip(rgb(colour), rgb(WASH))]


def _surface(colour, brightness, **attributes):
    red, green, blue = under_wash(colour)

    def shade(x, y):
        light = brightness(x, y)
        return red + light, green + light * 0.95, blue + light * 0.75, ramp(OVERLAP + 0.3, OVERLAP, beyond_cell(x, y))

    return paint(TILE, 4, shade, **attributes)


def ground(kind, **attributes):
    def brightness(x, y):
        return GRAIN[kind] * (0.4 * cell_noise(x, y, 13) + 0.8 * cell_noise(x, y, 29) + cell_noise(x, y, 60))

    return _surface(GROUNDS[kind], brightness, **attributes)


def sea():
    def brightness(x, y):
        swell = cell_noise(x, y * 3, 9) + 0.7 * cell_noise(x, y * 3, 19)
        return 0.014 * swell + 0.045 * ramp(0.55, 1.1, swell)

    return _surface(SEA, brightness)


def nation_wash():
    """Stops just short of the cell's edges and darkens them a little, which draws the grid."""
    colour = rgb(WASH)

    def shade(x, y):
        outside = beyond_cell(x, y)
        wash = (*colour, WASH_OPACITY * ramp(0.45, -0.55, outside))
        return over(wash, (0, 0, 0), GRID_OPACITY * ramp(0.6, 0.1, abs(outside)))

    return paint(TILE, 4, shade)

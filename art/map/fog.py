"""The fog of war: a dusk that leaves the terrain readable, and deepens at the map's rim into the night that the
battle screen shows beyond it."""

import math

from kit.picture import sheet

from .colours import FOG
from .hexes import SLOTS, beyond_cell
from .raster import fractal, paint, ramp, rgb, share_of

OPACITY = 0.46
INNER, RIM, OUTER = (-25, -24, 50, 48), (-26, -24, 52, 48), (-31.25, -30, 62.5, 60)  # as drawn on the map
OUTER_FRAME = 8


def _left(x, y):
    return ramp(13, -1, x)


def _top(x, y):
    return ramp(9, -11, y)


def _bottom(x, y):
    return ramp(-9, 11, y)


def _right(x, y):
    return ramp(2, 20, x)


def _right_of_odd_row(x, y):
    return _right(x + 20, y)


# The sides towards which the frames of the rim deepen into the night.
RIM_FRAMES = {
    4: [_left],
    5: [_right],
    6: [_bottom],
    7: [_top],
    9: [_left, _bottom],
    11: [_right, _top],
    12: [_right, _bottom],
    13: [_right_of_odd_row],
    14: [_left, _top],
}


def _weight(x, y):
    return ramp(5, -7, beyond_cell(x, y)) * ramp(24, 19, abs(y)) * ramp(25, 21, abs(x))


def _share(x, y):
    own = _weight(x, y)
    return own and own / (own + sum(_weight(x - cx, y - cy) for cx, cy in SLOTS.values()))


def _inner(frame):
    def shade(x, y):
        clouds = fractal(x / 17 + frame * 5, y / 11, 2) * ramp(22, 4, math.hypot(x, y))
        return (*rgb(FOG), share_of(OPACITY + 0.03 * clouds, _share(x, y)))

    return paint(INNER, 2, shade)


def _rim(sides):
    def shade(x, y):
        light = math.prod(1 - side(x, y) for side in sides)
        opacity = share_of(1 - (1 - OPACITY) * light, _share(x, y))
        within_frame = ramp(25.5, 24, abs(x)) * ramp(23.6, 22.6, abs(y))
        return (*rgb(FOG), max(opacity, ramp(0.04, 0, light)) * within_frame)

    return paint(RIM, 2, shade)


def _outer():
    return paint(OUTER, 1, lambda x, y: (*rgb(FOG), ramp(31, 19, abs(x)) * ramp(29.5, 12, abs(y))))


def pictures():
    def stretched(drawing, box):
        view = " ".join(map(str, box))
        return f'<svg width="54" height="58" viewBox="{view}" preserveAspectRatio="none">{drawing}</svg>'

    frames = {frame: stretched(_inner(frame), INNER) for frame in (1, 2, 3)}
    frames |= {frame: stretched(_rim(sides), RIM) for frame, sides in RIM_FRAMES.items()}
    frames[OUTER_FRAME] = stretched(_outer(), OUTER)
    yield sheet("assets/sprite/map_fog_tile.png", [frames.get(frame) for frame in range(1, 21)], 10, (54, 58))

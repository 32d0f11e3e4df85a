"""Painting pixel by pixel, for what shapes cannot give: relief, soft joins and grain. Colours are floats, 0 to 1."""

import base64
import math
import struct
import zlib
from random import Random

from kit.svg import element

from .hexes import STEP_X, STEP_Y

CLEAR = (0, 0, 0, 0)

_random = Random(1)
_ANGLES = [_random.uniform(0, math.tau) for _ in range(4096)]
_GRADIENTS = [(math.cos(angle) * 1.5, math.sin(angle) * 1.5) for angle in _ANGLES]


def rgb(colour):
    return tuple(int(colour[i : i + 2], 16) / 255 for i in (1, 3, 5))


def blend(first, second, share):
    return tuple(a + (b - a) * share for a, b in zip(first, second))


def over(below, colour, opacity):
    """The pixel `below` with `colour` painted over it."""
    total = opacity + below[3] * (1 - opacity)
    return (*blend(below[:3], colour, opacity / total), total) if total > 0 else (*colour, 0)


def ramp(start, end, value):
    """Eases from 0 at `start` to 1 at `end`; either may be the greater."""
    t = (value - start) / (end - start)
    return 0.0 if t <= 0 else 1.0 if t >= 1 else t * t * (3 - 2 * t)


def share_of(opacity, share):
    """The opacity for one of several overlapping pictures whose shares add up to 1, so that they leave no seam."""
    return 1 - (1 - opacity) ** share if share > 0 else 0.0


def noise(x, y, period=64):
    """Gradient noise, about -1 to 1, with features one unit across."""
    column, row = math.floor(x), math.floor(y)
    x, y = x - column, y - row
    left, right, top, bottom = column % period, (column + 1) % period, row % period * 64, (row + 1) % period * 64
    (ax, ay), (bx, by) = _GRADIENTS[top + left], _GRADIENTS[top + right]
    (cx, cy), (dx, dy) = _GRADIENTS[bottom + left], _GRADIENTS[bottom + right]
    u, v = x * x * (3 - 2 * x), y * y * (3 - 2 * y)
    upper = (ax * x + ay * y) * (1 - u) + (bx * (x - 1) + by * y) * u
    lower = (cx * x + cy * (y - 1)) * (1 - u) + (dx * (x - 1) + dy * (y - 1)) * u
    return upper + (lower - upper) * v


def fractal(x, y, octaves, roughness=0.5):
    return sum(noise(x * 2**i + i * 7.3, y * 2**i + i * 3.1) * roughness**i for i in range(octaves))


def cell_noise(x, y, features):
    """Noise that repeats from cell to cell, so that it runs on across every edge; at most 64 features a cell."""
    row = y / STEP_Y
    return noise((x / STEP_X - row / 2) * features + 0.37, row * features + 0.61, features)


def samples(box, density):
    """The pixel centres of `box` (x, y, width, height), row by row."""
    left, top, width, height = box
    columns, rows = round(width * density), round(height * density)
    xs = [left + (column + 0.5) * width / columns for column in range(columns)]
    return [[(x, top + (row + 0.5) * height / rows) for x in xs] for row in range(rows)]


def image(box, rows, **attributes):
    """An SVG image that fills `box` with rows of (red, green, blue, opacity)."""

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    lines = (bytes([255 if c >= 1 else int(c * 255.9) if c > 0 else 0 for pixel in row for c in pixel]) for row in rows)
    header = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 6, 0, 0, 0)
    pixels = zlib.compress(b"".join(b"\0" + line for line in lines))
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", pixels) + chunk(b"IEND", b"")
    place = dict(zip(("x", "y", "width", "height"), box), preserveAspectRatio="none")
    return element("image", href="data:image/png;base64," + base64.b64encode(png).decode(), **place, **attributes)


def paint(box, density, shade, **attributes):
    """An SVG image of `box`, `density` pixels to the unit, each the (red, green, blue, opacity) of `shade(x, y)`."""
    return image(box, [[shade(x, y) for x, y in row] for row in samples(box, density)], **attributes)

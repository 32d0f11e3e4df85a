"""The strokes that every unit is built from.

Units are drawn facing right with y pointing UP from the ground. A shape is path data without its opening "M" and
closing "Z". Avoid `opacity` and filters here: each costs the renderer a copy of the whole sheet.
"""

from zlib import crc32

from kit.palette import INK, darker, lighter
from kit.svg import circle, element, ellipse, group, linear_gradient, number, path, stroke

LINE = 0.42
IRON = "#3d4042"
GUNMETAL = "#55595b"
RUBBER = "#2e2f2f"
WOOD = "#8d5f36"
TIMBER = "#a98352"
CANVAS = "#a69c78"
GLASS = "#a9d2de"
WHITE = "#f1ecdd"
SIGNAL_RED = "#c5392d"
SIGNAL_BLUE = "#28488c"
SIGNAL_YELLOW = "#e9bf3c"

_LIGHT, _SHADOW = "#fff6dc", "#0c1218"
SHADING = linear_gradient(
    "flat", [(0, _SHADOW, 0.34), (0.3, _SHADOW, 0.12), (0.55, _SHADOW, 0), (0.56, _LIGHT, 0), (1, _LIGHT, 0.12)]
) + linear_gradient(
    "round", [(0, _SHADOW, 0.45), (0.36, _SHADOW, 0.14), (0.4, _SHADOW, 0), (0.62, _LIGHT, 0), (0.8, _LIGHT, 0.24)]
)


def join(*pieces):
    """One drawing of strings and of sequences of strings."""
    return "".join(piece if isinstance(piece, str) else join(*piece) for piece in pieces)


def at(x, y, *pieces, scale=1, turn=0, mirror=False):
    """Pieces scaled and turned anticlockwise about their origin, which then moves to (x, y)."""
    across = -scale if mirror else scale
    move = f"translate({number(x)} {number(y)}) scale({across:.4g} {scale:.4g}) rotate({number(turn)})"
    return group(join(*pieces), transform=move)


def shape(*values):
    """A shape from coordinates and path commands: shape(0, 0, 4, 0, "Q", 4, 4, 0, 4)."""
    return " ".join(map(number, values))


def box(x, y, width, height, corner=0):
    """A rectangle from its lower left corner, with rounded upper corners if `corner` is given."""
    right, top = x + width, y + height
    return shape(
        x,
        y,
        right,
        y,
        right,
        top - corner,
        "Q",
        right,
        top,
        right - corner,
        top,
        "L",
        x + corner,
        top,
        "Q",
        x,
        top,
        x,
        top - corner,
    )


def oval(x, y, rx, ry):
    return shape(x - rx, y, "a", rx, ry, 0, 1, 0, 2 * rx, 0, "a", rx, ry, 0, 1, 0, -2 * rx, 0)


def solid(outline, colour, *decals, shading="flat", rim=0.8, edge=LINE):
    """A body in three tones: a lit upper rim, its colour and a shaded foot. `decals` are clipped to it."""
    d = f"M{outline}Z"
    name = f"c{crc32(d.encode()):x}"
    face = path(d, colour, transform=f"translate({number(rim * 0.3)} {number(-rim)})")
    return join(
        path(d, lighter(colour, 0.42)),
        element("clipPath", path(d, INK), id=name),
        group(face, join(*decals), clip_path=f"url(#{name})"),
        path(d, f"url(#{shading})", stroke=INK, stroke_width=edge, stroke_linejoin="round"),
    )


def flat(outline, colour, edge=LINE):
    """A small part in one tone."""
    return path(
        f"M{outline}Z", colour, stroke=INK if edge else None, stroke_width=edge or None, stroke_linejoin="round"
    )


def patch(outline, colour):
    """Paint without an outline."""
    return flat(outline, colour, edge=0)


def shadow(outline, strength=0.3):
    return path(f"M{outline}Z", _SHADOW, fill_opacity=strength)


def line(course, colour=INK, width=LINE, **attributes):
    return stroke(f"M{course}", colour, width, **attributes)


def seam(course, width=LINE):
    """A joint between plates or a fold in cloth."""
    return line(course, INK, width, stroke_opacity=0.5)


def rivets(course, gap=1.8):
    return line(course, INK, 0.55, stroke_opacity=0.5, stroke_dasharray=f"0.01 {gap}")


def rod(course, colour, width, cap="round"):
    """An outlined bar or tube with a highlight."""
    return join(
        line(course, INK, width + 2 * LINE, stroke_linecap=cap),
        line(course, darker(colour, 0.12), width, stroke_linecap=cap),
        line(course, lighter(colour, 0.2), width * 0.4, stroke_linecap=cap, transform=f"translate(0 {width / 5:.2f})"),
    )


def disc(x, y, radius, colour, edge=LINE):
    return circle(x, y, radius, colour, stroke=INK if edge else None, stroke_width=edge or None)


def dot(x, y, radius, colour=INK):
    return circle(x, y, radius, colour)


def blot(x, y, rx, ry, colour, strength=1):
    return ellipse(x, y, rx, ry, colour, fill_opacity=strength)


def window(outline, *bars):
    return solid(outline, GLASS, [line(bar, IRON, 0.6) for bar in bars], rim=0.5)


def spread(first, last, count):
    """`count` evenly spaced values."""
    return [first + (last - first) * index / max(count - 1, 1) for index in range(count)]


def barrel(x, y, length, bore, colour, turn=0, brake=False, sleeve=0.3):
    """A gun barrel from its trunnion at (x, y), with a thicker sleeve over the share `sleeve` of its length."""
    half = bore / 2
    tube = shape(0, -half * 1.15, length, -half * 0.85, length, half * 0.85, 0, half * 1.15)
    pieces = [solid(tube, colour, shading="round", rim=bore * 0.25)]
    if sleeve:
        pieces.append(solid(box(0, -half * 1.6, length * sleeve, bore * 1.6), colour, shading="round", rim=bore * 0.3))
    if brake:
        pieces.append(solid(box(length - bore * 2, -half * 1.55, bore * 2.2, bore * 1.55, 0.3), colour, rim=0.4))
        pieces.append(line(shape(length - bore * 0.9, -half * 0.7, "v", bore * 0.7), INK, bore * 0.5))
    return at(x, y, pieces, turn=turn)

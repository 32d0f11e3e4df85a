"""The portraitist's tools: sepia tones, curves through points, soft edges and light from the upper left.

Shapes are written as "x y, x y, ..." about the point between the eyes; a "!" after a point makes it a corner.
"""

from kit.palette import mix
from kit.svg import element, group, linear_gradient, path

SEPIA = ("#17110c", "#463729", "#816b50", "#c6a880", "#faf0d8")
BLURS = {"fine": 0.28, "soft": 0.75, "wide": 1.9}


def tone(value):
    """From 0, the deepest shadow, to 1, the paper."""
    step, share = divmod(min(max(value, 0), 0.999) * (len(SEPIA) - 1), 1)
    return mix(SEPIA[int(step)], SEPIA[int(step) + 1], share)


SHADOW, LIGHT = "#261408", "#fdeed0"

DEFS = "".join(
    element(
        "filter",
        element("feGaussianBlur", stdDeviation=radius),
        id=name,
        filterUnits="userSpaceOnUse",
        x=-55,
        y=-55,
        width=110,
        height=130,
        color_interpolation_filters="sRGB",
    )
    for name, radius in BLURS.items()
) + linear_gradient(
    "round",
    [(0, LIGHT, 0.1), (0.22, LIGHT, 0.2), (0.48, tone(0.5), 0), (0.85, SHADOW, 0.55), (1, SHADOW, 0.35)],
    x2=1,
    y2=0.12,
)


def points(shape):
    """(x, y, is a corner) of each point."""
    return [(*map(float, point.rstrip("! ").split()), point.rstrip().endswith("!")) for point in shape.split(",")]


def mirrored(shape):
    return ", ".join(f"{-x} {y}{'!' * corner}" for x, y, corner in points(shape))


def whole(half):
    """A symmetrical outline from its right half, which starts and ends on the middle line."""
    return ",".join([half, *mirrored(half).split(",")[-2:0:-1]])


def curve(shape, warp=None, closed=True):
    """Path data of a smooth line through the points, each moved by `warp`."""
    nodes = [(*(warp(x, y) if warp else (x, y)), corner) for x, y, corner in points(shape)]

    def handle(index, direction):
        x, y, corner = nodes[index]
        if corner or (not closed and index in (0, len(nodes) - 1)):
            return f"{x:.2f} {y:.2f}"
        before, after, towards = (nodes[(index + step) % len(nodes)] for step in (-1, 1, direction))
        span = complex(after[0] - before[0], after[1] - before[1])
        reach = direction * span / abs(span) * abs(complex(towards[0] - x, towards[1] - y)) / 3
        return f"{x + reach.real:.2f} {y + reach.imag:.2f}"

    ends = [(index, (index + 1) % len(nodes)) for index in range(len(nodes) - (not closed))]
    arcs = "".join(f"C{handle(a, 1)} {handle(b, -1)} {nodes[b][0]:.2f} {nodes[b][1]:.2f}" for a, b in ends)
    return f"M{nodes[0][0]:.2f} {nodes[0][1]:.2f}{arcs}{'Z' * closed}"


def blurred(softness, *marks):
    return group(*marks, filter=f"url(#{softness})")


def within(name, d, *marks):
    return element("clipPath", path(d, SHADOW), id=name) + group(*marks, clip_path=f"url(#{name})")


class Brush:
    """Paints shapes through a warp."""

    def __init__(self, warp=None):
        self.warp = warp

    def at(self, x, y):
        return self.warp(x, y) if self.warp else (x, y)

    def outline(self, shape):
        return curve(shape, self.warp)

    def wash(self, shape, colour, opacity=1):
        return path(self.outline(shape), colour, fill_opacity=float(opacity))

    def line(self, shape, colour, width, opacity=1, **attributes):
        return path(
            curve(shape, self.warp, False),
            stroke=colour,
            stroke_width=float(width),
            stroke_opacity=float(opacity),
            **{"stroke_linecap": "round", **attributes},
        )

    def washes(self, shape, *paint):
        """On both sides."""
        return self.wash(shape, *paint) + self.wash(mirrored(shape), *paint)

    def lines(self, shape, *paint, **attributes):
        return self.line(shape, *paint, **attributes) + self.line(mirrored(shape), *paint, **attributes)

    def form(self, shape, value):
        """A rounded thing of one tone."""
        d = self.outline(shape)
        return path(d, tone(value)) + path(d, "url(#round)", stroke=SHADOW, stroke_width=0.35, stroke_opacity=0.6)

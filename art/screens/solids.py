"""Just enough of a 3D renderer for the posters: convex solids, flat shading and the painter's algorithm.

A model is a list of solids. Its x runs forward, y up and z to its right.
"""

import math
from dataclasses import dataclass

from kit.palette import mix
from kit.svg import outline, path, place


@dataclass(frozen=True)
class Light:
    """The mood of a scene. `towards` points at the sun: right, up and at the viewer."""

    shadow: str
    sun: str
    haze: str
    towards: tuple[float, float, float] = (0.6, 0.65, 0.2)

    def shade(self, paint, normal):
        facing = dot(normal, unit(self.towards))
        lit = mix(mix(paint, self.shadow, 0.8 - 0.14 * normal[1]), paint, min(1, max(0, facing * 1.2 + 0.15)))
        return mix(lit, self.sun, 0.7 * max(0, facing) ** 2.5)


def dot(a, b):
    return sum(p * q for p, q in zip(a, b))


def minus(a, b):
    return tuple(p - q for p, q in zip(a, b))


def unit(vector):
    length = math.sqrt(dot(vector, vector)) or 1
    return tuple(part / length for part in vector)


def centre(points):
    return tuple(sum(axis) / len(points) for axis in zip(*points))


def outward_normal(face, inside):
    normal = [0, 0, 0]
    for a, b in zip(face, face[1:] + face[:1]):
        for axis in range(3):
            normal[axis] += (a[axis - 2] - b[axis - 2]) * (a[axis - 1] + b[axis - 1])
    side = 1 if dot(normal, minus(centre(face), inside)) > 0 else -1
    return unit([part * side for part in normal])


class Solid:
    """A skin stretched over a run of cross-sections, each with as many corners as the others."""

    def __init__(self, sections, paint):
        self.sections, self.paint, self.faces = sections, paint, []
        for near, far in zip(sections, sections[1:]):
            skin = [[near[i - 1], near[i], far[i], far[i - 1]] for i in range(len(near))]
            ends = [end for end in (near, far) if end is sections[0] or end is sections[-1]]
            inside = centre(near + far)
            self.faces += [(face, outward_normal(face, inside)) for face in skin + ends]
        axes = list(zip(*(point for section in sections for point in section)))
        self.low, self.high = [min(axis) for axis in axes], [max(axis) for axis in axes]

    def mirrored(self):
        return Solid([[(x, y, -z) for x, y, z in section] for section in self.sections], self.paint)

    def hides(self, other, eye):
        """Whether it lies on the eye's side of `other`, judged along the axes that part the two best."""
        gaps = []
        for axis in range(3):
            for sign, lower, upper in ((1, other, self), (-1, self, other)):
                between = (upper.low[axis] + lower.high[axis]) / 2
                gaps.append((upper.low[axis] - lower.high[axis], sign * (eye[axis] - between) > 0))
        enough = min(max(gaps)[0], 0) - 1e-6
        return all(in_front for gap, in_front in gaps if gap >= enough)


def both_sides(*solids):
    return [*solids, *(solid.mirrored() for solid in solids)]


def _turns(sides):
    return [(math.cos(math.tau * (i + 0.5) / sides), math.sin(math.tau * (i + 0.5) / sides)) for i in range(sides)]


def slab(profile, z_from, z_to, paint):
    """A side view, given depth."""
    return Solid([[(x, y, z) for x, y in profile] for z in (z_from, z_to)], paint)


def box(x_from, x_to, y_from, y_to, z_from, z_to, paint):
    return slab([(x_from, y_from), (x_to, y_from), (x_to, y_to), (x_from, y_to)], z_from, z_to, paint)


def tube(stations, paint, z=0, sides=16, flat=1):
    """Lengthwise; a station is (x, y, radius), and `flat` narrows it."""
    return Solid([[(x, y + r * s, z + r * c * flat) for c, s in _turns(sides)] for x, y, r in stations], paint)


def tower(storeys, paint, z=0, sides=14, flat=1):
    """Upright; a storey is (x, y, radius)."""
    return Solid([[(x + r * c, y, z + r * s * flat) for c, s in _turns(sides)] for x, y, r in storeys], paint)


def wheel(x, y, radius, z_from, z_to, paint):
    return slab([(x + radius * c, y + radius * s) for c, s in _turns(22)], z_from, z_to, paint)


def _aerofoil(front, back):
    chord = front - back
    shape = ((0, 0), (0.08, 0.05), (0.3, 0.075), (0.65, 0.05), (1, 0), (0.35, -0.04), (0.08, -0.03))
    return [(front - along * chord, thick * chord) for along, thick in shape]


def wing(ribs, paint):
    """A rib is (z, y, leading x, trailing x)."""
    return Solid([[(x, y + lift, z) for x, lift in _aerofoil(front, back)] for z, y, front, back in ribs], paint)


def fin(ribs, paint, z=0):
    """A rib is (y, leading x, trailing x)."""
    return Solid([[(x, y, z + side) for x, side in _aerofoil(front, back)] for y, front, back in ribs], paint)


def _turned(point, steps):
    point = list(point)
    for a, b, degrees in steps:
        c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
        point[a], point[b] = point[a] * c - point[b] * s, point[a] * s + point[b] * c
    return point


def _back_to_front(model, eye, project):
    def bounds(solid):
        xs, ys = zip(*(project(point) for section in solid.sections for point in section))
        return min(xs), max(xs), min(ys), max(ys)

    def overlap(a, b):
        return a[0] < b[1] and b[0] < a[1] and a[2] < b[3] and b[2] < a[3]

    boxes = {solid: bounds(solid) for solid in model}
    order, seen = [], set()

    def visit(solid):
        seen.add(solid)
        for other in model:
            if other not in seen and overlap(boxes[solid], boxes[other]) and solid.hides(other, eye):
                visit(other)
        order.append(solid)

    for solid in model:
        if solid not in seen:
            visit(solid)
    return order


def view(model, light, x, y, length, yaw=30, pitch=4, roll=0, tilt=0, haze=0, distance=1.7):
    """The model with its origin at (x, y), about `length` long in side view.

    It heads right at `yaw` 0 and at the viewer at 90, and is seen from `pitch` degrees above, from `distance` lengths
    away. `tilt` turns the finished drawing.
    """
    extent = max(solid.high[0] for solid in model) - min(solid.low[0] for solid in model)
    steps = ((1, 2, roll), (0, 2, yaw), (1, 2, pitch))
    away = distance * extent
    eye = _turned((0, 0, away), [(a, b, -degrees) for a, b, degrees in reversed(steps)])

    def project(point):
        right, up, near = _turned(point, steps)
        scale = length / extent * away / (away - near)
        return right * scale, -up * scale

    drawn = []
    for solid in _back_to_front(model, eye, project):
        facing = [(face, normal) for face, normal in solid.faces if dot(normal, minus(eye, face[0])) > 0]
        for face, normal in sorted(facing, key=lambda pair: dot(centre(pair[0]), eye)):
            tone = mix(light.shade(solid.paint, _turned(normal, steps)), light.haze, haze)
            drawn.append(path(outline(map(project, face)), tone, stroke=tone))
    return place(*drawn, x=x, y=y, rotate=tilt, stroke_width=0.3, stroke_linejoin="round")

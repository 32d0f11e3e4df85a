"""Little models of buildings: convex solids, seen from the south at a slant and lit from the upper left."""

import math
from random import Random

from kit.palette import darker, lighter
from kit.svg import group, outline, path, place, polygon, stroke

from .colours import SHADOW
from .trees import tree

DEPTH, RISE = 0.66, 0.88  # what a step southwards and a step upwards measure on the map
VIEW = (0, RISE, DEPTH)
SUN = (-0.66, 0.2, 0.72)
SHADOW_FALL = (0.75, 0.2)
WINDOW = "#39424a"


def _dot(a, b):
    return sum(p * q for p, q in zip(a, b))


def _middle(points):
    return [sum(axis) / len(points) for axis in zip(*points)]


def _outward_normal(face, inside):
    normal = [0, 0, 0]
    for (ax, ay, az), (bx, by, bz) in zip(face, face[1:] + face[:1]):
        normal = [n + d for n, d in zip(normal, (ay * bz - az * by, az * bx - ax * bz, ax * by - ay * bx))]
    away = [m - i for m, i in zip(_middle(face), inside)]
    length = math.copysign(math.hypot(*normal) or 1, _dot(normal, away))
    return [n / length for n in normal]


def _lit(colour, normal):
    light = _dot(normal, SUN)
    return lighter(colour, (light - 0.55) * 0.55) if light > 0.55 else darker(colour, min(0.55, (0.55 - light) * 0.52))


def _hull(points):
    def half(ordered):
        chain = []
        for x, y in ordered:
            while len(chain) > 1:
                (ax, ay), (bx, by) = chain[-2:]
                if (bx - ax) * (y - ay) > (by - ay) * (x - ax):
                    break
                chain.pop()
            chain.append((x, y))
        return chain[:-1]

    return half(sorted(points)) + half(sorted(points, reverse=True))


def rectangle(length, width, u=0, v=0):
    return [(u + a * length / 2, v + b * width / 2) for a, b in ((-1, -1), (1, -1), (1, 1), (-1, 1))]


def ring(radius, sides=14, u=0, v=0):
    angles = ((side + 0.5) * math.tau / sides for side in range(sides))
    return [(u + radius * math.cos(angle), v + radius * math.sin(angle)) for angle in angles]


class Site:
    """A cell's worth of models. They are painted from north to south, over the ground and all their shadows."""

    def __init__(self, seed, angle=-32):
        self.random = Random(seed)
        self.angle = angle
        self.zoom = 1  # for a small site that would be lost in its cell
        self.ground = ""
        self.shadows = ""
        self._standing = []

    def model(self, x, y, turn=0, scale=1):
        """A new model at that point of the map, turned by `turn` degrees from the site's own bearing."""
        model = Model(self, x, y, self.angle + turn, scale)
        self._standing.append((y, model.parts))
        return model

    def stand(self, y, drawing):
        self._standing.append((y, [drawing]))

    def trees(self, spots, species="broadleaf", size=0.85):
        for x, y in spots:
            self.stand(y + 2 * size, tree(species, x, y, size * self.random.uniform(0.85, 1.1), self.random))

    def drawing(self):
        standing = "".join("".join(parts) for _, parts in sorted(self._standing, key=lambda entry: entry[0]))
        return place(self.ground, group(self.shadows, opacity=0.38), standing, scale=self.zoom)


class Model:
    """Solids in the model's own axes: u along it, v across it, z up. Later ones are painted over earlier ones."""

    def __init__(self, site, x, y, angle, scale):
        self.site, self.parts = site, []
        self._origin = x, y
        self._scale = scale
        self._cos, self._sin = math.cos(math.radians(angle)), math.sin(math.radians(angle))

    def _turned(self, u, v, z=0):
        return [self._scale * axis for axis in (u * self._cos - v * self._sin, u * self._sin + v * self._cos, z)]

    def on_map(self, *point):
        x, y, z = self._turned(*point)
        return self._origin[0] + x, self._origin[1] + y * DEPTH - z * RISE

    def _outline(self, points, closed=True):
        return outline([self.on_map(*point) for point in points], closed)

    def pave(self, plan, colour, **attributes):
        self.site.ground += path(self._outline(plan), colour, **attributes)

    def mark(self, points, colour, width, **attributes):
        """A line on the ground."""
        self.site.ground += stroke(self._outline(points, False), colour, width, **attributes)

    def become_ground(self):
        """Lets other models stand on this one, which must be the site's first."""
        self.site.ground = self.site.drawing()
        self.site.shadows = ""
        self.parts.clear()

    def line(self, points, colour, width, **attributes):
        self.parts.append(stroke(self._outline(points, False), colour, width, **attributes))

    def panel(self, points, colour):
        self.parts.append(path(self._outline(points), colour))

    def solid(self, faces, windows=False):
        """Faces are (corners, colour). With `windows`, each upright face gets rows of them."""
        corners = [corner for face, _ in faces for corner in face]
        inside = self._turned(*_middle(corners))
        silhouette = _hull([self.on_map(*corner) for corner in corners])
        self.parts.append(polygon(silhouette, stroke="#25221f", stroke_width=0.42, stroke_opacity=0.7,
                                  stroke_linejoin="round"))  # fmt: skip
        for face, colour in faces:
            normal = _outward_normal([self._turned(*corner) for corner in face], inside)
            if _dot(normal, VIEW) > 0.01:
                tone = _lit(colour, normal)
                self.parts.append(path(self._outline(face), tone, stroke=tone, stroke_width=0.08))
                if windows and abs(normal[2]) < 0.01:
                    self._windows(face)
        feet = [(self.on_map(u, v), z * self._scale) for u, v, z in corners]
        cast = [(x + z * SHADOW_FALL[0], y + z * SHADOW_FALL[1]) for (x, y), z in feet]
        self.site.shadows += polygon(_hull(cast), SHADOW, stroke=SHADOW, stroke_width=0.5, stroke_linejoin="round")

    def _windows(self, wall):
        (u0, v0, foot), (u1, v1, _), (_, _, top) = wall[:3]
        columns, floors = int(math.hypot(u1 - u0, v1 - v0) / 1.35), max(1, int((top - foot) / 1.6))
        panes = ""
        for column in range(columns):
            (ua, va), (ub, vb) = ((u0 + (u1 - u0) * t, v0 + (v1 - v0) * t)
                                  for t in ((column + 0.3) / columns, (column + 0.7) / columns))  # fmt: skip
            for floor in range(floors):
                low, high = (foot + (top - foot) * (floor + share) / floors for share in (0.3, 0.72))
                panes += self._outline([(ua, va, low), (ub, vb, low), (ub, vb, high), (ua, va, high)])
        self.parts.append(path(panes, WINDOW))

    def prism(self, plan, height, wall, top=None, z=0, taper=1.0, windows=False):
        """Raises a convex plan; `taper` is the size of the top against that of the foot, 0 for a point."""
        mu, mv = _middle(plan)
        foot = [(u, v, z) for u, v in plan]
        head = [(mu + (u - mu) * taper, mv + (v - mv) * taper, z + height) for u, v in plan]
        walls = [([foot[i - 1], foot[i], head[i], head[i - 1]], wall) for i in range(len(plan))]
        self.solid(walls + ([(head, top or wall)] if taper else []), windows)

    def extrude(self, profile, length, sides, ends, u=0):
        """Draws a convex cross-section of (v, z) out along the model."""
        near, far = ([(u + end * length / 2, v, z) for v, z in profile] for end in (-1, 1))
        mantle = [([near[i - 1], near[i], far[i], far[i - 1]], sides) for i in range(len(profile))]
        self.solid([*mantle, (near, ends), (far, ends)])

    def roof(self, length, width, z, rise, colour, gable, hip=0.0, u=0, v=0):
        """A ridged roof with eaves; `hip` draws both ends of the ridge in."""
        a, b, c, d = ((*corner, z) for corner in rectangle(length + 0.3, width + 0.5, u, v))
        west, east = ((u + end * (length / 2 + 0.15 - hip), v, z + rise) for end in (-1, 1))
        ends = colour if hip else gable
        slopes = [([a, b, east, west], colour), ([c, d, west, east], colour)]
        self.solid([*slopes, ([d, a, west], ends), ([b, c, east], ends)])
        self.line([west, east], lighter(colour, 0.35), 0.22)

    def dome(self, radius, z, colour, u=0, v=0):
        radii = [radius * math.cos(step * math.pi / 8) for step in range(5)]
        rings = [[(*p, z + radius * math.sin(i * math.pi / 8)) for p in ring(r, 12, u, v)] for i, r in enumerate(radii)]
        bands = zip(rings, rings[1:])
        self.solid([([low[i - 1], low[i], high[i], high[i - 1]], colour) for low, high in bands for i in range(12)])

"""A poster and the things that landscapes are built from, painted from the back to the front."""

import math
import random

from icons.glyphs import polar
from kit.palette import mix

from kit.svg import (
    circle,
    ellipse,
    linear_gradient,
    outline,
    path,
    place,
    polygon,
    radial_gradient,
    rect,
    stroke,
)
from screens.solids import view

WIDTH, HEIGHT = 568, 360


class Poster:
    """A painting of WIDTH by HEIGHT under one light."""

    def __init__(self, name, light):
        self.name = name
        self.random = random.Random(name)
        self.light = light
        self.layers, self.gradients = [], []

    def add(self, *layers):
        self.layers += layers

    def body(self):
        return "".join(self.layers)

    def defs(self):
        return "".join(self.gradients)

    def between(self, low, high):
        return self.random.uniform(low, high)

    def _define(self, gradient, *arguments, **attributes):
        name = f"{self.name}{len(self.gradients)}"
        self.gradients.append(gradient(name, *arguments, **attributes))
        return f"url(#{name})"

    def fall(self, top, bottom, *stops):
        """A vertical blend between two heights; a stop is a colour or (colour, opacity)."""
        spread = [(i / (len(stops) - 1), *((stop,) if isinstance(stop, str) else stop)) for i, stop in enumerate(stops)]
        return self._define(linear_gradient, spread, y1=top, y2=bottom, gradientUnits="userSpaceOnUse")

    def soft(self, colour, opacity, **attributes):
        """A fill that fades from its middle to nothing."""
        stops = [(0, colour, opacity), (0.35, colour, opacity * 0.62), (0.7, colour, opacity * 0.17), (1, colour, 0)]
        return self._define(radial_gradient, stops, **attributes)

    def glow(self, x, y, width, height, colour, opacity):
        self.add(ellipse(x, y, width, height, self.soft(colour, opacity)))

    def machine(self, model, x, y, length, **angles):
        self.add(view(model, self.light, x, y, length, **angles))

    def vehicle(self, model, x, y, length, **angles):
        """A machine on the ground, with its shadow."""
        for spread in (0.62, 0.5):
            self.glow(
                x, y + length * 0.015, length * spread, length * 0.075, self.light.shadow, 1 - angles.get("haze", 0)
            )
        self.machine(model, x, y, length, **angles)

    def vignette(self):
        stops = [(0.55, self.light.shadow, 0), (1, self.light.shadow, 0.6)]
        self.add(rect(0, 0, WIDTH, HEIGHT, self._define(radial_gradient, stops, r=0.75)))


def sky(poster, horizon, *colours):
    poster.add(rect(0, 0, WIDTH, HEIGHT, poster.fall(0, horizon, *colours)))


def sun(poster, x, y, radius, rays=0.16):
    colour = poster.light.sun
    fill = poster.soft(colour, rays, gradientUnits="userSpaceOnUse", cx=x, cy=y, r=620)
    beams = (
        outline([(x, y), polar(700, turn, x, y), polar(700, turn + poster.between(4, 8), x, y)])
        for turn in range(0, 360, 15)
    )
    poster.add(path("".join(beams), fill))
    poster.glow(x, y, 250, 150, colour, 0.7)
    poster.glow(x, y, radius * 3, radius * 3, "#fff8e0", 0.8)
    poster.add(circle(x, y, radius, "#fff8e2"))


def _discs(discs):
    return "".join(
        f"M{x - r:.1f} {y:.1f}a{r:.1f} {r:.1f} 0 1 0 {2 * r:.1f} 0a{r:.1f} {r:.1f} 0 1 0 {-2 * r:.1f} 0"
        for x, y, r in discs
    )


def _sliver(x, y, half, rise):
    return f"M{x - half:.1f} {y:.1f}q{half:.1f} {-rise:.1f} {2 * half:.1f} 0Z"


def _billow(poster, x, y, radius):
    """A puff with smaller ones on its crown."""
    crown = (polar(radius * 0.82, poster.between(-110, 110), x, y) for _ in range(7))
    return [(x, y, radius), *((*spot, radius * poster.between(0.2, 0.42)) for spot in crown)]


def cloud(poster, x, y, width, lit, shade):
    """A cumulus whose base at `y` melts into the sky."""
    side = 1 if poster.light.towards[0] > 0 else -1
    for tier in (1, 0.62):
        puffs = []
        for step in range(-7, 8):
            tall = width * 0.24 * tier * math.exp(-((step / 4.4) ** 2)) * poster.between(0.55, 1.15)
            puffs += _billow(
                poster, x + (step - side * 3 * (1 - tier)) * width / 15, y - tall * 0.6, tall * 0.42 + width * 0.02
            )
        top = y - width * 0.27 * tier
        poster.add(path(_discs(puffs), poster.fall(top, y, lit, (mix(lit, shade, 0.3), 0.9), (shade, 0))))
        inner = ((px - side * r * 0.16, py + r * 0.24, r * 0.9) for px, py, r in puffs)
        poster.add(path(_discs(inner), poster.fall(top, y, mix(lit, shade, 0.45), (shade, 0.9), (shade, 0))))


def streaks(poster, top, bottom, colour, count=12, opacity=0.35):
    """Thin layers of high cloud."""
    for _ in range(count):
        x, y, half = poster.between(0, WIDTH), poster.between(top, bottom), poster.between(40, 130)
        poster.add(path(_sliver(x, y, half, poster.between(3, 8)), colour, fill_opacity=opacity))


def smoke(poster, x, y, height, colour, lean=0.4, opacity=0.85):
    puffs = []
    for step in range(26):
        share = (step / 25) ** 1.4
        radius = height * (0.015 + 0.14 * share)
        drift = lean * height * share**1.7 + poster.between(-0.6, 0.6) * radius
        puffs += _billow(poster, x + drift, y - height * share, radius)
    poster.add(
        path(_discs(puffs), poster.fall(y - height * 1.15, y, (colour, 0), (colour, opacity * 0.7), (colour, opacity)))
    )
    lit = ((px + r * 0.25, py - r * 0.2, r * 0.62) for px, py, r in puffs[::3])
    poster.add(path(_discs(lit), poster.fall(y - height, y, (poster.light.sun, 0), (poster.light.sun, 0.13))))


def blast(poster, x, y, size):
    """A shell bursts: fountains of earth around a ball of fire."""
    poster.glow(x, y - size * 0.2, size * 1.5, size, "#ff9a3c", 0.75)
    earth = mix(poster.light.shadow, poster.light.haze, 0.18)
    for scale, colour in ((1, earth), (0.55, "#d8642a"), (0.36, "#f8b048"), (0.2, "#fff0c0")):
        clods = []
        for turn in range(-66, 67, 11):
            reach = size * scale * poster.between(0.6, 1.1) * math.cos(math.radians(turn)) ** 0.8
            for step in range(1, 13):
                radius = reach * 0.13 * math.sin(step / 4) * poster.between(0.6, 1.2)
                clods.append((*polar(reach * step / 12, turn + poster.between(-5, 5), x, y), radius))
        poster.add(path(_discs(clods), colour))


def crest(poster, heights, roughness):
    """A line across the poster through evenly spaced heights, broken ever more finely."""
    points = [(WIDTH * i / (len(heights) - 1), float(y)) for i, y in enumerate(heights)]
    for _ in range(4):
        finer = [points[0]]
        for (ax, ay), (bx, by) in zip(points, points[1:]):
            if roughness >= 0.1:
                finer += [((ax + bx) / 2, (ay + by) / 2 + poster.between(-1, 1) * roughness * (bx - ax)), (bx, by)]
            else:
                finer += [
                    (ax * 0.75 + bx * 0.25, ay * 0.75 + by * 0.25),
                    (ax * 0.25 + bx * 0.75, ay * 0.25 + by * 0.75),
                ]
        points = finer + [points[-1]]
    return points


def land(poster, heights, top, bottom, roughness=0, depth=50):
    """A layer of ground that changes from one colour to another over `depth`. Returns its crest."""
    line = crest(poster, heights, roughness)
    fill = poster.fall(min(heights), max(heights) + depth, top, bottom)
    poster.add(polygon([*line, (WIDTH, HEIGHT), (0, HEIGHT)], fill))
    return line


def mountains(poster, heights, rock, lit, mist, depth=20):
    """A range whose slopes on the sun's side catch the light."""
    line = land(poster, heights, rock, mist, 0.17, depth)
    line = line if poster.light.towards[0] > 0 else line[::-1]
    faces = []
    for index in range(1, len(line) - 1):
        if line[index][1] > min(y for _, y in line[max(0, index - 3) : index + 4]):
            continue
        slope = [line[index]]
        for point in line[index + 1 : index + 22]:
            if point[1] < slope[-1][1] - 2.5:
                break
            slope.append(point)
        (peak_x, peak_y), (foot_x, foot_y) = slope[0], slope[-1]
        drop = (foot_y - peak_y) * 1.5 + 10
        spur = [
            (peak_x + (foot_x - peak_x) * 0.05 * step + poster.between(-1, 1) * drop * 0.09, peak_y + drop * step / 7)
            for step in range(7, 0, -1)
        ]
        faces.append(outline(slope + spur))
    poster.add(path("".join(faces), poster.fall(min(heights), max(heights) + depth, lit, (lit, 0.5), (lit, 0))))


def height_at(line, x):
    return min(line, key=lambda point: abs(point[0] - x))[1]


def firs(poster, line, left, right, size, colour, count):
    trees = []
    for _ in range(count):
        x, tall = poster.between(left, right), size * poster.between(0.55, 1)
        foot = height_at(line, x) + size * 0.15
        side = [
            (tall * 0.024 * step * (1 if step % 2 else 0.45), tall * (step / 11 - 1 - 0.05 * (step % 2 == 0)))
            for step in range(12)
        ]
        trees.append(outline([(x + dx, foot + dy) for dx, dy in side] + [(x - dx, foot + dy) for dx, dy in side[::-1]]))
    poster.add(path("".join(trees), colour))


def woods(poster, line, left, right, size, colour, count):
    spots = (poster.between(left, right) for _ in range(count))
    crowns = (
        disc
        for x in spots
        for disc in _billow(poster, x, height_at(line, x) - size * 0.3, size * poster.between(0.5, 1))
    )
    poster.add(path(_discs(crowns), colour))


def poplar(poster, x, y, tall, colour):
    leaves = (
        (
            x + poster.between(-1, 1) * tall * 0.025,
            y - tall * (0.16 + 0.028 * step),
            tall * 0.1 * math.sin((step + 5) / 11.3),
        )
        for step in range(30)
    )
    poster.add(path(_discs(leaves), colour), rect(x - tall * 0.012, y - tall * 0.2, tall * 0.024, tall * 0.22, colour))


def palm(poster, x, y, tall, lean, colour):
    frond = "M0 0Q22-17 44 4L38 0L37 6L32-2L30 5L26-4L23 3L19-5L16 2L12-3L9 2Z"
    fronds = (
        place(
            path(frond, colour),
            x=lean,
            y=-100,
            rotate=-turn if left else turn,
            mirror=left,
            scale=poster.between(0.8, 1.05),
        )
        for left in (False, True)
        for turn in (-52, -20, 10, 42)
    )
    poster.add(place(path(f"M-4 0Q0-60 {lean - 1.5}-100h3Q5-60 4 0Z", colour), *fronds, x=x, y=y, scale=tall / 100))


def town(poster, left, right, y, size, wall, lit, spire=None):
    """Houses under pitched roofs and, at `spire`, their church."""
    roof, front = mix(wall, poster.light.shadow, 0.28), mix(wall, lit, 0.42)
    base = y + size * 0.6

    def house(x, foot, length, tall):
        gable, eaves = size * 0.62, foot - tall
        ridge = eaves - gable * 0.62
        side = 1 if poster.light.towards[0] > 0 else -1
        windows = (
            rect(at, eaves + size * 0.14, size * 0.1, size * 0.16, roof) for at in (-length * 0.7, -length * 0.35)
        )
        parts = (
            rect(-length, eaves, length, base - eaves, wall),
            polygon([(0, base), (0, eaves), (gable / 2, ridge), (gable, eaves), (gable, base)], front),
            polygon([(-length - 0.5, eaves), (gable / 2 - length, ridge), (gable / 2, ridge), (0, eaves)], roof),
            rect(-length * 0.4, ridge - size * 0.14, size * 0.12, size * 0.2, roof),
        )
        poster.add(place(*parts, *windows, x=x, mirror=side < 0))

    if spire:
        half, belfry = size * 0.32, y - size * 2.3
        house(spire + size * 0.6, y, size * 1.8, size * 1.2)
        poster.add(
            rect(spire - half, belfry, 2 * half, base - belfry, wall), rect(spire, belfry, half, base - belfry, front)
        )
        poster.add(
            polygon([(spire - half * 1.2, belfry), (spire, belfry - size * 1.5), (spire + half * 1.2, belfry)], roof)
        )
        poster.add(rect(spire - half * 0.3, belfry + half, half * 0.6, half * 1.4, roof, rx=half * 0.3))
    for foot in (y + size * 0.15, base):
        x = left + size * poster.between(0, 1)
        while x < right:
            house(x, foot, size * poster.between(0.8, 1.4), size * poster.between(0.35, 0.7))
            x += size * poster.between(1.4, 2.3)


def fields(poster, horizon, vanishing_x, colour, opacity=0.2):
    """Strips of farmland that run to the horizon."""
    strips = (
        outline(
            [
                (vanishing_x + x * 0.1, horizon),
                (vanishing_x + x * 0.1 + 5, horizon),
                (vanishing_x + x + 70, HEIGHT),
                (vanishing_x + x, HEIGHT),
            ]
        )
        for x in range(-2800, 2800, 150)
    )
    poster.add(path("".join(strips), poster.fall(horizon, HEIGHT, (colour, 0), (colour, opacity), (colour, opacity))))


def hex_field(poster, horizon, colour, opacity):
    """The staff's grid, laid over the ground."""

    def on_ground(x, away):
        return WIDTH / 2 + 420 * x / away, horizon + (HEIGHT - horizon) * 6 / away

    cells = (
        outline(on_ground(*polar(1, 60 * corner, (column + row % 2 / 2) * 1.732, 5 + row * 1.5)) for corner in range(6))
        for row in range(15)
        for column in range(-4 - row, 5 + row)
    )
    poster.add(
        stroke(
            "".join(cells),
            poster.fall(horizon + 18, HEIGHT, (colour, 0), (colour, opacity), (colour, opacity * 0.5)),
            0.7,
        )
    )


def sea(poster, horizon, far, near, sun_x):
    poster.add(rect(0, horizon, WIDTH, HEIGHT - horizon, poster.fall(horizon, HEIGHT, far, mix(far, near, 0.7), near)))
    poster.glow(sun_x, horizon + 22, 80, 30, poster.light.sun, 0.5)
    for colour, opacity, spread, count in (
        (poster.light.shadow, 0.35, 300, 300),
        (far, 0.4, 300, 200),
        (poster.light.sun, 0.75, 30, 170),
    ):
        ripples = []
        for _ in range(count):
            share = poster.random.random() ** 1.8
            x, half = poster.random.gauss(sun_x, spread * (0.5 + share)), (3 + 20 * share) * poster.between(0.4, 1.2)
            ripples.append(_sliver(x, horizon + 1 + share * (HEIGHT - horizon), half, 0.7 + 3.5 * share))
        poster.add(path("".join(ripples), colour, fill_opacity=opacity))


def spray(poster, start, end, size, colour):
    """Foam along a line, rising towards its end."""
    for spread, opacity in ((1.7, 0.25), (0.8, 0.85)):
        flecks = []
        for _ in range(260):
            share = poster.random.random() ** 0.7
            x, y = (a + (b - a) * share for a, b in zip(start, end))
            swell = size * (0.16 + share**5)
            y += poster.between(-0.6, 0.35) * swell * spread
            half = poster.between(2, 4 + size * 0.7)
            flecks.append(_sliver(x, y, half, swell * 0.6))
        poster.add(path("".join(flecks), colour, fill_opacity=opacity))


def grass(poster, line, tall, colour, count=420):
    blades = []
    for _ in range(count):
        x, length = poster.between(0, WIDTH), tall * poster.between(0.3, 1)
        bend = poster.between(-0.25, 0.5) * length
        blades.append(
            f"M{x:.1f} {height_at(line, x) + 3:.1f}q0 {-length * 0.6:.1f} {bend:.1f} {-length:.1f}"
            f"q{-bend + 1:.1f} {length * 0.4:.1f} {-bend + 1.4:.1f} {length:.1f}Z"
        )
    poster.add(path("".join(blades), colour))


def soldier(poster, x, y, tall, colour, stride=0, mirror=False):
    """A rifleman going forward, in one of two strides."""
    legs = (
        "M-7-50L7-49L17-29L16-6L23-2V0H9L9-25L0-35L-7-21L-20-8L-17-2L-20 0L-27-11L-14-26Z",
        "M-7-50L7-49L11-27L5-6L12-2V0H-2L2-25L-1-32L-4-21L-13-6L-8-1L-12 0L-20-6L-11-25Z",
    )[stride]
    trunk = "M1-81L10-79Q15-72 12-62L10-42L-10-41L-8-52L-13-52L-12-60L-7-61L-13-66L-10-79L-3-80Z"
    head = "M1-88Q1-97 9-97T17-89L19-87L15-86.5L15.5-83L13-79L5-79L4-85L-1-85Z"
    arms = stroke("M5-75L8-60L21-62", colour, 6.5) + path("M-6-52L-7-57L10-61L44-75L44.5-73.5L12-57Z", colour)
    poster.add(
        place(
            path(legs, colour), path(trunk, colour), path(head, colour), arms, x=x, y=y, scale=tall / 97, mirror=mirror
        )
    )


def parachute(poster, x, y, size, silk, shade):
    cords = stroke("M-10 0L0 19L10 0M-4 0L0 19L4 0", shade, 0.25)
    canopy = path("M-10 0C-10-13 10-13 10 0Q7-2 4 0Q0-2-4 0Q-7-2-10 0Z", silk)
    gore = path("M-10 0Q-9.5-9 0-9.7Q-4-7-4 0Q-7-2-10 0Z", shade, fill_opacity=0.45)
    man = stroke("M0 19V23L-.8 27M0 23L1 26.6", poster.light.shadow, 1.3)
    poster.add(place(cords, canopy, gore, man, x=x, y=y, scale=size / 10, rotate=poster.between(-4, 14)))


def beam(poster, x, y, bearing, colour, opacity=0.4):
    """A searchlight."""
    fill = poster.soft(colour, opacity, gradientUnits="userSpaceOnUse", cx=x, cy=y, r=480)
    for spread in (3.2, 1.8):
        poster.add(polygon([(x, y), polar(480, bearing - spread, x, y), polar(480, bearing + spread, x, y)], fill))

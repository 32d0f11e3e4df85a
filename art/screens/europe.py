"""The staff map of Europe. Coasts and rivers are runs of longitude and latitude."""

import math

from icons.glyphs import polar
from kit.palette import INK, PAPER, darker
from kit.svg import circle, outline, path, place, rect, stroke

MAINLAND = """
-5.6 36 -6.4 36.8 -7.4 37.2 -8.9 37 -8.8 38.3 -9.5 38.8 -8.7 40.7 -8.9 42.2 -9.2 43.1 -7.8 43.7 -4.5 43.4 -1.7 43.4
-1.2 45.2 -1.2 46.2 -2.4 47.3 -4.5 47.9 -4.7 48.5 -3.1 48.8 -1.5 48.6 -1.9 49.7 -.1 49.3 .2 49.7 1.5 50.2 1.7 50.9
3.6 51.4 4.8 52.9 6 53.4 8.6 53.6 8.9 54.1 8.1 55.6 8.2 56.8 10.5 57.7 10.3 56.7 10.9 56.4 9.6 55.4 10 54.5 11 54
13.2 54.5 14.3 53.9 18.2 54.8 19 54.3 21.1 55.3 21 56.6 22.4 57.7 23.8 57 24.4 58.2 23.5 58.6 23.6 59.2 28 59.5
30.2 59.9 28.6 60.6 23 59.9 21.3 60.7 21.2 62.7 25.3 64.9 24.5 65.8 22.3 65.8 21.2 64.4 17.8 62.6 17.2 60.8 18.9 59.8
16.8 58.5 16 56.2 14.6 56.1 14.2 55.4 12.9 55.4 12.8 56.5 11.2 58.5 10.6 59.7 9.6 58.9 8 58.1 6.6 58.1 5.5 58.8
6.1 59.4 5.2 59.5 4.9 61 6.6 61.1 5 61.4 5.2 62.2 8.4 63.4 10 63.6 9.8 64 12.3 65.6 14 67.3 16.5 68.3 14.5 68.5
19 70 25.7 71.1 31 70.3 30 69.8 35 69.2 41 67.4 39 66.1 33 66.8 34.8 64.6 37.5 63.9 40 65.5 44 66.3 44 68.4 70 69 70 20
39 20 35 28 34.2 27.8 32.5 29.9 35.5 23 36 18 -17 18 -13 27.8 -9.8 29.8 -9.6 32.2 -6.8 34 -5.9 35.8 -4.4 35.2 -2 35.1
1 36.5 5 36.8 8.5 36.9 9.8 37.3 11.1 36.9 10.5 36.2 11.1 35.2 10.1 34.1 11.3 33.2 15.2 32.4 15.8 31.4 19 30.3 20.1 31
20 32.1 21.7 32.9 23.2 32.3 25 31.7 29 30.8 31 31.6 33.6 31.1 34.5 31.6 35.9 34.6 36 36.8 34.6 36.8 32.8 36 30.7 36.9
29.7 36.1 27.4 36.8 26.4 38.3 26.9 39.3 26.1 39.6 26.7 40.4 29.2 40.6 29.2 41.2 31.2 41.1 33.3 42 35.1 42 38.3 40.9
41.5 41.5 41.4 42.7 37 45 38.4 46.3 39.2 47.2 35 46.2 35.2 45.4 36.5 45.4 33.9 44.4 32.5 45.4 33.6 46 31 46.6 29.7 45.3
28.7 44.3 27.5 42.5 28.8 41.2 26.6 40.6 24 40.8 23.8 40 22.6 40.5 23.3 39.1 22.8 38.8 24 38.2 24 37.7 23 37.9 23.1 36.5
21.7 36.8 21.2 38 22.6 38.2 21.1 38.4 19.4 40.3 19.5 41.8 16 43.5 14.6 45.2 13.9 44.8 13.6 45.7 12.3 45.4 12.4 44.2
13.6 43.5 14.7 42.1 16.1 41.9 16 41.4 18.5 40.2 18.3 39.8 17 40.5 16.5 39.7 17.1 39 16 37.9 15.7 38.2 16.1 38.8 15.6 40
12.2 41.7 10.5 42.9 10.1 44 8.8 44.4 6.5 43.1 4 43.5 3 43 3.2 41.9 .9 41 -.3 39.5 .2 38.7 -.7 37.6 -2.1 36.7 -4.4 36.7
"""
ISLANDS = """
-5.7 50.1 -3.6 50.3 -3 50.7 .3 50.8 1.4 51.2 .6 51.5 1.7 52.4 1.3 52.9 .2 52.9 -.2 54.1 -1.3 54.7 -2 55.9 -3.2 56
-1.8 57.6 -4.1 57.6 -3.1 58.6 -5 58.6 -5.9 57.3 -5.6 55.4 -4.8 55.8 -5 54.7 -3.4 54.9 -2.9 53.5 -4.6 53.3 -4.1 52.5
-5.2 51.8 -2.9 51.5 -4.2 51.1
;-6.3 52.2 -6.1 53.8 -5.5 54.5 -6.3 55.2 -8.2 55.1 -8.5 54.3 -10 54.2 -9.9 53.4 -9.1 53.1 -10.3 52 -9.6 51.5
;12.4 37.9 13.3 38.2 15.6 38.2 15.1 37.4 15.1 36.7;8.2 40.9 9.3 41.2 9.8 40.5 9.6 39.2 8.5 38.9
;9.4 43 9.5 42.1 9.2 41.4 8.6 42.3;23.5 35.6 26.3 35.2 24.8 34.9 23.5 35.2;32.3 35 34.5 35.7 33.9 35 32.9 34.6
;2.4 39.6 3.1 39.9 3.5 39.7 3 39.3;11 55.7 12.5 56.1 12.2 55 11.3 55.2;18.2 57.5 19 57.9 18.8 57.2 18.2 56.9
"""
RIVERS = """
4.2 51.9 6.5 51.7 7.7 50.2 8.4 49.8 7.6 47.6 9.4 47.6
;8.5 48 12 49 16.4 48.2 19 47.8 19 45.4 22.6 44.4 25 43.7 28 44.2 29.5 45.3
;18.9 54.3 18.2 53.1 21 52.3 21.8 50.8 19.3 50;9 53.8 12 52.9 11.7 52.1 14.3 50.7;.3 49.4 2.4 48.8 4.7 47.8
;-2.1 47.3 .7 47.4 2.2 47.9 4.1 45.6;.8 40.7 -1 41.7 -3.8 42.8;-9.1 38.8 -7.5 39.6 -4 39.9 -2 40.6
;32.4 46.6 35.1 48 30.5 50.4 30.3 54.4 33 55;31 31.4 31.2 29.5 30.8 27.8 32.8 26
;12.3 45 7.7 45.1;4.7 43.4 4.8 45.7 6.2 46.3
"""
RANGES = """
6.8 44.5 7 45.8 9.5 46.5 12 47 14.5 47.3;-1 42.9 2 42.5;19 49.3 22.5 49.2 25.3 47.3 26 45.7 23 45.4
;7.5 60 8.5 62 12.5 63.5 15 66 19 68.4;15.8 44.6 19.5 43 21.3 40;-7 31.2 -3 33.4 2 34.8 7 35.5;11 44 14 42
;39.5 44 46 42.3;-6 40.4 -3.3 41.1;-5 37.3 -2.6 37.6;31 37.8 36 38 41 39
"""
CITIES = """
-.1 51.5 2.3 48.9 13.4 52.5 21 52.2 12.5 41.9 -3.7 40.4 37.6 55.8 16.4 48.2 10.7 60 18 59.4 23.6 38.2 31.2 30 13.2 32.6
20.5 44.8 26.1 44.4 30.5 50.4 2.1 41.5 -6 37.4 4.4 50.8 23.9 31.8 17.6 68.3 10.6 63.3
"""

SEA, SHALLOWS, LAND, COAST = "#5f8590", "#9db8b2", "#dccb9c", "#5a4a30"
OWN, FOE = "#a8362a", "#2c5078"


def project(longitude, latitude):
    """Conic, with ten units to a degree of latitude and the origin at 12 east, 48 north."""
    turn, radius = math.radians((longitude - 12) * 0.74), 516 + (48 - latitude) * 10
    return radius * math.sin(turn), radius * math.cos(turn) - 516


def runs(text):
    numbers = ([float(word) for word in run.split()] for run in text.split(";"))
    return [[project(*pair) for pair in zip(run[::2], run[1::2])] for run in numbers]


def rounded(points):
    """A closed curve that eases the corners of a polygon."""

    def towards(a, b):
        return f"{a[0] * 0.7 + b[0] * 0.3:.1f} {a[1] * 0.7 + b[1] * 0.3:.1f}"

    corners = zip(points[-1:] + points, points, points[1:] + points[:1])
    return "M" + "L".join(f"{towards(at, a)}Q{at[0]:.1f} {at[1]:.1f} {towards(at, b)}" for a, at, b in corners) + "Z"


def meander(points):
    bends = []
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        dx, dy = (bx - ax) / 2, (by - ay) / 2
        bends.append(f"q{dx / 2 - dy / 4:.1f} {dy / 2 + dx / 4:.1f} {dx:.1f} {dy:.1f}T{bx:.1f} {by:.1f}")
    return outline(points[:1], False) + "".join(bends)


def peaks():
    for run in runs(RANGES):
        for (ax, ay), (bx, by) in zip(run, run[1:]):
            count = max(1, round(math.hypot(bx - ax, by - ay) / 4))
            for step in range(count):
                x, y = ax + (bx - ax) * step / count, ay + (by - ay) * step / count + (step % 2 - 0.5) * 2.4
                yield path(f"M{x - 3:.1f} {y + 1.5:.1f}l3-4.4l3 4.4Z", "#c4ac78")
                yield path(f"M{x:.1f} {y - 2.9:.1f}l3 4.4h-2.6Z", "#8a7248")


def chart():
    coasts = "".join(map(rounded, runs(MAINLAND) + runs(ISLANDS)))
    shallows = (stroke(coasts, SHALLOWS, width, stroke_opacity=0.25) for width in (13, 7, 3))
    rivers = stroke("".join(map(meander, runs(RIVERS))), SEA, 0.7)
    cells = (
        outline((polar(9, 60 * corner, (column + row % 2 / 2) * 15.588, row * 13.5) for corner in range(4)), False)
        for row in range(-19, 20)
        for column in range(-22, 23)
    )
    cities = (circle(x, y, 1.3, PAPER, stroke=INK, stroke_width=0.7) for x, y in runs(CITIES)[0])
    layers = [rect(-400, -300, 800, 600, SEA), *shallows, stroke(coasts, COAST, 0.6, fill=LAND), rivers, *peaks()]
    return "".join([*layers, stroke("".join(cells), COAST, 0.3, stroke_opacity=0.3), *cities])


def thrust(run, colour, width):
    """An arrow that swells along a curve through a start, a bend and an end."""
    ((start, bend, end),) = runs(run)
    left, right = [], []
    for step in range(11):
        t = step / 10
        x, y = ((1 - t) ** 2 * a + 2 * t * (1 - t) * b + t * t * c for a, b, c in zip(start, bend, end))
        dx, dy = ((1 - t) * (b - a) + t * (c - b) for a, b, c in zip(start, bend, end))
        bearing = math.degrees(math.atan2(dx, -dy))
        for edge, side in ((left, -90), (right, 90)):
            edge.append(polar(width * (0.12 + 0.38 * t), bearing + side, x, y))
    head = [polar(width * reach, bearing + side, *end) for reach, side in ((1.15, -100), (1.6, 0), (1.15, 100))]
    arrow = outline(left + head + right[::-1])
    shadow = place(path(arrow, INK, fill_opacity=0.3), x=width * 0.15, y=width * 0.25)
    return shadow + stroke(arrow, darker(colour, 0.5), width * 0.07, fill=colour)


def theatre(centre, x, y, zoom, own="", foe="", width=8):
    """The map with `centre` (longitude, latitude) at (x, y), and the thrusts of both sides."""
    arrows = (
        thrust(run, colour, width / zoom) for text, colour in ((foe, FOE), (own, OWN)) for run in text.split(";") if run
    )
    at_x, at_y = project(*centre)
    return place(chart(), *arrows, x=x - at_x * zoom, y=y - at_y * zoom, scale=zoom)

"""Roads, rivers and railroads. Every line crosses an edge at the same place and angle in both cells."""

import math
from itertools import combinations
from random import Random

from kit.palette import darker, lighter
from kit.svg import group, outline, place, polygon, stroke

from .colours import EARTH, RIVER, SHADOW
from .hexes import LINE_OFFSETS, SLOTS, tile_sheet

ROAD, RIVER_BASE, RAILROAD = 0, 80, 200
RIVER_VARIANTS = (0, 70, 80, 90)
RIVER_VARIED = range(8, 17)  # the offsets of the straight and the gently bending stretches
STEPS = 28
OVERLAP = 0.45
RIVER_WIDTH = 4.4
# Rails cross beside the middle of an edge, so that a road can run next to them.
RAIL_SHIFTS = {1: (0, -4), 4: (0, -4), 2: (3.4, -1.9), 5: (3.4, -1.9), 3: (-3.4, -1.9), 6: (-3.4, -1.9)}


def _gate(slot, shifts):
    """Where a line crosses the edge, and the direction in which it runs into the cell."""
    (x, y), (dx, dy) = SLOTS[slot], shifts.get(slot, (0, 0))
    return complex(x / 2 + dx, y / 2 + dy), -complex(x, y) / math.hypot(x, y)


def _curve(start, heading, end, arrival):
    pull = abs(end - start) * 0.38
    first, second = start + heading * pull, end + arrival * pull
    shares = (step / STEPS for step in range(STEPS + 1))
    return [(1 - t) ** 3 * start + 3 * t * (1 - t) * ((1 - t) * first + t * second) + t**3 * end for t in shares]


def _normals(points):
    tangents = (points[min(i + 1, len(points) - 1)] - points[max(i - 1, 0)] for i in range(len(points)))
    return [tangent / abs(tangent) * 1j for tangent in tangents]


def _meander(points, sway, random):
    """Bends the middle of a line and leaves its ends as they are."""
    sway *= min(1, abs(points[-1] - points[0]) / 38) ** 2
    phase, waves = random.uniform(0, math.tau), random.uniform(0.5, 1.05)
    return [
        point + normal * sway * math.sin(math.pi * i / STEPS) ** 2 * math.sin(phase + math.tau * waves * i / STEPS)
        for i, (point, normal) in enumerate(zip(points, _normals(points)))
    ]


def _bend(pair):
    """0 for opposite slots, 2 for slots side by side."""
    return abs(abs(pair[0] - pair[1]) - 3)


def _network(slots, sway, random):
    """The straightest way through the cell, and a branch to it from each other slot. All start at an edge."""
    if not slots:
        return [_meander(_curve(-11 + 3j, 1, 11 - 3j, -1), sway, random)]
    if len(slots) == 1:
        start, heading = _gate(slots[0], {})
        return [_meander(_curve(start, heading, heading * 3, -heading), sway * 2, random)]
    through = min(combinations(slots, 2), key=_bend)
    trunk = _meander(_curve(*_gate(through[0], {}), *_gate(through[1], {})), sway, random)
    branches = []
    for slot in slots:
        if slot not in through:
            start, heading = _gate(slot, {})
            junction = trunk[STEPS // 2]
            branch = _curve(start, heading, junction, (start - junction) / abs(start - junction))
            branches.append(_meander(branch, sway * 1.5, random))
    return [trunk, *branches]


def _at_edge(point):
    return abs(point) > 17


def _overlapping(points):
    """The line, carried a little way into the neighbours that it reaches."""

    def beyond(end, inner):
        return [end + (end - inner) / abs(end - inner) * OVERLAP] if _at_edge(end) else []

    return beyond(points[0], points[1]) + points + beyond(points[-1], points[-2])


def _pairs(points):
    return [(point.real, point.imag) for point in points]


def _trace(lines, colour, width, **attributes):
    data = "".join(outline(_pairs(line), False) for line in lines)
    return stroke(data, colour, width, stroke_linecap="butt", **attributes)


def road(slots, random):
    lines = _network(slots, 0.8, random)
    longer = [_overlapping(line) for line in lines]
    return (
        _trace(lines, EARTH, 4.2, opacity=0.16)
        + _trace(lines, "#7d6e4c", 2.6)
        + _trace(longer, "#d8c99f", 1.95)
        + _trace(longer, "#c2af82", 0.4)
    )


def _tracks(slots):
    """Trains take no sharp corner where they can avoid it: each slot joins its straightest partner."""
    if not slots:
        return [_curve(-12 - 4j, 1, 12 - 4j, -1)]
    if len(slots) == 1:
        start, heading = _gate(slots[0], RAIL_SHIFTS)
        return [_curve(start, heading, start + heading * 23, -heading)]
    pairs = {min((pair for pair in combinations(slots, 2) if slot in pair), key=_bend) for slot in slots}
    return [_curve(*_gate(first, RAIL_SHIFTS), *_gate(second, RAIL_SHIFTS)) for first, second in sorted(pairs)]


def railroad(slots):
    lines = _tracks(slots)
    sleepers, rails = "", []
    for line in lines:
        length = sum(abs(b - a) for a, b in zip(line, line[1:]))
        pitch = length / round(length / 1.45)
        dashes = dict(stroke_dasharray=f".55 {pitch - 0.55:.3f}", stroke_dashoffset=0.275 - pitch / 2)
        sleepers += _trace([line], "#4d3c2b", 2.5, **dashes)
        longer = _overlapping(line)
        rails += [[p + normal * side for p, normal in zip(longer, _normals(longer))] for side in (-0.65, 0.65)]
    ballast = _trace(lines, SHADOW, 3.8, opacity=0.16) + _trace(map(_overlapping, lines), "#a39b88", 3)
    return ballast + sleepers + _trace(rails, "#26282a", 0.36)


def _river_widths(line, random, springs):
    phase = random.uniform(0, math.tau)
    for i in range(STEPS + 1):
        t = i / STEPS
        width = RIVER_WIDTH * (1 + 0.28 * math.sin(math.pi * t) ** 2 * math.sin(phase + 11 * t))
        if not _at_edge(line[0]):
            width *= 1.9 * math.sin(math.pi * t) ** 0.5  # a pond
        elif springs:
            width *= 1 - 0.93 * t**2
        yield width


def river(slots, random):
    lines = _network(slots, 4.4, random)
    widths = [list(_river_widths(line, random, len(slots) == 1)) for line in lines]

    def band(colour, scale, extra=0.0, **attributes):
        shapes = ""
        for line, along in zip(lines, widths):
            reach = [normal * (width * scale + extra) / 2 for normal, width in zip(_normals(line), along)]
            left, right = ([p + side * offset for p, offset in zip(line, reach)] for side in (1, -1))
            if extra == 0:
                left, right = _overlapping(left), _overlapping(right)
            shapes += polygon(_pairs(left + right[::-1]), colour)
        return group(shapes, **attributes)

    glints = "".join(outline(_pairs(line[i : i + 3]), False) for line in lines[:1] for i in (5, 13, 20))
    return (
        band("#3f6238", 1, 3.2, opacity=0.16)
        + band("#3c5140", 1, 0.8, opacity=0.45)
        + band(lighter(RIVER, 0.2), 1)
        + band(RIVER, 0.74)
        + band(darker(RIVER, 0.08), 0.4)
        + place(stroke(glints, "#e4f1ee", 0.26, opacity=0.5), x=0.4, y=0.4)
    )


def pictures():
    frames = {}
    for slots, offset in LINE_OFFSETS.items():
        frames[ROAD + offset] = road(slots, Random(offset))
        frames[RAILROAD + offset] = railroad(slots)
        for variant in RIVER_VARIANTS if offset in RIVER_VARIED else (0,):
            frames[RIVER_BASE + offset + variant] = river(slots, Random(offset + variant + 500))
    yield tile_sheet("map_tile_sheet_low", frames, 28)

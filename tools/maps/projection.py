"""Lays a piece of the earth on the sheet so that pinned places fall exactly on their cells."""

import math


def solve(matrix, columns):
    """Solves a linear system for several right-hand sides by Gauss-Jordan elimination."""
    size = len(matrix)
    rows = [list(row) + [column[i] for column in columns] for i, row in enumerate(matrix)]
    for i in range(size):
        pivot = max(range(i, size), key=lambda k: abs(rows[k][i]))
        if abs(rows[pivot][i]) < 1e-10:
            raise ValueError("the pins coincide or lie on one line")
        rows[i], rows[pivot] = rows[pivot], rows[i]
        rows[i] = [value / rows[i][i] for value in rows[i]]
        for k in range(size):
            if k != i:
                factor = rows[k][i]
                rows[k] = [value - factor * lead for value, lead in zip(rows[k], rows[i])]
    return [[row[size + j] for row in rows] for j in range(len(columns))]


class Spline:
    """The thin-plate spline: the least bent mapping of the plane that takes each source to its target."""

    def __init__(self, sources, targets):
        self.sources = sources
        matrix = [self.terms(source) for source in sources]
        matrix += [[row[len(sources) + k] for row in matrix] + [0, 0, 0] for k in range(3)]
        self.weights = solve(matrix, [[target[axis] for target in targets] + [0, 0, 0] for axis in (0, 1)])

    def terms(self, point):
        squares = [(point[0] - x) ** 2 + (point[1] - y) ** 2 for x, y in self.sources]
        return [square * math.log(square) if square else 0 for square in squares] + [1, *point]

    def __call__(self, point):
        terms = self.terms(point)
        return tuple(sum(weight * term for weight, term in zip(weights, terms)) for weights in self.weights)

    def slopes(self, point):
        """The mapping's derivatives by x and by y."""
        step = 0.01
        here, right, below = self(point), self((point[0] + step, point[1])), self((point[0], point[1] + step))
        return [[(there[axis] - here[axis]) / step for axis in (0, 1)] for there in (right, below)]


class Similar:
    """Moving least squares: at each point the rotation and scale that best fit the sources, weighted by nearness.

    It takes each source to its target like the spline, but bends the plane nowhere more than the targets demand: a
    coast keeps its shape where it lies, and the distortion that the targets force is spread between them.
    """

    def __init__(self, sources, targets):
        self.pairs = [(complex(*source), complex(*target)) for source, target in zip(sources, targets)]

    def __call__(self, point):
        here = complex(*point)
        weights = []
        for source, target in self.pairs:
            square = abs(source - here) ** 2
            if square < 1e-12:
                return target.real, target.imag
            weights.append(1 / square)
        total = sum(weights)
        source_centre = sum(w * source for w, (source, _) in zip(weights, self.pairs)) / total
        target_centre = sum(w * target for w, (_, target) in zip(weights, self.pairs)) / total
        turn = sum(w * (source - source_centre).conjugate() * (target - target_centre)
                   for w, (source, target) in zip(weights, self.pairs))
        turn /= sum(w * abs(source - source_centre) ** 2 for w, (source, _) in zip(weights, self.pairs))
        mapped = turn * (here - source_centre) + target_centre
        return mapped.real, mapped.imag

    slopes = Spline.slopes


WARPS = {"spline": Spline, "similar": Similar}


class Projection:
    """Sheet points to (latitude, longitude) and back. Two pins give scale and rotation, three a shear, more a warp."""

    def __init__(self, pins, warp="spline"):
        if len(pins) < 2:
            raise ValueError("the map needs `corners` or at least two pins")
        self.meridian = sum(place[1] for place, _ in pins) / len(pins)
        flat = [self.flatten(place) for place, _ in pins]
        points = [point for _, point in pins]
        if len(pins) == 2:
            for pair in (flat, points):
                (x1, y1), (x2, y2) = pair
                pair.append((x1 - (y2 - y1), y1 + (x2 - x1)))
        self.warp = WARPS[warp](points, flat)
        self.rough_inverse = WARPS[warp](flat, points)

    def flatten(self, place):
        latitude, longitude = place
        return (longitude - self.meridian) * math.cos(math.radians(latitude)), -latitude

    def place_at(self, point):
        x, y = self.warp(point)
        return -y, self.meridian + x / math.cos(math.radians(min(85, -y)))

    def point_of(self, place):
        goal = self.flatten(place)
        point = self.rough_inverse(goal)
        for _ in range(20):
            here = self.warp(point)
            miss = goal[0] - here[0], goal[1] - here[1]
            (a, c), (b, d) = self.warp.slopes(point)
            determinant = a * d - b * c
            if determinant <= 0:
                break
            dx, dy = (d * miss[0] - b * miss[1]) / determinant, (a * miss[1] - c * miss[0]) / determinant
            length = math.hypot(dx, dy)
            if length < 0.001:
                break
            point = point[0] + dx / max(1, length), point[1] + dy / max(1, length)
        return point

    def is_folded_at(self, point):
        (a, c), (b, d) = self.warp.slopes(point)
        return a * d - b * c <= 0

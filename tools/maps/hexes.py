"""The geometry of the map's grid. A cell is (column, row); odd rows are shifted right by half a cell."""

import heapq
import math

# The distance between rows as the battle shows it, in cell widths.
ROW_PITCH = 33 / 40


def centre(cell):
    """Where a cell lies on the sheet, in cell widths from the first cell, y downwards."""
    column, row = cell
    return column + row % 2 / 2, row * ROW_PITCH


def neighbours(cell):
    column, row = cell
    left = column - 1 + row % 2
    return [(column + 1, row), (left + 1, row + 1), (left, row + 1),
            (column - 1, row), (left, row - 1), (left + 1, row - 1)]


def cell_at(point):
    row = round(point[1] / ROW_PITCH)
    guess = round(point[0] - row % 2 / 2), row
    return min([guess] + neighbours(guess), key=lambda cell: math.dist(centre(cell), point))


def steps_between(first, second):
    rows = second[1] - first[1]
    columns = (second[0] - second[1] // 2) - (first[0] - first[1] // 2)
    return max(abs(rows), abs(columns), abs(rows + columns))


def distance_to_segment(point, start, end):
    dx, dy = end[0] - start[0], end[1] - start[1]
    along = ((point[0] - start[0]) * dx + (point[1] - start[1]) * dy) / (dx * dx + dy * dy or 1)
    along = min(1, max(0, along))
    return math.dist(point, (start[0] + along * dx, start[1] + along * dy))


def encloses(ring, point):
    x, y = point
    crossings = sum((y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1)
                    for (x1, y1), (x2, y2) in zip(ring, ring[1:] + ring[:1]))
    return crossings % 2 == 1


def cheapest_way(start, goal, cost):
    """The cells from `start` to `goal` that cost least and keep nearest to the straight line, or None.

    `cost(cell)` is the price of entering a cell, None where the way is barred.
    """
    line = centre(start), centre(goal)
    came_from = {}
    frontier = [(0, start, None)]
    while frontier:
        spent, cell, previous = heapq.heappop(frontier)
        if cell in came_from:
            continue
        came_from[cell] = previous
        if cell == goal:
            way = [cell]
            while came_from[way[-1]]:
                way.append(came_from[way[-1]])
            return way[::-1]
        for step in neighbours(cell):
            price = 0 if step == goal else cost(step)
            if price is not None and step not in came_from:
                straying = distance_to_segment(centre(step), *line)
                heapq.heappush(frontier, (spent + price + straying / 8, step, cell))
    return None


def trace(points):
    """The chain of cells along a line through points of the sheet, without loops and without corners cut twice."""
    chain = []
    for start, end in zip(points, points[1:]):
        count = math.ceil(math.dist(start, end) * 4) or 1
        for i in range(count + 1):
            # The small offset keeps a line that runs between two cells on one side of them.
            x, y = (first + (last - first) * i / count for first, last in zip(start, end))
            cell = cell_at((x + 1e-4, y))
            if cell in chain:
                del chain[chain.index(cell) + 1:]
                continue
            touching = next((k for k, earlier in enumerate(chain) if steps_between(earlier, cell) == 1), None)
            if touching is not None:
                del chain[touching + 1:]
            chain.append(cell)
    return chain

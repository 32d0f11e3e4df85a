"""Reads a map's description and draws it on a sheet, one statement after the other. README.md lists the statements."""

import functools
import math
import re
import statistics
import sys

import atlas
import hexes
from projection import WARPS, Projection
from sheet import COVERS, MARKS, WATER, Sheet

WORD = re.compile(r"'.*'|\"[^\"]*\"|\S+")
CELL = re.compile(r"(-?\d+),(-?\d+)")
PLACE = re.compile(r"(-?[\d.]+)/(-?[\d.]+)")
STATEMENTS = {}


def statement(*names):
    """Registers a method under its own name, or under each of `names`, which it then takes as its first argument."""
    def register(method):
        for name in names:
            STATEMENTS[name] = lambda self, *words, name=name: method(self, name, *words)
        if not names:
            STATEMENTS[method.__name__] = method
        return method
    return register


def options_of(words):
    """Splits words into the plain ones and a table of the `key=value` ones."""
    return [word for word in words if "=" not in word], dict(word.split("=", 1) for word in words if "=" in word)


class Description:
    def __init__(self, path):
        self.folder = path.parent
        self.sheet = None
        self.pins = []
        self.warp_kind = "spline"
        self.places = {}
        self.sites = {}
        self.read(path)

    def read(self, path):
        text = path.read_text(encoding="utf-8")
        for found in re.finditer(r"^[^\s#].*(\n[ \t]+\S.*)*", text, re.MULTILINE):
            self.where = f"{path.name}:{text.count(chr(10), 0, found.start()) + 1}"
            name, *words = [word.strip('"') for word in WORD.findall(re.sub(r"\s# .*", "", found.group()))]
            if name not in STATEMENTS:
                sys.exit(f"{self.where}: unknown statement '{name}'")
            if self.sheet is None and name not in ("size", "include"):
                sys.exit(f"{self.where}: a description begins with `size`")
            try:
                STATEMENTS[name](self, *words)
            except (ValueError, TypeError, KeyError, IndexError, OSError) as fault:
                sys.exit(f"{self.where}: {name}: {fault}")

    def warn(self, message):
        print(f"{self.where}: warning: {message}", file=sys.stderr)

    # Where things are.

    @functools.cached_property
    def projection(self):
        projection = Projection(self.pins, self.warp_kind)
        folded = [cell for cell in self.sheet.ground if projection.is_folded_at(hexes.centre(cell))]
        if folded:
            self.warn(f"the pins fold the map over itself on {len(folded)} cells, near {folded[len(folded) // 2]}")
        return projection

    @functools.cached_property
    def samples(self):
        """For each cell, the places at its centre and at six points round it."""
        offsets = [(0, 0)] + [(math.cos(k * math.pi / 3) / 3, math.sin(k * math.pi / 3) / 3) for k in range(6)]
        return {cell: [self.projection.place_at((x + dx, y + dy)) for dx, dy in offsets]
                for cell in self.sheet.ground for x, y in [hexes.centre(cell)]}

    def covered(self, region, cell):
        return statistics.mean(place in region for place in self.samples[cell])

    def place_named(self, word):
        if found := PLACE.fullmatch(word):
            return float(found[1]), float(found[2])
        if word not in self.places:
            raise ValueError(f"'{word}' is neither a cell, a latitude/longitude nor a known place")
        return self.places[word]

    def point(self, word):
        if found := CELL.fullmatch(word):
            return hexes.centre((int(found[1]), int(found[2])))
        if word in self.sites:
            return hexes.centre(self.sites[word])
        return self.projection.point_of(self.place_named(word))

    def cell(self, word):
        """The cell of the sheet that is nearest to a point."""
        column, row = hexes.cell_at(self.point(word))
        return min(max(column, 0), self.sheet.last[0]), min(max(row, 0), self.sheet.last[1])

    def nearest(self, word, fits):
        """A cell that is named by its numbers stays; any other point moves to the nearest cell that fits."""
        if CELL.fullmatch(word) or word in self.sites:
            return self.cell(word)
        point = self.point(word)
        return min(filter(fits, self.sheet.ground), key=lambda cell: math.dist(hexes.centre(cell), point))

    def area(self, words):
        (shape, *words), options = options_of(words)
        cells = self.shape(shape, words)
        for key, value in options.items():
            tests = {"of": lambda cell: self.sheet.owners.get(cell, "-") in value,
                     "on": lambda cell: self.sheet.ground[cell] in value.split(","),
                     "above": lambda cell: atlas.height(self.samples[cell][0]) >= float(value),
                     "below": lambda cell: atlas.height(self.samples[cell][0]) < float(value)}
            cells = list(filter(tests[key], cells))
        return cells

    def shape(self, shape, words):
        cells = list(self.sheet.ground)
        if shape == "all":
            return cells
        if shape == "at":
            return [self.cell(word) for word in words]
        if shape == "within":
            ring = [self.point(word) for word in words]
            edges = list(zip(ring, ring[1:] + ring[:1]))
            return [cell for cell in cells for point in [hexes.centre(cell)] if hexes.encloses(ring, point)
                    or any(hexes.distance_to_segment(point, *edge) < 0.01 for edge in edges)]
        if shape == "inside":
            ring = [self.place_named(word) for word in words]
            return [cell for cell in cells if hexes.encloses(ring, self.samples[cell][0])]
        if shape == "along":
            return [cell for cell in hexes.trace([self.point(word) for word in words]) if cell in self.sheet.ground]
        if shape == "near":
            points = [self.point(word) for word in words[1:]]
            stretches = list(zip(points, points[1:] or points))
            return [cell for cell in cells if float(words[0]) + 0.01 >=
                    min(hexes.distance_to_segment(hexes.centre(cell), *stretch) for stretch in stretches)]
        if shape == "country":
            regions = [atlas.country(name) for name in words]
            return [cell for cell in cells if (share := sum(self.covered(region, cell) for region in regions))
                    and share * 2 >= self.covered(atlas.land(), cell)]
        raise ValueError(f"'{shape}' is no area")

    # The frame.

    @statement()
    def size(self, last_column, last_row):
        self.sheet = Sheet(int(last_column), int(last_row))

    @statement()
    def include(self, name):
        self.read(self.folder / name)

    @statement()
    def place(self, *words):
        for name, place in zip(words[::2], words[1::2], strict=True):
            self.places[name] = self.place_named(place)

    @statement()
    def pin(self, *words):
        if "projection" in vars(self):
            raise ValueError("all pins come before anything is drawn")
        for place, cell in zip(words[::2], words[1::2], strict=True):
            self.pins.append((self.place_named(place), self.point(cell)))

    @statement()
    def warp(self, kind):
        if "projection" in vars(self):
            raise ValueError("the warp is chosen before anything is drawn")
        if kind not in WARPS:
            raise ValueError(f"'{kind}' is no warp")
        self.warp_kind = kind

    @statement()
    def corners(self, north_west, south_east):
        (north, west), (south, east) = self.place_named(north_west), self.place_named(south_east)
        right, bottom = self.sheet.last[0] + 0.5, self.sheet.last[1] * hexes.ROW_PITCH
        self.pins += [((north, west), (0, 0)), ((north, east), (right, 0)),
                      ((south, west), (0, bottom)), ((south, east), (right, bottom))]

    # From the atlas.

    @statement()
    def coast(self, land_share=0.5):
        for cell in self.sheet.ground:
            if self.covered(atlas.land(), cell) < float(land_share):
                self.sheet.paint("water", cell)

    @statement()
    def lakes(self, water_share=0.4):
        for cell in self.sheet.ground:
            if self.covered(atlas.lakes(), cell) >= float(water_share):
                self.sheet.paint("water", cell)

    @statement()
    def heights(self, hill, mountain, ruggedness=1):
        for cell, places in self.samples.items():
            metres = [max(0, atlas.height(place)) for place in places]
            measure = statistics.mean(metres) + float(ruggedness) * (max(metres) - min(metres))
            if measure >= float(hill):
                self.sheet.paint("mountain" if measure >= float(mountain) else "hill", cell)

    @statement()
    def rivers(self, *words):
        allowed = set(self.area(words or ["all"]))
        latitudes, longitudes = zip(*(places[0] for places in self.samples.values()))
        south, north, west, east = min(latitudes), max(latitudes), min(longitudes), max(longitudes)
        for line in atlas.rivers():
            shown = [place for place in line if south - 1 < place[0] < north + 1 and west - 1 < place[1] < east + 1]
            chain = hexes.trace([self.projection.point_of(place) for place in shown])
            self.sheet.lay_river([cell for cell in chain if cell in allowed])

    # By hand.

    @statement(*(MARKS.keys() - {"town", "harbour"}))
    def paint(self, ground, *words):
        for cell in self.area(words):
            self.sheet.paint(ground, cell)

    @statement()
    def river(self, *words):
        self.sheet.lay_river(hexes.trace([self.point(word) for word in words]))

    @statement("road", "rail")
    def way(self, kind, *words):
        self.sheet.lay_way(kind, [self.nearest(word, lambda cell: not self.sheet.is_water(cell)) for word in words])

    @statement()
    def erase(self, kind, *words):
        self.sheet.lines[kind].difference_update(self.area(words))

    @statement()
    def mark(self, mark, *words):
        self.sheet.marks.update(dict.fromkeys(self.area(words), mark))

    @statement()
    def cover(self, kind, *words):
        self.sheet.cover.update(dict.fromkeys(self.area(words), COVERS[kind]))

    @statement("owner", "seaowner")
    def own(self, kind, mark, *words):
        cells = [cell for cell in self.area(words) if self.sheet.is_water(cell) == (kind == "seaowner")]
        self.sheet.owners.update(dict.fromkeys(cells, mark))

    @statement()
    def spread(self):
        """Land that is nobody's yet, such as a shore that the atlas's countries miss, goes to the nearest owner."""
        owned = {cell: mark for cell, mark in self.sheet.owners.items() if not self.sheet.is_water(cell)}
        for cell in self.sheet.ground:
            if cell not in owned and not self.sheet.is_water(cell):
                self.sheet.owners[cell] = owned[min(owned, key=lambda other: hexes.steps_between(cell, other))]

    @statement("town", "harbour", "building")
    def build(self, kind, where, building, *fields):
        sheet = self.sheet

        def fits(cell):
            shore = any(not sheet.is_water(near) for near in hexes.neighbours(cell))
            ground = sheet.is_water(cell) and shore if kind == "harbour" else not sheet.is_water(cell)
            return ground and sheet.is_in_play(cell) and cell not in sheet.buildings

        name, _, spot = where.rpartition("@")
        cell = self.nearest(spot, fits)
        if cell in sheet.buildings and not name and spot in self.sites:
            cell = min(filter(fits, sheet.ground), key=lambda other: (
                hexes.steps_between(cell, other), sheet.terrain_mark(other) != ".", other))
        if cell in sheet.buildings:
            raise ValueError(f"{cell} already has a building")
        if not sheet.is_in_play(cell):
            self.warn(f"{where} lies on the outer ring, out of play")
        if not CELL.fullmatch(spot) and math.dist(hexes.centre(cell), self.point(spot)) > 2:
            self.warn(f"{where} had to move far, to {cell}")
        if kind != "building":
            sheet.ground[cell] = kind
        elif sheet.ground[cell] not in WATER | {"steppe", "palms"}:
            sheet.ground[cell] = "land"
        if kind == "town" and (name or spot in self.places):
            name = name or spot
            if not any(field.startswith(("'", "text=")) for field in fields):
                fields = (f"'{name}'", *fields)
        if name:
            self.sites[name] = cell
        sheet.buildings[cell] = " ".join((f"{int(building):<2}", *fields)).rstrip()

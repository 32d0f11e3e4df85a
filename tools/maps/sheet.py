"""A map while it is drafted: the ground of each cell, the lines laid over it, owners, cover and buildings."""

import hexes

WATER = {"water", "ocean", "harbour"}

# The terrain mark of each ground: bare, with a river, with a road.
MARKS = {
    "land": ".r=", "steppe": ",r=", "forest": "fq/", "hill": "hj^", "woodedhill": "FQ^", "mountain": "MJA",
    "palms": "yrY", "trench": "trT", "town": "cRC", "outskirts": "ur=", "water": "wwW", "ocean": "~~W",
    "harbour": "ppp",
}
MIXED = {frozenset(("forest", "hill")): "woodedhill", frozenset(("forest", "woodedhill")): "woodedhill",
         frozenset(("hill", "woodedhill")): "woodedhill"}
COVERS = {"none": ".", "grass": "g", "desert": "d", "ice": "i", "tundra": "t", "beach": "b"}
OUT_OF_PLAY, NO_MANS_LAND = ".", "-"

# What a road or a railway pays for a cell, beyond the 1 of open land.
DETOURS = {"forest": 0.2, "hill": 0.3, "woodedhill": 0.5, "mountain": 1.5, "outskirts": 0.6}
RIVER_DETOUR, ALONGSIDE_DETOUR, SHARED_STRETCH = 2, 0.4, 0.6


class Sheet:
    def __init__(self, last_column, last_row):
        self.last = last_column, last_row
        self.rows = [[(column, row) for column in range(last_column + 1)] for row in range(last_row + 1)]
        self.ground = {cell: "land" for row in self.rows for cell in row}
        self.lines = {"river": set(), "road": set(), "rail": set()}
        self.termini = {"road": set(), "rail": set()}
        self.owners, self.cover, self.buildings, self.marks = {}, {}, {}, {}

    def is_water(self, cell):
        return self.ground.get(cell) in WATER

    def is_in_play(self, cell):
        return 0 < cell[0] < self.last[0] and 0 < cell[1] < self.last[1]

    def paint(self, ground, cell):
        """Only `land` and the waters overwrite anything; the others spare water and towns, and woods climb hills."""
        old = self.ground[cell]
        if ground in WATER:
            self.lines["river"].discard(cell)
        elif ground != "land" and (old in WATER or old == "town" or (old == "mountain" and ground != "outskirts")):
            return
        self.ground[cell] = MIXED.get(frozenset((old, ground)), ground)

    def lay_river(self, chain):
        """Leaves out the cells that would only thicken a river that is already there."""
        chain = [cell for cell in chain if cell in self.ground and not self.is_water(cell)]
        self.lines["river"].update(chain)
        for cell in chain:
            if self.is_redundant(cell, self.lines["river"]):
                self.lines["river"].remove(cell)

    @staticmethod
    def is_redundant(cell, line):
        """Whether the cell's neighbours on the line are two or more that follow one another round it."""
        ring = [neighbour in line for neighbour in hexes.neighbours(cell)]
        runs = sum(ring[i] and not ring[i - 1] for i in range(6))
        return cell in line and runs == 1 and sum(ring) > 1

    def lay_way(self, kind, stops):
        """A road or a railway: it goes round water, crosses rivers squarely and would rather join its like."""
        laid = self.lines[kind]

        def cost(cell):
            if cell in laid:
                return SHARED_STRETCH
            if cell not in self.ground or self.is_water(cell):
                return None
            alongside = sum(neighbour in laid for neighbour in hexes.neighbours(cell))
            river = RIVER_DETOUR if cell in self.lines["river"] else 0
            return 1 + DETOURS.get(self.ground[cell], 0) + river + ALONGSIDE_DETOUR * alongside

        for start, goal in zip(stops, stops[1:]):
            way = hexes.cheapest_way(start, goal, cost)
            if way is None:
                raise ValueError(f"no way over land from {start} to {goal}")
            laid.update(way)
        self.termini[kind].update((stops[0], stops[-1]))
        for cell in sorted(laid - self.termini[kind] - self.buildings.keys()):
            if self.is_redundant(cell, laid):
                laid.remove(cell)

    def terrain_mark(self, cell):
        if cell in self.marks:
            return self.marks[cell]
        ground = self.ground[cell]
        bare, with_river, with_road = MARKS[ground]
        river, road, rail = (cell in self.lines[kind] for kind in ("river", "road", "rail"))
        if ground in WATER:
            return with_road if road or rail else bare
        if ground == "town":
            return ("Z" if river else "S") if rail else with_river if river else with_road if road else bare
        if rail:
            return ("X" if road else "b") if river else "+" if road else "#"
        return ("B" if river else with_road) if road else with_river if river else bare

    def owner_mark(self, cell):
        """A harbour without an owner of its own belongs to the land beside it."""
        if not self.is_in_play(cell):
            return OUT_OF_PLAY
        if cell not in self.owners and self.ground[cell] == "harbour":
            shore = [self.owners[near] for near in hexes.neighbours(cell)
                     if near in self.owners and not self.is_water(near)]
            return max(shore, key=shore.count, default=NO_MANS_LAND)
        return self.owners.get(cell, NO_MANS_LAND)

    def grid(self, mark):
        return [" " * (y % 2) + " ".join(map(mark, row)) for y, row in enumerate(self.rows)]

    def parts(self):
        """The parts of a scenario file that the sheet fills, by key."""
        parts = {"terrain": self.grid(self.terrain_mark), "owners": self.grid(self.owner_mark)}
        if self.cover:
            parts["cover"] = self.grid(lambda cell: self.cover.get(cell, COVERS["none"]))
        parts["buildings"] = [f"{f'{x},{y}':<6} {line}" for (x, y), line in self.buildings.items()]
        return parts

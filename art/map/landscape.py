"""Contact sheets: a sample landscape, put together from the rendered sheets just as the battle map does it."""

import math
from collections import defaultdict
from random import Random

from kit.picture import Picture
from kit.svg import element, group, rect

from . import base_tiles, borders, coast, lines
from .colours import GROUNDS
from .hexes import CORNER_PIECE, EDGE_FRAMES, LINE_OFFSETS, LONE_FRAMES, SLOTS, STEP_X, STEP_Y
from .textures import DEEP_WATER_SIZE

TERRAINS = {
    ".": "land", "~": "water", "F": "forest", "h": "hill", "M": "mountain", "H": "hill forest", "T": "trench",
    "P": "palm", "u": "urban", "r": "river", "f": "river forest", "-": "road", "w": "road forest", "k": "road hill",
    "=": "railroad", "+": "road railroad", "B": "river road bridge", "b": "river railroad bridge", "c": "road urban",
    "C": "road railroad urban",
}  # fmt: skip
# Each cell is its terrain and its ground cover: gras, desert, ice, tundra, beach.
MAP = """
~ ~ ~ ~ ~ ~ . . F F . MiMiMi.i.i.i.i.i.i
~ ~ ~ ~ ~ . . F F F h M MiMiFiFi.i.i.i.i
~ ~ ~ ~ ~b.b. F F H h r M M hi.ici-i-i-i
~ ~ . ~b~bC - w - . r h h . F - Fi.i.i.i
~ ~ F h ~ u = . . - r . F F . - . . . .
~ ~ ~ ~ ~ . = . . B C u F . k h T . .t.t
~ ~ ~ ~ ~ . . = = b u + = = + = = =t=t=t
~ ~ ~ ~ r r . . r . . - . - . T .t.tFt.t
~ ~ ~ ~ . .grgrgrg.gFg. c - . T .tFtFtFt
~ ~ ~ ~ ~ FgFg.g.g.g. - . h h . . .tFt.t
~ ~ ~ ~ ~ ~ F . h M h - . hd.d.d.d. . .
~ ~ ~ ~ ~ ~ ~ . M M .d-d.d.dPdPdhd.d.d.d
~ ~ ~ ~ . ~ ~ ~ ~d.d.d.d-d-d-dPd.dMdMd.d
~ ~ ~ ~ ~ ~ ~ ~ ~d~dPd.d.d.d.d.dhd.d.d.d
~ ~ ~ ~ ~ ~ ~ ~ ~ ~d~d.d.d.d.d.d.d.d.d.d
"""
COVERS = {name[0]: name for name in GROUNDS if name != "land"}
BUILDINGS = {
    (5, 3): 3, (10, 5): 7, (12, 8): 1, (16, 2): 2, (4, 3): 22, (7, 5): 18, (11, 5): 11, (13, 7): 26, (8, 4): 31,
    (14, 12): 46, (2, 8): 30, (4, 12): 45, (7, 10): 33,
}  # fmt: skip
NATIONS = {2: (0.2, 0.2, 0.2), 4: (0.1, 0.1, 1), 6: (0, 0.6, 0)}
CONQUERED = {(13, 4), (14, 4), (13, 5), (14, 5), (14, 6), (14, 7), (15, 7), (14, 8), (15, 8)}
FEATURES = {"hill": base_tiles.HILLS, "mountain": base_tiles.MOUNTAINS, "trench": base_tiles.TRENCHES}
LAYERS = "ground cover water nation special border coast terrain build smoke fog flag".split()
SHEETS = {
    "sprite/map_basic_tile_sheet": (10, 4),
    "sprite/map_tile_sheet_low": (10, 28),
    "sprite/map_fog_tile": (10, 2),
    "sprite/building_bar_sprite": (8, 1),
    "sprite/smoke_sprite2": (8, 2),
    "sprite/explosion2": (8, 5),
    "flag/flag_round_sheet": (8, 5),
    "building/building_sheet": (8, 6),
    **{f"sprite/map_{kind}_tile_sheet": (10, 7) for kind in (*COVERS.values(), "forest", "palm", "urban")},
}

CELLS = {
    (column, row): {*TERRAINS[line[2 * column]].split(), COVERS.get(line.ljust(40)[2 * column + 1])}
    for row, line in enumerate(MAP.strip().splitlines())
    for column in range(20)
}
LAST_COLUMN, LAST_ROW = max(CELLS)


def _centre(cell):
    return cell[0] * STEP_X + cell[1] % 2 * STEP_X // 2, cell[1] * STEP_Y


def _neighbour(cell, slot):
    x, y = (a + b for a, b in zip(_centre(cell), SLOTS[slot]))
    return x // STEP_X, y // STEP_Y


def _joined(cell, flag):
    return tuple(slot for slot in SLOTS if flag in CELLS.get(_neighbour(cell, slot), ()))


def _is_land(cell):
    return "water" not in CELLS.get(cell, {"water"})


def _owner(cell):
    return 2 if cell in CONQUERED or cell[0] > 14 and cell[1] < 10 else 6 if cell[1] > 10 else 4


def _sprite(name, x, y, width, height, frame=1, **attributes):
    columns, rows = SHEETS.get(name, (1, 1))
    stretch = dict(preserveAspectRatio="none")
    picture = element("image", href=f"assets/{name}@4x.png", width=columns * 100, height=rows * 100, **stretch)
    view = f"{(frame - 1) % columns * 100} {(frame - 1) // columns * 100} 100 100"
    box = dict(x=x - width / 2, y=y - height / 2, width=width, height=height)
    return element("svg", picture, viewBox=view, **box, **stretch, **attributes)


def _tile(cell, frame, sheet="basic_tile_sheet"):
    return _sprite(f"sprite/map_{sheet}", *_centre(cell), 42, 46, frame)


def _tiles(cell, layers):
    flags, key = CELLS[cell], 1 + cell[1] * (LAST_COLUMN + 1) + cell[0]
    variant = key % 4

    def edge_piece(kind):
        return _tile(cell, EDGE_FRAMES.get(_joined(cell, kind), LONE_FRAMES[variant]), f"{kind}_tile_sheet")

    layers["water" if "water" in flags else "ground"] += _tile(cell, base_tiles.WATER if "water" in flags else 1)
    layers["cover"] += "".join(edge_piece(kind) for kind in COVERS.values() if kind in flags)
    layers[f"nation{_owner(cell)}" if cell in CONQUERED else "nation"] += _tile(cell, base_tiles.NATION)
    if "land" in flags and cell not in BUILDINGS:
        modifier = (key - 1) % (math.floor(LAST_COLUMN / 2.5) + 1) * 2.5
        layers["terrain"] += _tile(cell, base_tiles.LAND_VARIANTS + int((key + modifier) % 6))
    for kind, base in (("river", lines.RIVER_BASE), ("railroad", lines.RAILROAD), ("road", lines.ROAD)):
        if kind in flags:
            mouth = _joined(cell, "water")[:1] if kind == "river" else ()
            offset = LINE_OFFSETS[tuple(sorted(_joined(cell, kind) + mouth))]
            offset += lines.RIVER_VARIANTS[variant] if kind == "river" and offset in lines.RIVER_VARIED else 0
            layers["terrain"] += _tile(cell, base + offset, "tile_sheet_low")
    for kind, first in FEATURES.items():
        layers["terrain"] += _tile(cell, first + variant) if kind in flags else ""
    layers["terrain"] += "".join(edge_piece(kind) for kind in ("forest", "palm", "urban") if kind in flags)
    if "water" in flags and key % 70 == 1:
        layers["terrain"] += _tile(cell, base_tiles.WHITECAPS + variant)


def _shore(cell, layers):
    x, y = _centre(cell)
    land = [slot for slot in SLOTS if _is_land(_neighbour(cell, slot))]
    if not land:
        layers["special"] += _sprite("map/deep_water", x, y, *DEEP_WATER_SIZE)
    for corner, ((dx, dy), first, second) in coast.PIECES.items():
        kind = {(True, True): coast.BOTH, (True, False): coast.FIRST, (False, True): coast.SECOND}.get(
            (first in land, second in land)
        )
        if kind in coast.KINDS[corner]:
            layers["coast"] += _sprite(f"map/coast/coast2_{corner}_{kind}", x + dx, y + dy, *CORNER_PIECE)


def _frontier(cell, layers):
    x, y = _centre(cell)
    for edge, (dx, dy) in borders.CENTRES.items():
        other = _neighbour(cell, edge)
        for half in "ab" if _is_land(other) and _owner(other) != _owner(cell) else "":
            owner = _owner(cell if half == borders.INNER_HALF[edge] else other)
            layers[f"border{owner}"] += _sprite(f"map/border_{edge}{half}", x + dx, y + dy, *CORNER_PIECE)


def _buildings(cell, layers):
    x, y = _centre(cell)
    if "bridge" in CELLS[cell]:
        layers["build"] += _sprite("icons/icon_bridge", x, y, 24, 24, opacity=0.5)
    building = BUILDINGS.get(cell)
    if building:
        layers["build"] += _sprite("building/building_sheet", x, y, 50, 50, building)
    if building and building <= 28:
        bar = 1 + sum(building > last for last in (8, 16, 20, 24))
        layers["flag"] += _sprite("flag/flag_round_sheet", x - 6, y + 14, 15, 15, _owner(cell))
        layers["flag"] += _sprite("sprite/building_bar_sprite", x, y + 14, 27, 16, bar)


def _fog(cell, layers, random):
    (column, row), (x, y) = cell, _centre(cell)
    left, top, right, bottom, odd = column == 0, row == 0, column == LAST_COLUMN, row == LAST_ROW, row % 2
    rim = [
        (left and bottom, 9), (right and top, 11), (right and bottom, 12 + odd), (left and top, 14), (left, 4 - odd),
        (top, 7), (bottom, 6), (right, 13 if odd else 5),
    ]  # fmt: skip
    for applies, dx, dy in ((top, -20, -STEP_Y), (left and not top, -STEP_X, 0), (bottom, 0, 20)):
        layers["fog"] += _sprite("sprite/map_fog_tile", x + dx, y + dy, 62.5, 60, 8) if applies else ""
    frame = next((frame for applies, frame in rim if applies), None)
    if frame:
        layers["fog"] += _sprite("sprite/map_fog_tile", x, y, 52, 48, frame)
    elif math.hypot(x - 330, (y - 220) * 1.1) > 340:
        layers["fog"] += _sprite("sprite/map_fog_tile", x, y, 50, 48, random.randint(1, 3))


def _textures(layers):
    for layer, name, size, opacity, step in (
        ("ground", "dirt", 256, 0.4, 2),
        ("terrain", "dirt2", 256, 0.15, 2),
        ("terrain", "dirt2", 512, 0.15, 4),
    ):
        for column in range(step, LAST_COLUMN - step, 2 * step):
            for row in range(step, LAST_ROW - step, 2 * step):
                layers[layer] += _sprite(f"map/{name}", *_centre((column, row)), size, size, opacity=opacity)


def _tint(nation):
    red, green, blue = NATIONS[nation]
    matrix = element("feColorMatrix", values=f"{red} 0 0 0 0  0 {green} 0 0 0  0 0 {blue} 0 0  0 0 0 1 0")
    return element("filter", matrix, id=f"tint{nation}", color_interpolation_filters="sRGB")


def _landscape():
    layers, random = defaultdict(str), Random(1)
    for cell in CELLS:
        _tiles(cell, layers)
        (_frontier if _is_land(cell) else _shore)(cell, layers)
        _buildings(cell, layers)
        _fog(cell, layers, random)
    _textures(layers)
    x, y = _centre((13, 7))
    layers["smoke"] = _sprite("sprite/smoke_sprite2", x, y - 15, 35, 70)
    stack = ""
    for name in LAYERS:
        stack += layers[name]
        stack += "".join(group(layers[f"{name}{n}"], filter=f"url(#tint{n})") for n in NATIONS if layers[f"{name}{n}"])
    return stack


def _overview():
    """The buildings at playing size, with the markers, symbols and effects below them."""
    body = rect(0, 0, 600, 400, GROUNDS["land"])
    for index in range(48):
        body += _sprite("building/building_sheet", 25 + index % 12 * 50, 25 + index // 12 * 48, 50, 50, index + 1)
    markers = ["target", "target_check", "select", "select_target", "attack", "attack_bomb"]
    body += "".join(_sprite(f"hex_{name}", 25 + i * 46, 220, 44, 48) for i, name in enumerate(markers))
    body += "".join(_sprite(f"pathArrow_{slot}", 320, 225, 88, 96) for slot in SLOTS)
    icons = ["icon_bridge", "icon_damagedBridge", "icon_potonbridge", "own_unit_soldier", "own_unit_tank"]
    icons += ["friend_unit_air", "enemy_unit_naval", "enemy_unit_train", "neutral_unit_building"]
    body += "".join(_sprite(f"icons/{name}", 370 + i * 26, 210, 24, 24) for i, name in enumerate(icons))
    body += "".join(_sprite("sprite/building_bar_sprite", 375 + i * 29, 238, 27, 16, i + 1) for i in range(8))
    body += "".join(_sprite("sprite/smoke_sprite2", 20 + i * 30, 290, 35, 70, 1 + i * 4) for i in range(4))
    body += "".join(_sprite("sprite/explosion2", 160 + i * 58, 290, 64, 64, 1 + i * (i + 3) // 2) for i in range(8))
    return body


def contact_sheets():
    playing_size = (3.4,)
    body = rect(0, 0, 790, 490, "#000") + group(_landscape(), transform="translate(15 15)")
    yield Picture("landscape.png", 790, 490, body, "".join(map(_tint, NATIONS)), scales=playing_size)
    yield Picture("map_pieces.png", 600, 330, _overview(), scales=playing_size)

"""Flag designs. Each is a function of the width, for a flag `HEIGHT` high, so that it also fits a disc."""

from math import cos, pi, sin

from kit.svg import circle, element, group, path, place, polygon, rect, stroke

HEIGHT = 60
MIDDLE = HEIGHT / 2

WHITE = "#f3eee0"
BLACK = "#222325"
RED = "#c0332b"
WINE = "#8f2a30"
ORANGE = "#e28a35"
YELLOW = "#ecc23f"
GOLD = "#d6a73a"
GREEN = "#2f8049"
DARK_GREEN = "#22633c"
SKY = "#4fa3d1"
BLUE = "#2c62a6"
NAVY = "#243c78"
PURPLE = "#672f6e"


def bands(*colours):
    """Equal horizontal bands, from the top."""
    step = HEIGHT / len(colours)
    return lambda width: "".join(
        rect(0, index * step, width, HEIGHT - index * step, colour) for index, colour in enumerate(colours)
    )


def pales(*colours):
    """Equal vertical bands, from the hoist."""

    def draw(width):
        step = width / len(colours)
        return "".join(rect(i * step, 0, width - i * step, HEIGHT, colour) for i, colour in enumerate(colours))

    return draw


def charged(field, emblem, across=0.5, y=MIDDLE, scale=1):
    """`field` with an emblem, drawn about its origin, the share `across` of the way from the hoist."""
    return lambda width: field(width) + place(emblem, x=width * across, y=y, scale=scale)


def nordic(field, cross, inner=None):
    def draw(width):
        arms = f"M0 30H{width}M{width * 0.38} 0V60"
        core = path(arms, stroke=inner, stroke_width=7.5) if inner else ""
        return bands(field)(width) + path(arms, stroke=cross, stroke_width=15 if inner else 12) + core

    return draw


def star(x, y, radius, colour, points=5, inner=0.39, turn=0, **attributes):
    corners = []
    for index in range(points * 2):
        angle, reach = turn + index * pi / points, radius * (inner if index % 2 else 1)
        corners.append((x + reach * sin(angle), y - reach * cos(angle)))
    return polygon(corners, colour, **attributes)


def shield(field, *charges, border=GOLD):
    shape = "M-8 -9H8V3Q8 10 0 12Q-8 10 -8 3Z"
    return path(shape, field) + "".join(charges) + path(shape, stroke=border, stroke_width=1.8)


def crown(y=-10):
    return place(path("M-6 0L-8 -6L-3.5 -3.5L0 -8L3.5 -3.5L8 -6L6 0Z", GOLD, stroke="#7a5a1c", stroke_width=0.6), y=y)


def crescent(field):
    return circle(0, 0, 16, WHITE) + circle(4.5, 0, 13, field)


def iron_cross():
    arm = "M-2.5 -2.5Q-3 -10 -8 -16H8Q3 -10 2.5 -2.5L0 1Z"
    arms = [place(path(arm), rotate=turn).replace(' fill="none"', "") for turn in (0, 90, 180, 270)]
    return group(*arms, fill=WHITE, stroke=WHITE, stroke_width=4.5) + group(*arms, fill=BLACK)


def double_cross():
    return path("M0 -7V7M-3 -3.8H3M-4.8 0H4.8", stroke=WHITE, stroke_width=1.9)


def two_headed_eagle():
    half = path(
        "M0 -7L3 -10L3 -16L8 -18L13 -15L8 -14L7 -8L12 -10L21 -18L20 -11L16 -8L21 -8L19 -3L15 -3L19 0L16 4L12 2L14 7"
        "L7 4L6 7L13 13L10 16L4 10L5 18L0 22H-0.3V-7Z",
        BLACK,
    )
    return half + place(half, mirror=True)


def crossed_swords():
    sword = path("M0 -25L2.6 -20V11H-2.6V-20Z", WHITE) + stroke("M-7 12H7M0 12V22", GOLD, 3.4)
    return place(sword, rotate=42) + place(sword, rotate=-42)


def union_flag(width, height=HEIGHT):
    saltire, cross = f"M0 0L{width} {height}M{width} 0L0 {height}", f"M0 {height / 2}H{width}M{width / 2} 0V{height}"
    lines = ((saltire, WHITE, 0.2), (saltire, RED, 0.07), (cross, WHITE, 0.33), (cross, RED, 0.2))
    strokes = (path(d, stroke=colour, stroke_width=height * share) for d, colour, share in lines)
    return element("svg", rect(0, 0, width, height, NAVY), *strokes, width=width, height=height)


def stars_and_stripes(width):
    canton, depth = max(width * 0.42, 33), HEIGHT * 7 / 13
    columns, rows = (8, 6) if width > HEIGHT else (5, 5)
    stars = (
        star(canton * (column + 0.6) / (columns + 0.2), depth * (row + 0.6) / (rows + 0.2), 2.2, WHITE)
        for column in range(columns)
        for row in range(rows)
    )
    return bands(*[RED, WHITE] * 6, RED)(width) + rect(0, 0, canton, depth, NAVY) + "".join(stars)


def greece(width):
    side = HEIGHT * 5 / 9
    cross = path(f"M0 {side / 2}H{side}M{side / 2} 0V{side}", stroke=WHITE, stroke_width=HEIGHT / 9)
    return bands(*[BLUE, WHITE] * 4, BLUE)(width) + rect(0, 0, side, side, BLUE) + cross


def soviet_union(width):
    x, y, radius = (22, 20, 14) if width > HEIGHT else (30, 31, 18)
    return bands(RED)(width) + star(x, y, radius, YELLOW) + star(x, y, radius * 0.66, RED)


def spanish_morocco(width):
    canton = rect(0, 0, 38, 34, GREEN)
    corners = [(21 + 11 * sin(step * 0.8 * pi), 20 - 11 * cos(step * 0.8 * pi)) for step in range(5)]
    return bands(RED)(width) + canton + polygon(corners, stroke=WHITE, stroke_width=1.8)


def army_group(width):
    """The chequered flag of a field headquarters."""
    half, inset = width / 2, 11
    chequers = rect(inset, inset, half - inset, MIDDLE - inset, BLACK)
    chequers += rect(half, MIDDLE, half - inset, MIDDLE - inset, BLACK)
    return bands(RED)(width) + rect(inset, inset, width - 2 * inset, HEIGHT - 2 * inset, WHITE) + chequers


def baltic_states(width):
    states = bands(BLUE, BLACK, WHITE), bands(WINE, WINE, WHITE, WINE, WINE), bands(YELLOW, DARK_GREEN, RED)
    return "".join(place(state(width / 3 + 0.3), x=index * width / 3) for index, state in enumerate(states))


def portugal(width):
    arms = circle(0, 0, 13, stroke=YELLOW, stroke_width=4) + place(
        shield(WHITE, circle(0, 0, 3, NAVY), border=RED), y=-1
    )
    return charged(pales(DARK_GREEN, DARK_GREEN, RED, RED, RED), arms, across=0.4)(width)


def vichy_france(width):
    """The tricolour over the red and yellow stripes of the armistice forces."""
    stripes = (rect(0, 40 + index * 5, width, 5, colour) for index, colour in enumerate((YELLOW, RED, YELLOW, RED)))
    return FRANCE(width) + "".join(stripes)


def commonwealth(width):
    fly = width * 0.76
    southern_cross = ((0, 13), (-8, 28), (8, 25), (0, 48))
    stars = "".join(star(fly + x, y, 4.2, WHITE, points=7, inner=0.46) for x, y in southern_cross)
    return bands(NAVY)(width) + union_flag(width * 0.52, 32) + stars + star(width * 0.3, 45, 7.5, WHITE, 7, 0.46)


FRANCE = pales(NAVY, WHITE, RED)
SPAIN = bands(RED, YELLOW, YELLOW, RED)

SAVOY_ARMS = shield(RED, path("M0 -9V12M-8 0H8", stroke=WHITE, stroke_width=3.6), border=BLUE) + crown()
SLOVAK_ARMS = shield(RED, double_cross(), path("M-7 7Q0 1 7 7L0 12Z", BLUE), border=WHITE)
HUNGARIAN_ARMS = shield(RED, double_cross(), path("M-7 7Q0 2 7 7L0 12Z", GREEN)) + crown()
SPANISH_ARMS = shield(RED, path("M0 -9H8V1H-8V4Q-7 10 0 12Z", WHITE), border="#7a5a1c") + crown()
EGYPTIAN_STARS = "".join(star(x, y, 4, WHITE) for x, y in ((3, -6), (3, 6), (12, 0)))

#: By nation id.
NATIONS = {
    1: charged(bands("#8b9090"), star(0, 0, 20, WHITE, points=4, inner=0.3)),
    2: charged(bands(BLACK, WHITE, RED), iron_cross(), scale=0.95),
    3: pales(BLACK, YELLOW, RED),
    4: FRANCE,
    5: bands(RED, WHITE, NAVY),
    6: charged(pales(GREEN, WHITE, RED), SAVOY_ARMS, y=32, scale=1.1),
    7: charged(bands(RED), path("M-18 0H18M0 -18V18", stroke=WHITE, stroke_width=11)),
    8: charged(bands(RED, WHITE, GREEN), HUNGARIAN_ARMS, y=32),
    9: bands(NAVY, WHITE, RED),
    10: pales(NAVY, YELLOW, RED),
    11: bands(WHITE, GREEN, RED),
    12: greece,
    13: soviet_union,
    14: charged(SPAIN, SPANISH_ARMS, across=0.4, y=32, scale=0.85),
    15: union_flag,
    16: nordic(WHITE, NAVY),
    17: nordic(RED, WHITE, NAVY),
    18: charged(bands(RED), two_headed_eagle(), y=28),
    19: nordic(RED, WHITE),
    20: stars_and_stripes,
    21: bands(RED, YELLOW, PURPLE),
    22: charged(bands(WHITE, BLUE, RED), SLOVAK_ARMS, across=0.42, y=28, scale=1.3),
    23: bands(RED, WHITE, SKY),
    24: bands(WHITE, RED),
    25: spanish_morocco,
    26: army_group,
    27: baltic_states,
    28: nordic(BLUE, YELLOW),
    29: portugal,
    30: pales(GREEN, WHITE, ORANGE),
    31: charged(bands(WINE), crossed_swords()),
    32: charged(bands(RED), crescent(RED) + star(17, 0, 7.5, WHITE, turn=-pi / 2), across=0.41),
    33: vichy_france,
    34: charged(bands(GREEN), crescent(GREEN) + EGYPTIAN_STARS, scale=1.15),
    35: commonwealth,
}

#: Present-day flags, by the name of the text table.
LANGUAGES = {
    "loca.de_DE": bands(BLACK, RED, YELLOW),
    "loca.en_EN": union_flag,
    "loca.es_ES": SPAIN,
    "loca.fr_FR": FRANCE,
    "loca.it_IT": pales(GREEN, WHITE, RED),
    "loca.pt_PT": portugal,
}

"""The marks beside a unit: health, morale, fuel, honor and the plate that holds its flag.

The plate is open where the flag sits and the morale mark where the health bar sits, so each pair shares a centre
and may be stacked in either order.
"""

from math import cos, pi, sin

from kit.palette import BRASS, BRASS_DARK, BRASS_LIGHT, INK, PAPER, SLATE, SLATE_DARK, SLATE_LIGHT, STEEL, lighter
from kit.picture import Picture, sheet
from kit.svg import circle, element, path, place, rect, stroke

STEPS = 12
GOOD, WORN, LOW, CRITICAL = "#7fc24f", "#e3c63f", "#ec9333", "#de4630"
BRONZE, SILVER, GOLD = "#d08f55", "#dde3e6", "#f4cd52"
CHEVRONS_PER_METAL = 4


def health_colour(step):
    return CRITICAL if step <= 3 else LOW if step <= 5 else WORN if step <= 8 else GOOD


def health_bar(step):
    height, colour = 11.4 * step / STEPS, health_colour(step)
    casing = rect(1.7, 0.5, 4.6, 13, SLATE_LIGHT, rx=1, stroke=INK, stroke_width=0.9)
    level = rect(2.4, 12.7 - height, 3.2, height, colour) + rect(2.4, 12.7 - height, 1, height, lighter(colour, 0.45))
    return casing + level + path("M2.4 4.15h3.2M2.4 7h3.2M2.4 9.85h3.2", stroke=INK, stroke_width=0.3, opacity=0.6)


def health_ring(step):
    angle = 2 * pi * min(step / STEPS, 0.9999)
    arc = f"M12 1.7A10.3 10.3 0 {int(angle > pi)} 1 {12 + 10.3 * sin(angle):.3f} {12 - 10.3 * cos(angle):.3f}"
    track = circle(12, 12, 10.3, stroke=INK, stroke_width=3) + circle(
        12, 12, 10.3, stroke=SLATE_LIGHT, stroke_width=1.8
    )
    return track + path(arc, stroke=health_colour(step), stroke_width=1.8)


def inked(d, colour, width):
    return stroke(d, INK, width + 1) + stroke(d, colour, width)


def morale_mark(colour, arrows=""):
    """A coloured frame round the health bar, with arrows on its left."""
    frame = "M8.2 3H11.8Q12.8 3 12.8 4V16Q12.8 17 11.8 17H8.2Q7.2 17 7.2 16V4Q7.2 3 8.2 3Z"
    return inked(frame, colour, 0.8) + inked(arrows, colour, 1.3) if arrows else stroke(frame, colour, 0.5)


def morale_marks():
    """Steady, high, shaken, broken and routed."""
    up, down = "M1.5 {}l1.9 -2l1.9 2", "M1.5 {}l1.9 2l1.9 -2"
    return [
        morale_mark(INK),
        morale_mark(GOOD, up.format(9.5) + up.format(12.7)),
        morale_mark(LOW, down.format(9)),
        morale_mark(CRITICAL, down.format(7.4) + down.format(10.6)),
        morale_mark(CRITICAL, down.format(5.8) + down.format(9) + down.format(12.2)),
    ]


def fuel_can(colour):
    can = path(
        "M2.4 3.6L4.4 1.6H9Q9.7 1.6 9.7 2.3V10.2Q9.7 11 9 11H3.1Q2.4 11 2.4 10.2Z",
        colour,
        stroke=INK,
        stroke_width=0.8,
        stroke_linejoin="round",
    )
    pressing = stroke("M4 5.3L8.1 9.5M8.1 5.3L4 9.5", INK, 0.6, opacity=0.7) + rect(5.2, 6.5, 1.7, 1.8, colour)
    return stroke("M3.3 2.6L2.3 1.6", INK, 1.7) + can + stroke("M5.6 3.1H8.3", INK, 0.9) + pressing


def fuel_marks():
    """Enough (on the map, where it needs no mark), enough (in the unit bar), low and critical."""
    return ["", fuel_can(GOOD), fuel_can(LOW), fuel_can(CRITICAL)]


def metal(level):
    return (BRONZE, SILVER, GOLD)[(level - 1) // CHEVRONS_PER_METAL]


def honor_chevrons(level):
    """One to four chevrons in bronze, then in silver, then in gold."""
    count = (level - 1) % CHEVRONS_PER_METAL + 1
    chevron = "M0.6 {}l2.4 -1.9l2.4 1.9v2l-2.4 -1.9l-2.4 1.9Z"
    return "".join(
        path(chevron.format(10.4 - 2.65 * index), metal(level), stroke=INK, stroke_width=0.6, stroke_linejoin="round")
        for index in range(count)
    )


def level_badge(level):
    count = (level - 1) % CHEVRONS_PER_METAL + 1
    plate = rect(1, 1, 38, 18, SLATE_DARK, rx=3, stroke=metal(level), stroke_width=0.9)
    chevrons = place(honor_chevrons(level), x=7.5, y=2 - (CHEVRONS_PER_METAL - count) * 1.6, scale=1.22)
    figure = element(
        "text",
        str(level),
        x=26,
        y=15.2,
        fill=PAPER,
        font_family="Bebas Neue",
        font_weight="bold",
        font_size=15,
        text_anchor="middle",
    )
    return plate + chevrons + figure


def level_bar(level):
    pips = (rect(1.4 + 3.15 * i, 1.3, 2.55, 3.4, metal(level) if i < level else SLATE_LIGHT) for i in range(STEPS))
    return rect(0.3, 0.3, 39.4, 5.4, SLATE_DARK, rx=1, stroke=INK, stroke_width=0.6) + "".join(pips)


def flag_plate(ready):
    """The ring round the owner's flag; it shines while the unit can still act."""
    if not ready:
        return circle(13, 13, 7.5, stroke=INK, stroke_width=1.7) + circle(13, 13, 7.4, stroke=STEEL, stroke_width=0.7)
    halo = "".join(
        circle(13, 13, 8 + reach / 2, stroke=BRASS_LIGHT, stroke_width=reach, opacity=0.16)
        for reach in (1.6, 2.4, 3.2, 4)
    )
    return halo + circle(13, 13, 7.9, stroke=INK, stroke_width=2.5) + circle(13, 13, 7.9, stroke=GOLD, stroke_width=1.5)


def card_plate():
    plate = rect(0.6, 0.6, 28.8, 16.8, SLATE, rx=8.4, stroke=BRASS_DARK, stroke_width=1)
    return plate + stroke("M9 0.6H21", BRASS, 0.6)


def strip(name, frames, size, enlarge=1):
    """A sheet of one row, with `enlarge` pixels to the unit for marks that are also shown large."""
    width, height = size
    return sheet(f"assets/sprite/{name}.png", frames, len(frames), (width * enlarge, height * enlarge), (0, 0, *size))


def pictures():
    levels = range(1, STEPS + 1)
    yield strip("health_bar", [health_bar(step) for step in levels], (8, 14), 2)
    yield strip("health_circle", [health_ring(step) for step in levels], (24, 24), 2)
    yield strip("barBg_sheet", morale_marks(), (20, 20), 2)
    yield strip("current_fuel_sprite", fuel_marks(), (12, 12), 2)
    yield strip("unit_hud_sheet", [flag_plate(False), flag_plate(True)], (26, 26), 2)
    yield strip("unit_upgrade_sprite2", [honor_chevrons(level) for level in levels], (6, 13), 2)
    yield strip("unit_upgrade_sprite", [level_badge(level) for level in levels], (40, 20))
    yield strip("unit_upgrade_wide_sprite", [level_bar(level) for level in levels], (40, 6))
    yield Picture("assets/unit_hud_2.png", 30, 18, card_plate())


def contact_sheets():
    body, y = rect(0, 0, 500, 240, "#7f9559"), 4
    for picture in pictures():
        shrink = 1 if picture.width // picture.grid[0] in (30, 40) and picture.height <= 20 else 2
        width, height = picture.width / shrink, picture.height / shrink
        body += element("image", href=picture.path.replace(".png", "@4x.png"), x=8, y=y, width=width, height=height)
        y += height + 6
    yield Picture("unit_marks.png", 500, 240, body, scales=(3,))

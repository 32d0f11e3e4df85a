"""Small signs: unit statistics, locks and ticks, stars, level gauges and what rises from a fight."""

from icons.glyphs import glyph, polar
from icons.metal import DEFS, cut_star, hexagon, icon, laurel, lettering, medallion, plate
from kit.palette import AMBER, BRASS, BRASS_DARK, BRASS_LIGHT, INK, PAPER, RED, SLATE, SLATE_DARK, SLATE_LIGHT, mix
from kit.picture import sheet
from kit.svg import circle, path, rect, stroke

ATTACK, BODY, MOBILITY = "#80392b", "#36586f", "#55663a"
STATISTICS = {
    "damage_soldier": ("soldier", ATTACK),
    "damage_tank": ("tank", ATTACK),
    "damage_air": ("fighter", ATTACK),
    "damage_naval": ("ship", ATTACK),
    "damage_building": ("fort", ATTACK),
    "hp": ("heart", BODY),
    "armor": ("shield", BODY),
    "move": ("forward", MOBILITY),
    "range": ("sight", MOBILITY),
    "supply": ("can", MOBILITY),
}

MOST_STARS = 6


def statistic(name, emblem, enamel):
    tile = rect(1, 1, 22, 22, enamel, rx=3.5) + rect(1, 1, 22, 22, "url(#sheen)", rx=3.5, stroke=INK, stroke_width=0.8)
    return icon(f"icons/unit_{name}", 24, tile, glyph(emblem, 12, 12, 17.5, PAPER, enamel))


def rating_star(x, y, radius, earned):
    return cut_star(x, y, radius, "gold" if earned else "iron")


def star_strips():
    """Lost, then none to six stars, then six in splendour. Drawn narrow: the strip is shown at 132 by 20."""

    def row(earned):
        return "".join(rating_star(16.5 + 33 * index, 16.3, 14, index < earned) for index in range(MOST_STARS))

    lost = row(0) + stroke("M5 16H193", INK, 4) + stroke("M5 16H193", RED, 2.2)
    frames = [lost, *map(row, range(MOST_STARS + 1)), row(MOST_STARS)]
    return sheet("assets/sprite/star_sprite.png", frames, 1, (150, 30), view=(0, 0, 198, 30), defs=DEFS)


def node_stars():
    def arc(earned):
        spots = (polar(88, 28 - 11.2 * index + 180, 55, -56) for index in range(MOST_STARS))
        band = "M13 21Q55 44 97 21"
        stars = "".join(rating_star(x, y + 0.6, 8.8, index < earned) for index, (x, y) in enumerate(spots))
        return stroke(band, BRASS_DARK, 23) + stroke(band, SLATE_DARK, 21) + stars

    return sheet("assets/sprite/event_stars.png", list(map(arc, range(MOST_STARS + 1))), 1, (110, 50), defs=DEFS)


def gauge(width, height, steps, lit, colour):
    """A row of `steps` cells in a dark frame."""
    pitch = (width - 2.4) / steps
    cells = (
        rect(1.2 + pitch * (step + 0.1), 1.6, pitch * 0.8, height - 3.2, colour(step) if step < lit else "#333c44")
        for step in range(steps)
    )
    frame = rect(0.3, 0.3, width - 0.6, height - 0.6, "#12161a", rx=1.2, stroke=BRASS_DARK, stroke_width=0.6)
    return frame + "".join(cells) + rect(0.6, 0.6, width - 1.2, height - 1.2, "url(#sheen)")


def rising_gauge(width, height, steps, lit, colour):
    """Columns that grow to the right."""
    pitch = (width - 1) / steps
    columns = []
    for step in range(steps):
        tall = (height - 1) * (0.3 + 0.7 * step / (steps - 1))
        fill = colour if step < lit else SLATE_LIGHT
        columns.append(rect(0.5 + pitch * step, height - 0.5 - tall, pitch, tall, fill, stroke=INK, stroke_width=0.7))
    return "".join(columns)


def gauges():
    def warming(step):
        return mix(BRASS_LIGHT, AMBER, step / 11)

    def column(file, size, frames):
        return sheet(f"assets/sprite/{file}.png", frames, 1, size, defs=DEFS)

    yield column("general_attributes_sprite", (90, 18), [gauge(90, 18, 12, lit, warming) for lit in range(13)])
    yield column("slot_science_sheet", (24, 12), [rising_gauge(24, 12, 7, lit, "#62b6dc") for lit in range(1, 8)])
    metals = ("bronze", "bronze", "silver", "silver", "gold", "gold")
    yield column(
        "slot_level_sheet",
        (20, 20),
        [
            plate(hexagon(10, 10, 8.6), SLATE, metal) + lettering(str(level), 10, 14.4, 12.5)
            for level, metal in enumerate(metals, 1)
        ],
    )


def battle_signs():
    """They rise from a cell or sit on a unit, so each has a dark outline."""

    def hit(colour, core):
        return glyph("burst", 12, 12, 23, colour, edge=0.7) + glyph("burst", 12, 12, 12, core)

    yield icon("icons/normal_damage_icon", 24, hit(AMBER, PAPER))
    yield icon("icons/critical_damage_icon", 24, hit("#d63a24", "#ffd75e"), glyph("bolt", 12, 12, 16, PAPER, edge=0.9))
    yield icon("icons/star_upgrade", 28, cut_star(14, 15, 12.5))
    yield icon("icons/unit_invisible", 16, medallion(8, 8, 7.7, SLATE_DARK, "silver"), glyph("unseen", 8, 8, 11))
    yield icon("icons/unit_supply_decrease", (20, 24), glyph("can", 10.5, 12, 24, "#c4523a", "#6e2418", 0.9))
    yield icon("icon_hammer", 30, glyph("hammer", 15, 15, 28, BRASS_LIGHT, edge=0.9))


def pictures():
    for name, (emblem, enamel) in STATISTICS.items():
        yield statistic(name, emblem, enamel)
    yield icon("icons/icon_lock", 32, glyph("lock", 16, 16, 30, BRASS_LIGHT, edge=0.9))
    yield icon("icons/icon_green_check", 32, medallion(16, 16, 15, "#4f8a3a", "silver"), glyph("check", 16, 16, 19))
    yield icon("icons/icon_black_reload", 32, medallion(16, 16, 15, SLATE_DARK, "silver"), glyph("reload", 16, 16, 19))
    yield icon("icons/time_normal", 24, medallion(12, 12, 11.4, SLATE, "silver"), glyph("hourglass", 12, 12, 14))
    for name, metal in (("normal", "silver"), ("gold", "gold")):
        wreath = laurel(14, 14, 9.8, metal, leaves=5, leaf=0.5)
        yield icon(f"icons/batch_{name}", 28, wreath, cut_star(14, 14, 7.5, metal))
    yield icon(
        "icons/connection_lost",
        80,
        medallion(40, 40, 38, SLATE),
        glyph("mast", 40, 40, 48),
        medallion(63, 63, 14, RED),
        glyph("cross", 63, 63, 20),
    )
    yield icon("ID", 24, glyph("card", 12, 12, 22, edge=0.7))
    yield icon("bulletpoint_1", 10, path("M5 1L9 5L5 9L1 5Z", "url(#brass)", stroke=INK, stroke_width=0.6))
    yield icon("wreath", 90, circle(45, 45, 31, SLATE_DARK, fill_opacity=0.7), laurel(45, 45, 35, leaves=11))
    pennant = plate("M2-2H38V31L20 38.5L2 31Z", SLATE_DARK, rim=1)
    yield icon("icons/main_menu_campaign_stars", 40, pennant, cut_star(20, 9.5, 7.5), stroke("M9 31H31", BRASS, 0.5))
    yield star_strips()
    yield node_stars()
    yield from gauges()
    yield from battle_signs()

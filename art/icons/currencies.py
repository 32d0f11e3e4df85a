"""The currencies and stocks, each drawn in a square of 48, and the bars that show them."""

from icons.glyphs import glyph, polar
from icons.metal import METALS, cut_star, hexagon, icon, laurel, lettering, medallion, plate
from kit.palette import BRASS_DARK, BRASS_LIGHT, INK, PAPER, RED, SLATE, SLATE_DARK, darker
from kit.svg import circle, ellipse, path, place, rect, stroke

CAMPAIGN_TOKENS = {
    "tutorial": ("#a8702a", "book"),
    "poland": ("#a3372f", "flag"),
    "norway": ("#2f6478", "mountain"),
    "france": ("#36508c", "tank"),
    "england": ("#5d7f9c", "fighter"),
    "africa": ("#b98a3a", "compass"),
    "balkan": ("#55703c", "parachute"),
    "conquer": ("#6a3a5e", "globe"),
    "versus": ("#8a2f28", "swords"),
}


def shape(d, fill):
    return stroke(d, INK, 1.2, fill=fill)


def coin():
    light, middle, dark = METALS["gold"]
    beads = "".join(circle(*polar(18.4, turn, 24, 23), 0.7, dark) for turn in range(0, 360, 15))
    edge = circle(24, 25.2, 21, dark, stroke=INK, stroke_width=1.2)
    face = circle(24, 23, 21, "url(#gold)", stroke=darker(dark, 0.4), stroke_width=0.8)
    field = circle(24, 23, 15.8, "url(#gold-sunk)", stroke=light, stroke_width=0.7)
    return (
        edge + face + beads + field + glyph("crown", 24.6, 23.4, 22, dark, dark) + glyph("crown", 24, 22.4, 22, light)
    )


def experience():
    chevrons = (shape(f"M12 {y}l12 7l12-7v5l-12 7l-12-7Z", "url(#silver)") for y in (20, 27))
    badge = plate("M7 3H41V32L24 45L7 32Z", "#4d7a3c", "silver", 2)
    return badge + "".join(chevrons) + cut_star(24, 14.5, 8.5, "silver")


def science():
    glass = "M19 6V18L7 39Q5 44.5 11 44.5H37Q43 44.5 41 39L29 18V6Z"
    liquid = path("M14.5 26Q19 23.5 24 26T33.5 26L41 39Q43 44.5 37 44.5H11Q5 44.5 7 39Z", "#3c9cc8")
    bubbles = "".join(circle(x, y, r, "#d5f0f8") for x, y, r in ((21, 37, 2.2), (28, 32, 1.6), (25, 20, 1.4)))
    body = stroke(glass, INK, 3.6, fill="#7d9aa6") + liquid + stroke(glass, "#e3eef0", 1.6, fill="url(#sheen)")
    return body + bubbles + stroke("M16.5 29L11.5 39", "#fff", 1.5) + shape("M16.5 3H31.5V7.5H16.5Z", "url(#brass)")


def gem():
    facets = {
        "M13 8L17 19H3Z": "#f09a8a",
        "M13 8H24L17 19Z": "#e0604e",
        "M24 8L31 19H17Z": "#f7b7a6",
        "M24 8H35L31 19Z": "#cf4536",
        "M35 8L45 19H31Z": "#a82c24",
        "M3 19H17L24 43Z": "#c73c30",
        "M17 19H31L24 43Z": "#e0584a",
        "M31 19H45L24 43Z": "#7c1d1a",
    }
    return stroke("M13 8H35L45 19L24 43L3 19Z", INK, 2.4) + "".join(path(d, tone) for d, tone in facets.items())


def medal():
    ribbon = shape("M12 2H36V13L24 22L12 13Z", "#3d6a96") + path("M20 2.6H28V18.3L24 21.3L20 18.3Z", PAPER)
    ribbon += rect(22.7, 2.6, 2.6, 18, RED)
    return ribbon + medallion(24, 32, 14, METALS["bronze"][1], "bronze", 0.16) + cut_star(24, 32.6, 10)


def prestige():
    return medallion(24, 24, 16, "#5b3f86", "gold") + laurel(24, 24, 17.5, leaves=6, leaf=0.48) + cut_star(24, 24.5, 11)


def energy():
    return medallion(24, 24, 21, "#27506b", "silver") + glyph("bolt", 24, 24, 33, "#ffd75e", edge=0.7)


def versus_arms():
    blade = shape("M0-27L2.2-22V13H-2.2V-22Z", "url(#silver)") + shape("M-1.4 14H1.4V24H-1.4Z", "#5a3822")
    sword = blade + shape("M-6 13H6V15.5H-6Z", "url(#gold)") + circle(0, 25, 2.2, "url(#gold)", stroke=INK)
    swords = "".join(place(sword, x=24, y=24, rotate=turn) for turn in (45, -45))
    shield = "M24 9Q30 12 36 12V23Q36 34 24 40Q12 34 12 23V12Q18 12 24 9Z"
    halves = path(shield, "#a5352b") + path("M24 9Q30 12 36 12V23Q36 34 24 40Z", "#33608a")
    return swords + halves + plate(shield, "none", "gold") + cut_star(24, 23.5, 8.5)


def voucher():
    ticket = "M3 12H45V20A4 4 0 0 0 45 28V36H3V28A4 4 0 0 0 3 20Z"
    perforation = stroke("M35 15V33", PAPER, 1, stroke_dasharray="1 2.5")
    return place(
        place(plate(ticket, "#4f8a44", "gold"), glyph("upgrade", 20, 24, 19), perforation, x=-24, y=-24),
        x=24,
        y=24,
        rotate=-14,
    )


def renewal():
    return medallion(24, 24, 21, "#3a6a70") + glyph("next", 24, 24, 30) + path("M20 18V30L30 24Z", BRASS_LIGHT)


def token(campaign):
    enamel, emblem = CAMPAIGN_TOKENS[campaign]
    return plate(hexagon(24, 24, 21.5), enamel, "gold", 2.6) + glyph(emblem, 24, 24, 25, PAPER, enamel, 0.5)


def gold():
    bar = shape("M-8-6H8L11 6H-11Z", "url(#gold)") + shape("M-8-6L-5-10H10.5L8-6Z", "#fdf0bd")
    bar += shape("M8-6L10.5-10L13.5 1L11 6Z", "#93691f")
    return "".join(place(bar, x=x, y=y) for x, y in ((12, 34), (33.5, 34), (23, 21)))


def material():
    web = shape("M15 22L31 11V27L15 39Z", "#566470") + shape("M25 37L45 22V27L25 43Z", "#4a5661")
    flanges = shape("M17 37L37 22H45L25 37Z", "#9aa7b0") + shape("M17 24L37 10V22L17 37Z", "#5d6b77")
    top = shape("M3 18L25 5H45L25 18Z", "#d5dde0") + shape("M25 18L45 5V10L25 24Z", "#75838e")
    return web + flanges + top + shape("M3 18H25V24H17V37H25V43H3V37H11V24H3Z", "url(#silver)")


def fuel():
    return glyph("can", 24, 24, 47, "#c4523a", "#6e2418", 0.6) + stroke("M11.5 18V40", "#ee9a78", 1.4)


STOCKS = {"gold": gold, "material": material, "supply": fuel, "fuel": fuel}
BALANCES = {
    "coins": coin,
    "exp": experience,
    "science": science,
    "premium": gem,
    "medals": medal,
    "prestige": prestige,
    "free": voucher,
    "commercialReset": renewal,
    "resetCommercial": renewal,
    "versus_reduced": versus_arms,
}
BARS = {
    "coin": coin,
    "exp": experience,
    "science": science,
    "premium": gem,
    "medal": medal,
    "prestige": prestige,
    "versusEnergy": energy,
}


def centred(drawing, x, y, size):
    return place(drawing, x=x - size / 2, y=y - size / 2, scale=size / 48)


def well(x, y, width, height):
    """The sunken field that an amount is written on."""
    return rect(x, y, width, height, "#12161a", rx=2.5, fill_opacity=0.88, stroke=BRASS_DARK, stroke_width=0.6)


def bar(name, emblem):
    return icon(f"{name}_bar", (60, 24), well(0.6, 4.5, 53, 15), centred(emblem, 51.8, 12, 16.5))


def goal_card(name, *parts):
    ground = rect(1, 1, 74, 52, SLATE, rx=3) + rect(1, 1, 74, 52, "url(#sheen)", rx=3, stroke=BRASS_DARK)
    return icon(f"icons/{name}", (76, 54), ground, ellipse(38, 44, 30, 5, "url(#drop)"), *parts)


def freighter():
    hull = "M6 31H20V34H54V30H71L66 43H10ZM28 33V25H33V16H38V25H45V33Z"
    masts = stroke("M16 31V14M16 28L25 20M58 30V12M58 28L49 19", PAPER, 1.2)
    return masts + shape(hull, "url(#silver)") + stroke("M5 44" + "q2.75-2.6 5.5 0t5.5 0" * 6, "#6fa3c2", 2)


def pictures():
    for name, draw in BALANCES.items():
        yield icon(f"icons/premium_{name}", 80, draw(), view=48)
    yield icon("icons/premium_versus", 160, laurel(24, 24, 18, leaves=8), centred(versus_arms(), 24, 23, 40), view=48)
    for name, draw in BARS.items():
        yield bar(name, draw())
    for campaign in CAMPAIGN_TOKENS:
        yield icon(f"icons/premium_{campaign}Event", 80, token(campaign), view=48)
        if campaign != "versus":
            yield bar(f"{campaign}Event", token(campaign))
    yield icon("versusEvent_bar", (86, 24), well(8, 4.5, 77, 15), centred(versus_arms(), 11, 12, 22))
    for name, draw in STOCKS.items():
        yield icon(f"icons/icon_{name}", 24, draw(), view=48)
    for name in ("gold", "material", "supply"):
        yield goal_card(f"icon_{name}_collect", centred(STOCKS[name](), 38, 26, 44))
    yield goal_card("icon_tonnage", freighter())
    yield icon("icon_science", 24, medallion(24, 24, 22.5, SLATE_DARK), centred(science(), 24, 22, 31), view=48)
    for level in range(1, 9):
        town = glyph("city", 24, 17, 22, BRASS_LIGHT) + lettering(str(level), 24, 43, 19)
        yield icon(f"icon_buildingLevel_{level}", 28, plate("M5 3H43V37L24 46L5 37Z", SLATE, rim=2), town, view=48)

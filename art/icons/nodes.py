"""The nodes of the campaign maps and the ring of a versus slot. The rim leaves room for the glow behind it."""

from icons.glyphs import glyph, polar
from icons.metal import icon, laurel, medallion, plate
from kit.palette import BRASS_LIGHT, PAPER, SLATE, SLATE_DARK, darker, lighter
from kit.svg import circle, polygon

LAND, AIR, SEA, DECISIVE, STORES = "#5e6a3c", "#4f7a99", "#27506b", "#94382a", "#85612c"

BATTLES = {
    "battle": ("swords", DECISIVE),
    "infantry": ("soldier", LAND),
    "tank": ("tank", LAND),
    "artillery": ("gun", LAND),
    "air": ("fighter", AIR),
    "bomber": ("bomber", AIR),
    "airborne": ("parachute", AIR),
    "naval": ("ship", SEA),
    "submarine": ("submarine", SEA),
    "city": ("city", LAND),
    "fortress": ("fort", LAND),
    "mountain": ("mountain", LAND),
    "bridge": ("bridge", LAND),
    "convoy": ("lorry", LAND),
    "event": ("flag", "#6a3a5e"),
    "training": ("sight", LAND),
}
OFFERS = {
    "offer": "crate",
    "shop": "coins",
    "video": "film",
    "reset": "reload",
    "versus": "trophy",
    "general": "cap",
    "unit": "upgrade",
    "science": "flask",
}


def ground(enamel, metal):
    rays = (
        polygon(
            [(25, 25), polar(17.4, turn - 5, 25, 25), polar(17.4, turn + 5, 25, 25)],
            lighter(enamel, 0.5),
            fill_opacity=0.14,
        )
        for turn in range(0, 360, 20)
    )
    rivets = (circle(*polar(19.5, turn, 25, 25), 0.5, "#000", fill_opacity=0.45) for turn in range(15, 360, 30))
    return circle(25, 26, 23.5, "url(#drop)") + medallion(25, 25, 21, enamel, metal, 0.15) + "".join((*rays, *rivets))


def emblem(name, enamel, size=25):
    shadow = darker(enamel, 0.6)
    return glyph(name, 25.5, 25.9, size, shadow, shadow) + glyph(name, 25, 25, size, PAPER, enamel)


def node(name, *parts):
    return icon(f"icons/node_{name}", 75, *parts, view=50)


def pictures():
    for name, (sign, enamel) in BATTLES.items():
        yield node(name, ground(enamel, "brass"), emblem(sign, enamel))
    for name, sign in OFFERS.items():
        yield node(name, ground(STORES, "silver"), emblem(sign, STORES, 22))
    yield node("final", ground(DECISIVE, "gold"), laurel(25, 25, 19.5, leaves=9), emblem("star", DECISIVE))
    yield node("reward", ground(SLATE, "silver"))
    yield icon(
        "icons/node_info",
        (100, 75),
        plate("M12 14H88V61H12Z", SLATE, rim=2),
        glyph("info", 31, 37.5, 26),
        glyph("orders", 64, 37.5, 32, BRASS_LIGHT, SLATE),
    )
    yield icon(
        "icons/VERSUS_icon_unit",
        60,
        medallion(30, 30, 29, "#56626a", rim=0.09),
        circle(30, 30, 22.5, stroke=SLATE_DARK, stroke_width=0.6, stroke_dasharray="1 2"),
    )

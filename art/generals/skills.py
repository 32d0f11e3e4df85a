"""The skill icons: a pictogram on an enamel whose colour tells the field of the skill."""

from icons.glyphs import glyph
from icons.metal import DEFS, cut_star, laurel, medallion, plate
from kit.palette import BRASS_LIGHT, INK, PAPER, SLATE_DARK
from kit.picture import sheet
from kit.svg import circle, rect

ATTACK, DEFENCE, MOVEMENT, STAFF, STEALTH, FLAW = "#8c3a2b", "#35607c", "#566c38", "#86622a", "#51456b", "#55595c"


def skill(name, enamel, mark=None):
    """`mark` is a second, small pictogram in the lower right corner."""
    tile = rect(1.5, 1.5, 37, 37, enamel, rx=5, stroke=INK, stroke_width=2.4)
    tile += rect(1.8, 1.8, 36.4, 36.4, "url(#sheen)", rx=4.6, stroke="url(#brass)", stroke_width=1.2)
    if not mark:
        return tile + glyph(name, 20, 20, 28, PAPER, enamel)
    badge = circle(29.5, 29.5, 8, SLATE_DARK) + glyph(mark, 29.5, 29.5, 12.5, BRASS_LIGHT)
    return tile + glyph(name, 18, 17.5, 26, PAPER, enamel) + badge


def elite(name):
    enamel = "#7c1f22"
    wreath = laurel(20, 20, 15.3, leaves=6, leaf=0.42)
    return medallion(20, 20, 16, enamel, "gold") + wreath + glyph(name, 20, 19.5, 19, "#ffeab0", enamel)


def branch(name, enamel):
    """The arm that a general belongs to."""
    shield = plate("M3.5 2.5H36.5V22Q36.5 32 20 38Q3.5 32 3.5 22Z", enamel, "gold", 1.8)
    return shield + (glyph(name, 20, 18, 25, PAPER, enamel) if name else cut_star(20, 19, 13))


def frames():
    return {
        1: skill("gun", DEFENCE, "shield"),  # covering fire
        2: skill("mountain", MOVEMENT),
        3: skill("city", ATTACK),  # street fighting
        4: skill("bridge", MOVEMENT),  # river crossing
        5: skill("shield", DEFENCE),  # steadfast
        6: skill("flag", STAFF),  # leader
        7: skill("stars", STAFF),  # great general
        8: skill("tree", MOVEMENT),  # ranger
        9: skill("plus", DEFENCE),  # doctor
        10: skill("book", STAFF),  # teacher
        11: skill("scholar", STAFF),  # professor
        12: skill("tank", STAFF, "heart"),  # preferred unit type
        13: skill("knight", STAFF),  # tactical genius
        14: skill("factory", STAFF),
        15: skill("coins", STAFF),
        16: skill("can", STAFF),  # supporter
        17: skill("soldier", ATTACK, "star"),  # 17 to 21: the commanders
        18: skill("tank", ATTACK, "star"),
        19: skill("fighter", ATTACK, "star"),
        20: skill("ship", ATTACK, "star"),
        21: skill("fort", ATTACK, "star"),
        22: skill("range", ATTACK),
        23: skill("compass", MOVEMENT),  # geography
        24: skill("steps", STEALTH),  # sneak
        25: skill("unseen", STEALTH),
        26: skill("bolt", ATTACK),  # first strike
        27: skill("periscope", STEALTH),
        28: skill("radar", STEALTH),  # also sonar
        29: skill("cracked", FLAW),  # weak at close quarters
        30: skill("wing", MOVEMENT),
        31: skill("bush", STEALTH),  # hide
        32: skill("train", MOVEMENT),
        33: skill("boot", MOVEMENT),
        34: skill("wheat", MOVEMENT),  # autarkic
        35: skill("fox", STEALTH),  # sly dog
        36: skill("charge", ATTACK),  # depth charge
        37: skill("anvil", DEFENCE),  # durable
        38: skill("crates", STAFF),  # mass production
        39: skill("repeat", ATTACK),
        40: skill("binoculars", MOVEMENT),  # scout
        41: skill("waves", MOVEMENT),
        42: skill("tank", DEFENCE),
        43: skill("bomb", ATTACK),
        44: skill("pierce", ATTACK),
        45: skill("sight", ATTACK),  # gunner
        46: elite("soldier"),
        47: elite("tank"),
        48: elite("gun"),
        49: elite("fighter"),
        50: elite("ship"),
        51: elite("star"),
        52: elite("submarine"),
        53: elite("bomber"),
        54: elite("fort"),
        55: branch(None, "#7c1f22"),
        56: skill("umbrella", DEFENCE),  # air cover
        57: skill("fighter", ATTACK, "sight"),  # dogfight
        58: skill("tank", STAFF, "fork"),  # commands any armour
        59: skill("fork", STAFF),  # versatile
        60: elite("crown"),
        61: branch("soldier", MOVEMENT),
        62: branch("tank", "#3c4248"),
        63: branch("fighter", "#4f7a99"),
        64: branch("anchor", "#233f5e"),
        65: branch("fort", "#6b5236"),
    }


def pictures():
    icons = [drawing for _, drawing in sorted(frames().items())]
    yield sheet("assets/sprite/skill_icons_sheet.png", icons, 5, (40, 40), defs=DEFS)

"""Buttons: the captioned plates, the round ones of the top bars and the field menu, and the link badges."""

from icons.glyphs import glyph
from icons.metal import DEFS, icon, lettering, medallion
from kit.palette import BRASS, BRASS_DARK, BRASS_LIGHT, INK, PAPER, SLATE, SLATE_DARK, SLATE_LIGHT, darker, lighter
from kit.picture import sheet
from kit.svg import circle, rect, stroke

PLATES = {
    "brown": ("#6f5030", BRASS),
    "darkgrey": ("#323b44", SLATE_LIGHT),
    "green": ("#4a7234", "#a5bd72"),
    "lightGreen": ("#639440", "#d3e3a0"),
    "red": ("#92352a", "#d98a68"),
}

BAR_BUTTONS = {
    "hq": "cap",
    "research": "flask",
    "score": "trophy",
    "news": "paper",
    "setup": "cog",
    "briefing": "orders",
}

RECRUIT, TRANSPORT, WORKS = "#4c6636", "#35607c", "#8a5f24"

# Frame: pictogram and enamel.
FIELD_MENU = {
    1: ("fighter", RECRUIT),
    2: ("parachute", TRANSPORT),
    3: ("upgrade", WORKS),
    4: ("spade", WORKS),
    5: ("lorry", TRANSPORT),
    6: ("wrench", WORKS),
    7: ("soldier", RECRUIT),
    8: ("tank", RECRUIT),
    9: ("info", SLATE_LIGHT),
    10: ("ship", RECRUIT),
}
REFUEL_FRAME = 18


def plate_button(width, height, face, rim):
    """Plain enough to be stretched to any caption."""
    return "".join(
        [
            rect(0, 0, width, height, INK, rx=3),
            rect(1, 1, width - 2, height - 2, face, rx=2.2),
            rect(1.1, 1.1, width - 2.2, height - 2.2, "url(#sheen)", rx=2.2, stroke=rim, stroke_width=0.9),
            stroke(f"M3.5 2.6H{width - 3.5}", lighter(face, 0.3), 0.7),
            stroke(f"M3.5 {height - 2.5}H{width - 3.5}", darker(face, 0.5), 0.9),
        ]
    )


def round_button(name, enamel):
    """In a square of 45."""
    return (
        circle(22.5, 23, 22, "url(#drop)")
        + medallion(22.5, 22, 20.5, enamel)
        + glyph(name, 22.5, 22, 26, PAPER, enamel)
    )


def field_menu():
    frames = [""] * 20
    for frame, (name, enamel) in FIELD_MENU.items():
        frames[frame - 1] = round_button(name, enamel)
    # The amount is written over the lower half.
    frames[REFUEL_FRAME - 1] = medallion(22.5, 22, 20.5, "#7e3324") + glyph("can", 22.5, 14, 17, PAPER, "#7e3324")
    return sheet("assets/sprite/button_sheet.png", frames, 10, (45, 45), defs=DEFS)


def store_badge(name):
    caption = lettering("TARKON", 74, 28, 22, letter_spacing=1.5)
    return icon(
        f"buttons/{name}",
        (130, 40),
        plate_button(130, 40, SLATE_DARK, BRASS),
        glyph("download", 24, 20, 22),
        caption,
        glyph("star", 115, 20, 12, BRASS),
    )


def link_badge(name, emblem, face):
    return icon(f"social/{name}", 32, plate_button(32, 32, face, BRASS), glyph(emblem, 16, 16, 20, PAPER, face))


def pictures():
    for name, (face, rim) in PLATES.items():
        yield icon(f"buttons/button_{name}", (140, 36), plate_button(140, 36, face, rim))
    yield icon("sandButton_small", (70, 20), plate_button(70, 20, "#d8c492", BRASS_DARK))
    yield icon("buttons/close_red", 24, plate_button(24, 24, *PLATES["red"]), glyph("cross", 12, 12, 19))
    yield icon("buttons/arrow", 16, glyph("down", 8, 8, 16, BRASS_LIGHT, edge=0.8))
    yield icon(
        "debug_icon",
        (75, 25),
        plate_button(75, 25, *PLATES["red"]),
        glyph("wrench", 14, 12.5, 15),
        lettering("DEBUG", 46, 18, 15, letter_spacing=1),
    )
    for name, emblem in BAR_BUTTONS.items():
        yield icon(f"icons/main_{name}", 24, medallion(12, 12, 11.6, SLATE), glyph(emblem, 12, 12, 14.5, PAPER, SLATE))
    yield icon("icons/main_sandglas", 24, medallion(12, 12, 11.6, "#92352a"), glyph("hourglass", 12, 12, 14.5))
    yield icon(
        "icons/main_nextUnit", 24, circle(12, 12, 10, SLATE_DARK), glyph("next", 12, 12, 23, BRASS_LIGHT, edge=0.5)
    )
    yield field_menu()
    yield store_badge("android_batch")
    yield store_badge("apple_batch")
    yield link_badge("twitter_rounded", "speech", TRANSPORT)
    yield link_badge("Instagram_Glyph_Gradient_RGB", "camera", WORKS)

"""Necks, tunics and coats, with their collars and decorations."""

from generals.brush import LIGHT, SHADOW, Brush, blurred, mirrored, tone, whole, within
from generals.headgear import BRAID, badge
from icons.glyphs import star
from kit.svg import circle, place, rect, stroke

TORSO = whole("0 30, 15 31, 22 37.6, 34 42.6, 44 47.4, 48.2 57, 49.4 72!, 0 72")
NECK = whole("0 10, 15.6 10!, 15.2 26, 16 38, 0 50")


def body_brush(sitter):
    """The body follows the head's turn halfway, and a heavy man has a thick neck."""

    def warp(x, y):
        near_neck = max(0, 1 - (x / 46) ** 2)
        girth = (sitter.breadth * sitter.jaw - 1) * 0.75 - 0.07
        return x * (1 + girth * near_neck) + sitter.turn * 0.6 * near_neck * min(1, max(0, y - 28) / 14), y

    return Brush(warp)


def neck(sitter, brush):
    under_jaw = sitter.brush().wash("-20 10, -15 28, -4 35.4, 6 39, 20 40!, 22 10!", SHADOW, 0.55)
    return brush.form(NECK, sitter.skin - 0.08) + within("neck", brush.outline(NECK), blurred("soft", under_jaw))


def button(brush, x, y):
    at_x, at_y = brush.at(x, y)
    return circle(at_x, at_y, 1.5, tone(0.66), stroke=SHADOW, stroke_width=0.4) + circle(
        at_x - 0.4, at_y - 0.4, 0.55, LIGHT
    )


def pair(brush, shape, value):
    """A piece of cloth on each side, lying on what is below it."""
    lower = Brush(lambda x, y: brush.at(x + 0.5, y + 1.1))
    shadow = blurred("soft", lower.washes(shape, SHADOW, 0.6))
    edges = "".join(stroke(brush.outline(side), LIGHT, 0.3, stroke_opacity=0.3) for side in (shape, mirrored(shape)))
    return shadow + brush.wash(mirrored(shape), tone(value + 0.07)) + brush.wash(shape, tone(value * 0.72)) + edges


def collar_mark(brush, dress, x, y, turn):
    marks = {
        "lace": rect(-4, -1.9, 8, 3.8, tone(0.3), stroke=BRAID, stroke_width=0.35)
        + stroke("M-3 0q1-2 2 0t2 0t2 0M-3 0H3", BRAID, 0.55),
        "stars": "".join(stroke(star(at, 0, 1.5), BRAID, 0.2, fill=BRAID) for at in (-3.2, 0, 3.2)),
        "zigzag": stroke(
            "M-4.4 1l1.1-2.2l1.1 2.2l1.1-2.2l1.1 2.2l1.1-2.2l1.1 2.2l1.1-2.2l1.1 2.2M-4.4 2.2h8.8", BRAID, 0.55
        ),
        "gorget": stroke("M-4-1.7H2.6L4.4 0L2.6 1.7H-4Z", SHADOW, 0.3, fill=tone(0.26))
        + stroke("M-3.4 0H2.6", BRAID, 0.7),
        None: "",
    }[dress.tabs]
    spots = ((brush.at(side * x, y), side) for side in (-1, 1))
    return "".join(place(marks, x=at[0], y=at[1], rotate=side * turn, mirror=side < 0) for at, side in spots)


def neck_order(brush, y):
    x, y = brush.at(0, y)
    medal = stroke(star(x, y + 4.4, 4, 8, 0.6), SHADOW, 0.35, fill=BRAID) + circle(x, y + 4.4, 1.4, tone(0.25))
    return rect(x - 1.1, y - 2, 2.2, 3.4, tone(0.6)) + medal


def closed_collar(brush, dress):
    placket = brush.line("1.6 44, 2 72", SHADOW, 0.6, 0.6) + button(brush, 0, 57) + button(brush, 0, 67)
    liner = brush.lines("15.6 28.6, 10 36, 0 39.6", tone(0.88), 1.2)
    collar = pair(brush, "0.3 40!, 10 36.4, 16.2 28.6!, 19.6 36.6, 17.4 42.6, 11.4 50!", dress.collar)
    return placket + liner + collar + collar_mark(brush, dress, 11.4, 41.6, -42) + neck_order(brush, 43) * dress.order


def standing_collar(brush, dress):
    collar = pair(brush, "0.2 39.4!, 10 36.4, 16.4 29!, 18 37.4!, 11 43.6, 0.2 46!", dress.collar)
    piping = brush.lines("0.2 39.4, 10 36.4, 16.4 29", BRAID, 0.5)
    buttons = "".join(button(brush, 0, y) for y in (52, 60, 68))
    return (
        brush.line("2 46, 2 72", SHADOW, 0.6, 0.6) + buttons + collar + piping + collar_mark(brush, dress, 8.4, 41, -24)
    )


def shirt_and_tie(brush, dress):
    shirt = brush.form(whole("0 40, 9 37, 15.6 29!, 16 42, 0 68!"), dress.shirt - 0.08)
    tie = brush.form(whole("0 40.4, 2.8 41!, 1.7 46!, 3.8 60, 0 68!"), 0.14)
    return shirt + tie + pair(brush, "0.3 40.2!, 9 36.8, 15.4 29!, 16 37, 8 49!", dress.shirt)


def open_collar(brush, dress):
    lapels = pair(
        brush, "16.2 30!, 21.4 38, 23.6 47.6!, 18.4 49.6!, 22.4 53!, 4 72!, -1 72!, 10.6 50, 15 39", dress.cloth
    )
    return (
        shirt_and_tie(brush, dress)
        + lapels
        + collar_mark(brush, dress, 17.8, 43.4, -76)
        + neck_order(brush, 44) * dress.order
    )


def greatcoat(brush, dress):
    facing = pair(brush, "13 46!, 31 53!, 16 72!, -2 72!", dress.cloth + 0.2)
    collar = pair(brush, "17 27!, 24 33, 31 46.6!, 17 51!, 9 54!, 15 41", dress.collar)
    return closed_collar(brush, dress) + facing + collar + button(brush, -23, 55) + button(brush, 23, 55)


def fur_collar(brush, dress):
    vary, tufts = dress.random.uniform, []
    for _ in range(330):
        along, across, side = vary(0, 1), vary(0, 1), dress.random.choice((-1, 1))
        x, y = 17 - 15 * along**2 + across * (7 + 36 * along * (1 - along)), 29 + 33 * along + across * 3
        value = dress.fur + vary(-0.2, 0.2) - 0.1 * side
        tufts.append(
            brush.line(f"{side * x} {y}, {side * (x + vary(0.4, 2))} {y + vary(0.6, 2.4)}", tone(value), 0.7, 0.8)
        )
    pelt = pair(brush, "17 28, 24 32, 30 44, 24 56, 8 66, 1 63, 12 47", dress.fur)
    return shirt_and_tie(brush, dress) + pelt + blurred("fine", *tufts)


def roll_neck(brush, dress):
    wool = brush.form(whole("0 39, 10 36, 16.2 29!, 17.4 42, 8 72!, 0 72"), 0.8)
    ribs = "".join(
        brush.line(f"{x} {39.6 - x * x / 30}, {x} {47 - x * x / 36}", SHADOW, 0.35, 0.35) for x in range(-14, 15, 2)
    )
    roll = blurred("fine", brush.line("-16 40, -9 46, 0 48, 9 46, 16 40", SHADOW, 1, 0.55))
    return wool + ribs + roll + pair(brush, "17 30!, 24 38, 28 49!, 21 51!, 25 56!, 10 72!, 5 72!, 15 47", dress.cloth)


COLLARS = {
    "closed": closed_collar,
    "standing": standing_collar,
    "open": open_collar,
    "coat": greatcoat,
    "fur": fur_collar,
    "roll": roll_neck,
}


def decorations(brush, dress):
    boards = brush.lines("23 39.4, 41 46.4", SHADOW, 4.2, 0.7) + brush.lines("23 39, 41 45.8", tone(dress.boards), 3.2)
    boards += brush.lines("24 39.4, 41 45.8", SHADOW, 2.6, 0.4, stroke_dasharray="0.5 1.3", stroke_linecap="butt")
    marks = [boards, brush.lines("19 65, 28 66.6, 37 64.6", SHADOW, 0.5, 0.55)]
    for ribbon in range(dress.ribbons):
        x, y = brush.at(22.5 + 3.8 * (ribbon % 4), 60.6 - 2.5 * (ribbon // 4))
        ground, stripe = (tone(dress.random.uniform(0.12, 0.85)) for _ in range(2))
        marks.append(
            rect(x, y, 3.8, 2.3, ground, stroke=SHADOW, stroke_width=0.25) + rect(x + 1.3, y, 1.2, 2.3, stripe)
        )
    if dress.badge == "wings":
        marks.append(badge("wings", *brush.at(-30, 59), 0.7))
    elif dress.strap and dress.neckline in ("closed", "standing"):
        marks.append(
            brush.line("-28 42, -14 58, -4 73", tone(0.17), 3.6)
            + brush.line("-29.4 42.8, -15.4 59, -5.6 73", LIGHT, 0.3, 0.4)
        )
    elif dress.lanyard:
        for cord in ("-40 47, -35 62, -22 66, -12 60", "-39 47, -31 57, -20 60, -12 58"):
            marks.append(
                brush.line(cord, BRAID, 1.3)
                + brush.line(cord, SHADOW, 1.3, 0.45, stroke_dasharray="0.4 0.9", stroke_linecap="butt")
            )
    return "".join(marks)


def bust(sitter, dress):
    brush = body_brush(sitter)
    folds = blurred(
        "wide",
        brush.lines("40 52, 38.6 62, 39 72", SHADOW, 2.2, 0.6),
        brush.line("-42 50, -30 47, -22 50", LIGHT, 4, 0.2),
        brush.line("45 49, 47 70", LIGHT, 2, 0.3),
        brush.wash("8 40, 24 38, 30 50, 12 56", SHADOW, 0.4),
    )
    tunic = brush.form(TORSO, dress.cloth) + within("torso", brush.outline(TORSO), folds)
    rim = stroke(brush.outline(TORSO), LIGHT, 0.5, stroke_opacity=0.28)
    throat = within("throat", brush.outline(whole("0 0, 20 0!, 16.4 29!, 10 37.4, 0 41")), neck(sitter, brush))
    return tunic + rim + decorations(brush, dress) + throat + COLLARS[dress.neckline](brush, dress)

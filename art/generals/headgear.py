"""Caps and helmets. Their badges are plain cockades, wreaths, anchors and wings."""

from generals.brush import LIGHT, SHADOW, Brush, blurred, tone, whole
from icons.glyphs import glyph, polar, star
from kit.svg import circle, ellipse, path, place, stroke

BRAID = tone(0.86)

CROWNS = {
    "saddle": whole("0 -44, 10 -42.4, 22 -36.5, 28.6 -29.4, 27.4 -25.6, 22 -19!, 0 -22"),
    "flat": whole("0 -38, 14 -37, 26 -33, 30.4 -28, 28 -24, 22 -19!, 0 -22"),
    "round": whole("0 -40.5, 13 -39, 23 -34.4, 26.6 -29, 25 -24.4, 22 -19!, 0 -22"),
    "square": whole("0 -41!, 30 -32.4!, 22 -19!, 0 -22"),
    "crushed": "-22 -19!, -27 -20, -28.4 -26, -20 -35, -3 -41, 12 -39, 24 -32, 28.6 -23, 26 -18.6, 22 -19!, 0 -22",
}
BAND = whole("0 -25, 12 -24.2, 22.2 -21!, 22 -11.6!, 12 -15, 0 -15.8")
PEAK = whole("0 -16, 12 -15.2, 22 -11.8!, 19.6 -9, 11 -7.6, 0 -7")


def cap_brush(sitter, lift=0):
    def warp(x, y):
        return sitter.posed(x, y + 0.2, lift * max(0, 1 - abs(x) / 22), 24)

    return Brush(warp)


def badge(kind, x, y, size=1):
    def leaf(side, turn):
        at_x, at_y = polar(3.9, side * turn)
        return place(
            ellipse(0, 0, 1.5, 0.65, BRAID, stroke=SHADOW, stroke_width=0.2),
            x=at_x * 1.2,
            y=at_y * 0.85,
            rotate=side * (turn + 25),
        )

    wreath = "".join(leaf(side, turn) for side in (-1, 1) for turn in range(50, 180, 24))
    cockade = (
        circle(0, 0, 2.3, BRAID, stroke=SHADOW, stroke_width=0.3)
        + circle(0, 0, 1.4, tone(0.2))
        + circle(0, 0, 0.6, BRAID)
    )
    pinion = stroke("M1.5-1.2H9.5L8 0.3H6.6L5.6 1.5H1.5Z", SHADOW, 0.25, fill=BRAID)
    drawing = {
        "cockade": cockade,
        "wreath": wreath + cockade,
        "star": stroke(star(0, 0, 3.4), BRAID, 0.5, fill=tone(0.3)),
        "anchor": wreath + glyph("anchor", 0, -0.6, 6.4, LIGHT),
        "wings": pinion + place(pinion, mirror=True) + cockade,
        "crest": wreath + glyph("crown", 0, -3.6, 5, BRAID, edge=0.8) + path(star(0, 0.6, 2.4, 4), LIGHT),
        "shield": stroke("M-2.8-3H2.8V1Q2.4 3.2 0 4Q-2.4 3.2-2.8 1Z", SHADOW, 0.3, fill=BRAID)
        + path(star(0, 0, 2), tone(0.3)),
    }[kind]
    return place(drawing, x=x, y=y, scale=size)


def peak(sitter, braided, value=0.08):
    brush = cap_brush(sitter, 5)
    gloss = blurred("fine", brush.line("-16 -11.6, -10 -12, -3 -12.4", LIGHT, 1.1, 0.3))
    edge = brush.line("-21 -10.8, -18.6 -8.9, -11 -7.8, 0 -7.2, 11 -7.8", LIGHT, 0.35, 0.4)
    leaves = (
        place(ellipse(0, 0, 1.5, 0.5, tone(0.72 - x / 110)), x=at[0], y=at[1], rotate=(24 if x < 0 else -24) * row)
        for x in range(-17, 18, 2)
        for row in (1, -1)
        for at in [brush.at(x, -9.6 + 0.6 * row - 1.9 * (x / 18) ** 2)]
    )
    return brush.form(PEAK, value) + gloss + edge + "".join(leaves) * braided


def cords(sitter, value):
    brush = cap_brush(sitter, 1)
    runs = (f"-20.4 {y + 3.2}, -11 {y + 0.6}, 0 {y}, 11 {y + 0.6}, 20.4 {y + 3.2}" for y in (-17.2, -16))
    twist = {"stroke_dasharray": "0.35 0.8", "stroke_linecap": "butt"}
    laid = "".join(brush.line(run, tone(value), 1.1) + brush.line(run, SHADOW, 1.1, 0.5, **twist) for run in runs)
    return laid + "".join(
        circle(*brush.at(x, -13.6), 1.1, BRAID, stroke=SHADOW, stroke_width=0.3) for x in (-20.4, 20.4)
    )


def goggles(sitter, y):
    brush = cap_brush(sitter, 2)
    lens = f"1.6 {y}, 4 {y - 4}, 12 {y - 4}, 15.6 {y + 0.6}, 12 {y + 4.4}, 5 {y + 4}"
    rims = brush.lines(f"{lens}, 1.6 {y}", tone(0.72), 1.1)
    glints = "".join(brush.line(f"{x} {y + 1}, {x + 3} {y - 2.2}", LIGHT, 1, 0.6) for x in (-12, 5.4))
    return brush.line(f"-22 {y + 3}, 0 {y}, 22 {y + 3}", tone(0.2), 3) + brush.washes(lens, tone(0.24)) + rims + glints


def peaked_cap(sitter, dress):
    brush, crown = cap_brush(sitter), CROWNS[dress.crown]
    cloth = 0.92 if dress.white_top else dress.cloth
    underside = blurred("soft", brush.line("-24 -23.4, -12 -26, 0 -26.6, 12 -26, 24 -23.4", SHADOW, 2.6, 0.42))
    piping = path(
        Brush(lambda x, y: brush.at(x * 0.97, y * 0.9 - 2.4)).outline(crown),
        stroke=LIGHT,
        stroke_width=0.45,
        stroke_opacity=0.35,
    )
    marks = [brush.form(crown, cloth), piping, underside, brush.form(BAND, dress.band), peak(sitter, dress.braided)]
    marks.append(cords(sitter, 0.86 if dress.crown in ("saddle", "round", "square") else 0.24))
    if dress.goggles:
        return "".join(marks) + goggles(sitter, -25)
    if dress.crown == "saddle":
        return (
            "".join(marks)
            + badge("wreath", *brush.at(0, -21.4), 0.8)
            + badge(dress.badge.replace("wreath", "cockade"), *brush.at(0, -34))
        )
    return "".join(marks) + badge(dress.badge, *brush.at(0, -22 if dress.badge == "star" else -25), 1.15)


def kepi(sitter, dress):
    brush = cap_brush(sitter)
    drum = whole("0 -39, 12 -38.4, 20.4 -36!, 22 -11.6!, 12 -15, 0 -15.8")
    marks = [
        brush.form(drum, 0.36),
        brush.form(whole("0 -30, 12 -29.2, 21.3 -26.6!, 22 -11.6!, 12 -15, 0 -15.8"), 0.12),
    ]
    marks += [brush.lines(f"{x} -38, {x * 1.03} -30", BRAID, 0.5) for x in (0.6, 16)]
    marks += [
        brush.line(f"-21 {y + 3.2}, -12 {y + 0.8}, 0 {y}, 12 {y + 0.8}, 21 {y + 3.2}", BRAID, 0.45)
        for y in (-30.4, -29.2)
    ]
    for row in range(1 + dress.braided):
        for x in range(-18, 19, 4):
            at_x, at_y = brush.at(x, -24.6 + 3.8 * row + 3 * (x / 21) ** 2)
            leaf = ellipse(0, 0, 2.2, 0.9, tone(0.8 - x / 90)) + stroke("M-2 0H2", SHADOW, 0.25)
            marks.append(place(leaf, x=at_x, y=at_y, rotate=35 if x % 8 == 2 else -35))
    return "".join(marks) + peak(sitter, False) + cords(sitter, 0.8)


def beret(sitter, dress):
    brush = cap_brush(sitter)
    felt = "21.4 -13!, 23.6 -21, 20 -32, 8 -36, -8 -34.4, -23 -27, -30 -16, -28 -9.6, -21.4 -11!, -10 -16.6, 6 -17.6"
    fold = blurred(
        "soft",
        brush.line("-26 -12, -18 -19.6, -4 -23", SHADOW, 2, 0.6),
        brush.line("-24 -22, -12 -29.6, 2 -31.6", LIGHT, 2, 0.22),
    )
    rim = brush.line("-21 -11, -10 -16.2, 6 -17.2, 21.2 -12.8", tone(0.1), 2)
    return brush.form(felt, 0.17) + fold + rim + badge(dress.badge, *brush.at(9, -25), 0.95)


def side_cap(sitter, dress):
    brush = cap_brush(sitter)
    top = "-21 -14!, -20 -27, -11 -37.4!, -6 -35.6!, -2 -38!, 12 -32, 20.4 -18!, 0 -19"
    flap = "-21.6 -11!, -20 -21.6!, -9 -25.4, -1 -23!, 8 -27.4, 19 -25.6!, 21.2 -16!, 10 -18, -2 -16, -13 -14"
    piping = brush.line("-20 -21.6, -9 -25.4, -1 -23!, 8 -27.4, 19 -25.6", BRAID, 0.6) + brush.line(
        "-6 -35.6, -1.2 -24", SHADOW, 0.6, 0.5
    )
    return (
        brush.form(top, dress.cloth)
        + brush.form(flap, dress.cloth + 0.04)
        + piping
        + badge(dress.badge, *brush.at(-1, -20.4), 0.7)
    )


def field_cap(sitter, dress):
    brush = cap_brush(sitter)
    crown = whole("0 -36.6, 10 -35.6, 18.4 -31.6, 21.4 -22, 22 -11.6!, 12 -15, 0 -15.8")
    flap = whole("0 -21, 6 -21.4, 12 -24.4, 21.6 -23!, 22.4 -11.6!, 12 -15, 0 -15.8")
    buttons = "".join(circle(*brush.at(0, y), 0.9, BRAID) for y in (-19.6, -17.4))
    cloth = brush.form(crown, dress.cloth) + brush.form(flap, dress.cloth - 0.05)
    return cloth + peak(sitter, False, dress.cloth - 0.1) + buttons + badge(dress.badge, *brush.at(0, -28.6), 0.85)


def fur_cap(sitter, dress):
    brush, vary = cap_brush(sitter), sitter.random.uniform
    curls = []
    for _ in range(420):
        x, y = vary(-22, 22), vary(-40, -16)
        y += 3.4 * (x / 22) ** 2
        curls.append(
            brush.line(
                f"{x} {y}, {x + vary(-1, 1)} {y + 0.7}, {x + vary(-1, 1)} {y + 1.4}",
                tone(vary(0.25, 0.7) - x / 110),
                0.7,
                0.7,
            )
        )
    pelt = brush.form(whole("0 -40.6, 14 -39.6, 22.6 -36, 23.2 -24, 22.4 -11.4!, 12 -13.8, 0 -14.6"), 0.42)
    return pelt + blurred("fine", *curls) + badge(dress.badge, *brush.at(0, -25))


def steel_helmet(sitter, _):
    brush = cap_brush(sitter)
    shell = whole("0 -35, 13 -32.6, 22 -23, 24.6 -10, 28.4 3!, 22 2, 18.6 -7, 12 -9.4, 0 -9.6")
    rim = brush.lines("28.4 3, 22 2, 18.6 -7, 12 -9.4, 0 -9.6", LIGHT, 0.5, 0.35)
    gleam = blurred("wide", brush.line("-16 -22, -11 -28, -3 -30.4", LIGHT, 3, 0.4))
    strap = sitter.brush().lines("20.6 3, 19.6 15, 17.4 23, 12 29.4, 0 33.6", tone(0.16), 1.3)
    return strap + brush.form(shell, 0.3) + gleam + rim


def flying_helmet(sitter, _):
    brush = cap_brush(sitter)
    hood = whole("0 -33, 13 -30.4, 22 -21, 25 -6, 25.4 8, 21 21!, 18.8 12, 18.4 -4, 16 -11.6, 8 -13.6, 0 -13")
    seams = brush.lines("6 -32, 8 -24, 8 -14", SHADOW, 0.4, 0.6)
    phones = brush.washes("21 -3, 25 -4, 27 3, 25 10, 21 9", tone(0.18)) + brush.line(
        "-25 -3, -26.4 3", LIGHT, 0.5, 0.4
    )
    return brush.form(hood, 0.32) + seams + phones + goggles(sitter, -20.5)


# How it is drawn, and the height of the edge that shades the brow.
HEADGEAR = {
    "peaked": (peaked_cap, -8),
    "kepi": (kepi, -8),
    "field": (field_cap, -8),
    "beret": (beret, -18),
    "side": (side_cap, -19),
    "fur": (fur_cap, -16),
    "helmet": (steel_helmet, -10),
    "flying": (flying_helmet, -15),
}

"""Faces. One standard face is modelled in light and shade; a sitter's proportions and pose warp it into his own."""

import random

from generals.brush import LIGHT, SHADOW, Brush, blurred, mirrored, tone, whole, within
from kit.svg import circle, ellipse, path

HALF_WIDTH = 21
HEAD = whole("0 -29, 11 -27, 18.3 -20, 20.8 -9, 20.7 -1, 21 6, 19.8 14, 17.8 22, 12.5 28.6, 6.5 32.6, 0 33.3")
EAR = "18.5 1, 21.4 -2.4, 23.6 -1.6, 23.9 3.4, 22.4 9, 20.6 12.6, 18.5 12"
EYE = "5 0.7!, 7 -1, 9.8 -1.45, 12.2 -0.7, 13.7 0.6!, 11.6 1.4, 8.6 1.55"


def between(stations, at):
    """Linear interpolation through (place, value) pairs, level beyond their ends."""
    at = min(max(at, stations[0][0]), stations[-1][0])
    (a, low), (b, high) = next(pair for pair in zip(stations, stations[1:]) if at <= pair[1][0])
    return low + (high - low) * (at - a) / (b - a)


class Sitter:
    """A man's looks, following from a seed and an `age` from 0 to 1. Keywords overrule single traits."""

    def __init__(self, seed, age, **traits):
        self.random = random.Random(f"sitter {seed}")
        vary, pick = self.random.uniform, self.random.choice
        self.age = age
        self.weight = vary(0, 0.6 + 0.4 * age)
        self.turn = pick((-1, 1)) * vary(2.5, 7)
        self.tilt = vary(-4, 4)
        self.skin = vary(0.7, 0.85)
        self.breadth = vary(0.89, 0.98) + 0.11 * self.weight
        self.jaw = vary(0.91, 1) + 0.1 * self.weight
        self.chin = vary(0.82, 1.08) + 0.14 * self.weight
        self.nose_length, self.lip_length, self.chin_length = vary(12, 15.4), vary(5.8, 7.6), vary(11, 14)
        self.nose_width, self.nose_droop = vary(0.8, 1.3), vary(-0.5, 1.1)
        self.mouth_width, self.lips, self.smile = vary(0.88, 1.14), vary(0.6, 1.2), vary(-0.6, 0.8)
        self.eye_spacing, self.eye_opening, self.eye_slant = vary(-0.6, 0.6), vary(0.66, 1), vary(-0.05, 0.12)
        self.iris = vary(0.1, 0.42)
        self.brow_height, self.brow_slant, self.brow_weight = vary(-0.7, 1), vary(-0.13, 0.09), vary(0.7, 1.25)
        self.stubble, self.cleft = vary(0.03, 0.17), vary(0, 1) < 0.3
        self.hair = vary(0.55, 0.92) if age > vary(0.4, 0.95) else vary(0.08, 0.4)
        self.haircut = pick(("parted", "parted", "swept", "cropped", "receding", "bald" if self.age > 0.5 else "swept"))
        self.whiskers = pick((None,) * 7 + ("clipped", "clipped", "pencil", "walrus", "handlebar", "full"))
        self.beard = pick((None,) * 14 + ("goatee",))
        self.eyewear = pick((None,) * 13 + ("spectacles", "spectacles", "monocle"))
        if self.whiskers == "clipped" and self.haircut == "parted":
            self.haircut = "receding"
        vars(self).update(traits)

    def posed(self, x, y, lift=0, half_width=HALF_WIDTH):
        """Turns the head: its middle moves aside, and what stands out from it by `lift` moves further."""
        shift = self.turn * (max(0, 1 - (x / half_width) ** 2) + lift / 16)
        return x * self.breadth + shift, y

    def shaped(self, x, y, lift=0):
        mouth = self.nose_length + self.lip_length
        height = between(
            ((-60, -60), (0, 0), (13.5, self.nose_length), (20.5, mouth), (33.3, mouth + self.chin_length), (60, 60)), y
        )
        spread = between(((4, 1), (22, self.jaw), (33, self.chin)), y)
        return self.posed(x, height, lift)[0] + x * self.breadth * (spread - 1) * min(1, abs(x) / 12), height

    def brush(self, adjust=None):
        """Paints on the face; `adjust` first gives a feature its own proportions and its lift."""
        return Brush(lambda x, y: self.shaped(*adjust(x, y)) if adjust else self.shaped(x, y))


def ears(sitter):
    brush = Brush(lambda x, y: (x * sitter.breadth - sitter.turn * 0.22, y))
    hollow = "20.4 2, 22 0, 22.8 2.4, 21.4 4.6, 21.8 7, 20.2 9"
    flesh = brush.wash(mirrored(EAR), tone(sitter.skin - 0.1)) + brush.wash(EAR, tone(sitter.skin - 0.36))
    return flesh + blurred("fine", brush.washes(hollow, SHADOW, 0.45), brush.lines(EAR, SHADOW, 0.4, 0.5))


def planes(sitter):
    """The large forms: brow, cheekbones, muzzle and jaw."""
    brush, lean = sitter.brush(), 1 - sitter.weight
    return [
        brush.wash(
            "11 -32, 14 -18, 13 -9, 16 -3, 14.5 3, 16 7, 11.5 13, 11.5 20, 9.5 26, 6 31, 0 36, 30 36!, 30 -32!",
            SHADOW,
            0.56,
        ),
        path(brush.outline(HEAD), stroke=SHADOW, stroke_width=3.6, stroke_opacity=0.38),
        brush.washes("3 -4, 9 -5, 15.5 -3, 15 3, 9 4.5, 4 3", SHADOW, 0.24),
        brush.washes("21 8, 16 11, 12.5 15, 13 22, 17 19", SHADOW, 0.1 + 0.24 * lean),
        brush.washes("16.5 -15, 21 -15, 21 -2, 17.5 -5", SHADOW, 0.18),
        brush.wash(whole("0 15, 8 16, 13 19, 20 11, 19 24, 8 34, 0 35"), SHADOW, sitter.stubble),
        brush.wash("-14 -19, -4 -22, 4 -17, 2 -9, -6 -8.5, -14 -9", LIGHT, 0.55),
        brush.wash("-17 5, -12 5, -7 6.5, -9 10.5, -15 9.5", LIGHT, 0.62),
        brush.wash("7.5 6, 12 5.5, 11.5 9, 9 10", LIGHT, 0.25),
        brush.wash("-5.5 27, 0 26.5, 1.5 29.5, -4 30.5", LIGHT, 0.55),
    ]


def hollows(sitter):
    """The smaller forms, which deepen with age."""
    brush, age = sitter.brush(), sitter.age
    marks = [
        brush.washes("2.8 -3.6, 8 -4.4, 14.5 -3.2, 15.4 0.8, 12 -0.6, 8 -1.2, 4.8 1.8, 3.2 1.2", SHADOW, 0.42),
        brush.lines("4.6 2.6, 8 4.8, 12 4.8, 14.6 3", SHADOW, 1, 0.1 + 0.26 * age),
        brush.washes("5.4 10.4!, 9 13.6, 11.4 18.6, 11.2 24!, 9.8 18.8, 7.6 14.8", SHADOW, 0.24 + 0.36 * age),
        brush.line("-6.4 15.8, -8 18", LIGHT, 1.4, 0.4),
        brush.line("-4.8 17, -2 17", LIGHT, 1.8, 0.4),
        brush.wash(whole("0 24, 4 24.1, 6.2 26, 3 25.7, 0 25.5"), SHADOW, 0.5),
        brush.lines("9 22, 10 26, 8.6 30", SHADOW, 1, 0.24 * age),
        brush.lines("15.4 13, 15.2 19, 13.2 25", SHADOW, 0.9, 0.3 * age * (1 - sitter.weight)),
        brush.line("-10 28.5, -5 31, 0 31.4, 5 31, 10 28.5", SHADOW, 1.2, 0.4 * sitter.weight**2),
        brush.line("-14 -6.8, -9 -7.8, -4 -6.6", LIGHT, 1.4, 0.35),
        brush.line("20.3 -8, 20.4 6, 19.2 14, 17.2 22, 12.5 28", LIGHT, 0.9, 0.3),
    ]
    return marks + [brush.line("0 28, 0.2 31", SHADOW, 0.9, 0.4)] * sitter.cleft


def wrinkles(sitter):
    brush, depth, vary = sitter.brush(), sitter.age, sitter.random.uniform
    furrows = [
        brush.line(
            f"{-vary(9, 14)} {y + 0.4}, -6 {y - 0.7}, 0 {y + vary(-0.4, 0.5)}, 6 {y - 0.7}, {vary(9, 13)} {y + 0.4}",
            SHADOW,
            0.45,
            0.3 * depth,
        )
        for y in (-10.5, -13.4, -16.2)
    ]
    return furrows + [
        brush.lines("1.9 -3.6, 1.5 -6, 1.9 -8.2", SHADOW, 0.45, 0.4 * depth),
        brush.lines("14.6 0.6, 17.2 1.6", SHADOW, 0.35, 0.4 * depth),
        brush.lines("14.2 1.8, 16.4 3.8", SHADOW, 0.35, 0.35 * depth),
        brush.lines("6 2.6, 9.4 3.6, 13 2.6", SHADOW, 0.35, 0.15 + 0.25 * depth),
        brush.lines("6.2 12, 8.8 15.2, 10.4 19", SHADOW, 0.4, 0.35 * depth),
        brush.line("0.9 15.2, 1.2 18.4", SHADOW, 0.6, 0.14) + brush.line("-0.7 15.2, -0.8 18.4", SHADOW, 0.8, 0.2),
    ]


def nose(sitter):
    """Its soft marks and its fine ones."""

    def adjust(x, y):
        ridge = max(0, 1 - abs(x) / 5.5)
        lift = ridge * between(((-3, 0), (11, 8), (15, 1)), y)
        return x * between(((0, 1), (10, sitter.nose_width)), y), y + sitter.nose_droop * ridge * (9 < y < 15), lift

    brush = sitter.brush(adjust)
    soft = [
        brush.wash("1.8 -3, 3.8 0, 4.8 6, 7 11, 6.6 14, 2.4 13, 2.3 9.4, 1.4 4", SHADOW, 0.48),
        brush.wash("-2.6 -1, -2.4 5, -3 9, -4.8 9.6, -4 4", SHADOW, 0.17),
        brush.wash("-5 12.8, -2.6 12, 0 12.4, 2.6 11.6, 5.6 12.4, 5.6 15, 3 16.2, 0 14.9, -3 14.2", SHADOW, 0.55),
        brush.line("-0.5 -2, -0.6 4, -0.7 9.6", LIGHT, 1.5, 0.7),
    ]
    fine = [
        brush.washes("1.7 13.2, 2.8 12.2, 4.2 12.6, 3.6 13.4", SHADOW, 0.8),
        brush.lines("4.2 9.2, 5.5 11, 5.5 12.7, 4.4 13.5", SHADOW, 0.5, 0.5),
        brush.line("-1.8 13.3, 0 14, 1.8 13.3", SHADOW, 0.5, 0.4),
        brush.wash("-1.6 9.6, -0.4 9, 0.3 10.2, -0.8 10.9", LIGHT, 0.6),
    ]
    return soft, fine


def mouth(sitter):
    def adjust(x, y):
        return x * sitter.mouth_width, 20.5 + (y - 20.5) * sitter.lips - sitter.smile * (x / 8) ** 2, 1

    brush = sitter.brush(adjust)
    return [
        brush.wash(whole("0 19.2, 1.7 18.7, 4.6 19.5, 7.8 20.7!, 3 20.6, 0 20.8"), SHADOW, 0.46),
        brush.wash(whole("0 20.8, 3 20.6, 7.2 20.8!, 4 23, 0 23.5"), SHADOW, 0.17),
        brush.line("-3.2 21.9, 0.6 22.1", LIGHT, 0.8, 0.45),
        brush.line("-7.8 20.8, -3 20.45, 0 20.8, 3 20.45, 7.8 20.8", SHADOW, 0.6, 0.85),
        brush.lines("7.7 20.5, 8.4 21.3", SHADOW, 0.8, 0.4),
    ]


def eye(sitter, side):
    def adjust(x, y):
        return side * (x + sitter.eye_spacing), y * sitter.eye_opening + sitter.eye_slant * (x - 9)

    brush = sitter.brush(adjust)
    x, y = brush.at(9.3, -0.2)
    x -= sitter.turn * 0.09
    ball = [
        brush.wash(EYE, tone(0.7 if side < 0 else 0.56)),
        circle(x, y, 1.85, tone(sitter.iris), stroke=SHADOW, stroke_width=0.35),
        circle(x, y, 0.8, tone(0)),
        brush.line("5 0.4, 7 -1, 9.8 -1.4, 13.7 0.2", SHADOW, 1.5, 0.4),
        circle(x - 0.65, y - 0.35, 0.36, LIGHT),
    ]
    lids = brush.line("5 0.7, 7 -1, 9.8 -1.5, 12.2 -0.75, 14 0.7", SHADOW, 0.6, 0.95)
    lids += brush.line("5.2 -0.9, 7.4 -2.4, 10.6 -2.6, 14.4 -0.7", SHADOW, 0.4, 0.5)
    lids += brush.line("5.4 1, 8.6 1.65, 11.6 1.5, 13.6 0.7", SHADOW, 0.3, 0.45)
    return within(f"eye{side}", brush.outline(EYE), *ball) + lids


def brows(sitter):
    def adjust(x, y):
        return x, -4.6 + (y + 4.6) * sitter.brow_weight - sitter.brow_height + sitter.brow_slant * (abs(x) - 8), 1

    brush, vary, value = sitter.brush(adjust), sitter.random.uniform, min(sitter.hair * 0.7, 0.45)
    hairs = (
        brush.lines(f"{x} {vary(-4.6, -3.9)}, {x + 1.5} {vary(-5.8, -4.9)}", tone(value + vary(-0.15, 0.25)), 0.3, 0.8)
        for x in range(3, 14)
    )
    return [brush.washes("3 -3.6, 3.6 -5, 8 -5.6, 12.6 -5.5, 16.2 -3.2!, 12 -4.2, 7.5 -3.9", tone(value), 0.85), *hairs]


def face(sitter, shaded_from=None):
    """The head without hair. A peak at the height `shaded_from` casts its shadow on the brow."""
    brush = sitter.brush()
    head, (soft_nose, fine_nose) = brush.outline(HEAD), nose(sitter)
    cast = []
    if shaded_from:
        y = shaded_from
        cast = [brush.wash(f"-26 -30!, 26 -30!, 26 {y + 7}!, 6 {y + 5}, -10 {y + 3.4}, -26 {y + 1}!", SHADOW, 0.5)]
    modelling = (
        blurred("wide", *planes(sitter)),
        blurred("soft", *hollows(sitter), *soft_nose),
        eye(sitter, -1) + eye(sitter, 1),
        blurred("fine", *wrinkles(sitter), *fine_nose, *mouth(sitter), *brows(sitter)),
        blurred("soft", *cast) if cast else "",
    )
    skin = path(head, tone(sitter.skin), stroke=SHADOW, stroke_width=0.5, stroke_opacity=0.5)
    return ears(sitter) + skin + within("head", head, *modelling)


def eyewear(sitter):
    brush = sitter.brush(lambda x, y: (x, y, 2.5))
    sides = {"spectacles": (-1, 1), "monocle": (-1,), None: ()}[sitter.eyewear]
    marks = []
    for side in sides:
        (inner, y), (outer, _) = brush.at(side * 3.4, 0.6), brush.at(side * 15.4, 0.6)
        x, half = (inner + outer) / 2, abs(outer - inner) / 2
        marks += [
            ellipse(x + 0.4, y + 1, half, 5.2, stroke=SHADOW, stroke_width=0.8, stroke_opacity=0.2),
            ellipse(x, y, half, 5.2, LIGHT, fill_opacity=0.1, stroke=tone(0.14), stroke_width=0.65),
            path(f"M{x - half * 0.7:.1f} {y - 1}q0.6-2.4 3-3", stroke=LIGHT, stroke_width=0.5, stroke_opacity=0.6),
        ]
    if len(sides) == 2:
        marks += [
            brush.line("-3.4 -0.2, 0 -1.4, 3.4 -0.2", tone(0.14), 0.65),
            brush.lines("15.4 0, 20.4 -1.4", tone(0.14), 0.6),
        ]
    elif sides:
        marks.append(brush.line("-14.6 3.4, -17 16, -16 36", tone(0.14), 0.3))
    return "".join(marks)

"""Haircuts, moustaches and beards: a mass of one tone, combed with strands."""

from generals.brush import LIGHT, SHADOW, blurred, mirrored, tone, whole, within
from kit.palette import mix
from kit.svg import path

TEMPLE = "17.6 -17, 20.4 -18, 22 -10, 21.6 -2, 20.4 3.5!, 19 3!, 18.8 -4, 17.2 -10"

# The outline, and where the strands start from and run to.
HAIRCUTS = {
    "parted": (
        "-21.6 -7!, -22 -17, -17.5 -27, -10 -30.6!, -2 -33, 11 -31.4, 20 -23, 22 -8!, 18 -12, 15.5 -18.5,"
        "6 -20, -4 -21.4, -11 -22.6!, -16 -18.5, -18 -11",
        (-11, -27),
        1.1,
    ),
    "swept": (whole("0 -33.4, 12 -31, 20 -23, 22 -8!, 18.2 -12, 16 -20, 11 -22.6, 5 -21.4, 0 -20.2"), (0, 0), 0.4),
    "cropped": (whole("0 -31.4, 12 -29.8, 19.6 -22, 21.6 -8!, 18 -12, 15.8 -19, 9 -20.6, 0 -20.6"), (0, 20), 0.12),
    "receding": (
        whole("0 -31, 12 -29, 19.6 -21.6, 22 -8!, 18.4 -13, 16.4 -22, 11.6 -26, 5.6 -24.6, 0 -23"),
        (0, 0),
        0.3,
    ),
}
MOUSTACHES = {
    "clipped": whole("0 15.6, 3.4 15.6, 7.6 17, 10 19.8!, 5 19.2, 0 18.8"),
    "pencil": whole("0 17.8!, 1.4 17.1, 5.6 17.7, 9.6 19.6!, 4 18.9, 0 18.6"),
    "full": whole("0 15.2, 3.4 14.8, 8.4 16.4, 11.2 21!, 5 20.2, 0 19.4"),
    "walrus": whole("0 15, 4 14.6, 8.6 17, 11 23.6!, 6 21.8, 0 20.6"),
    "handlebar": whole("0 15.6, 3 15, 7.4 17, 11 17.4, 14 15!, 12 19, 7 20, 2.6 19.2, 0 18.4"),
}
BEARDS = {
    "goatee": whole("0 24, 3 24.2, 6.6 25, 9 22.4!, 8.6 29, 5 35.6, 0 38"),
    "full": whole("0 24, 5 23.8, 9 21, 12 17, 17 14, 20.6 5!, 21 15, 18.4 26, 10 35.6, 0 38.4"),
}


def hair_tone(value):
    """Light hair is grey, so that it stands apart from the skin."""
    return mix(tone(value), mix("#000000", "#f4f0e6", min(1, max(0, value))), 0.5 if value > 0.45 else 0)


def combed(sitter, name, brush, shape, source, bend, length, value):
    """Strands run away from `source` and droop by `bend`."""
    vary, strands = sitter.random.uniform, []
    xs, ys = zip(*(map(float, point.strip(" !").split()) for point in shape.split(",")))
    for _ in range(round((max(xs) - min(xs)) * (max(ys) - min(ys)) / length * 2.6)):
        at = complex(vary(min(xs), max(xs)), vary(min(ys), max(ys)))
        step = (at - complex(*source)) / abs(at - complex(*source)) * length / 2
        sag = bend * abs(step.real) * 0.25j
        line = ", ".join(f"{point.real} {point.imag}" for point in (at - step + sag, at, at + step + sag))
        strands.append(brush.line(line, hair_tone(value + vary(-0.2, 0.22)), 0.3, 0.65))
    d = brush.outline(shape)
    mass = blurred("fine", path(d, hair_tone(value), stroke=tone(value - 0.12), stroke_width=0.7, stroke_opacity=0.6))
    return mass + within(name, d, *strands, path(d, "url(#round)"))


def hair(sitter, bareheaded):
    brush, grey = sitter.brush(), min(0.8, sitter.hair + 0.22 * sitter.age)
    marks = [
        blurred(
            "fine",
            brush.wash(TEMPLE, hair_tone(grey * 0.62), 0.85),
            brush.wash(mirrored(TEMPLE), hair_tone(grey * 0.9), 0.85),
        )
    ]
    if bareheaded and sitter.haircut in HAIRCUTS:
        shape, source, bend = HAIRCUTS[sitter.haircut]
        marks.append(
            blurred(
                "soft",
                brush.line(
                    "-18 -11, -15 -19, 0 -21.6, 15 -19, 18 -11", SHADOW, 1.6, 0.2 * (sitter.haircut != "receding")
                ),
            )
        )
        marks.append(
            combed(sitter, "hair", brush, shape, source, bend, 3 if sitter.haircut == "cropped" else 9, sitter.hair)
        )
        marks.append(blurred("wide", brush.line("-14 -25, -8 -28, 0 -28.6", LIGHT, 2, 0.3)))
    return "".join(marks)


def whiskers(sitter):
    marks, value = [], sitter.hair * 0.9
    if sitter.beard:
        marks.append(combed(sitter, "beard", sitter.brush(), BEARDS[sitter.beard], (0, -10), 0, 4, value))
    style = "full" if sitter.beard else sitter.whiskers
    if style:
        brush = sitter.brush(lambda x, y: (x * sitter.mouth_width, y, 2))
        marks.append(
            blurred("soft", sitter.brush(lambda x, y: (x + 0.4, y + 0.8)).wash(MOUSTACHES[style], SHADOW, 0.45))
        )
        marks.append(combed(sitter, "moustache", brush, MOUSTACHES[style], (0, 10), 0.6, 3, value))
    return "".join(marks)

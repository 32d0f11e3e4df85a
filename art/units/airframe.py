"""Parts of aircraft, seen from the side and a little from above so that the wings show their plan.

A fuselage runs from its tail at x = 0 to its nose at x = 100. A wing is drawn in plan: y runs out along the span.
"""

from math import copysign

from kit.palette import INK, darker, lighter
from kit.svg import group
from units.armies import camouflage
from units.chassis import tyre
from units.parts import (GLASS, GUNMETAL, IRON, WHITE, at, blot, box, flat, join, line, oval, patch, rod, seam, shadow,
                         shape, solid, spread)
from units.scene import in_the_air

EDGE = 0.7
#: How far a point of the near and of the far wing moves on the page for each step out along the span.
NEAR, FAR = (-0.22, -0.58), (0.04, 0.6)
#: The same from lower down, for wings above the fuselage, which would otherwise hide it.
NEAR_HIGH, FAR_HIGH = (-0.4, -0.25), (0.26, 0.24)

# Fuselages
POINTED = "1 1 4 4.4 42 8.6 70 8Q88 7.6 95 4V-2.6Q88 -8 70 -8.4Q40 -8.4 4 -1.4"
HUMPED = "1 1 4 4.4 30 8.4 50 13 56 9 72 8.6Q88 8 95 4V-2.6Q88 -8.4 70 -9Q40 -9.6 4 -2"
SHARK = "1 1 4 4.4 42 9 70 8.6Q88 8 95 5V-1L93 -3 93 -10Q84 -14 72 -9.4Q40 -9 4 -1.6"
BLUNT = "1 1 4 4.2Q40 10 66 9.4L88 8.6V-8.6L66 -9.6Q40 -9 4 -1.8"
BARREL = "1 1 4 5Q34 15 62 14L88 12V-12L62 -13.6Q34 -12 4 -2.4"
PENCIL = "0 1 4 3.6 66 6.4Q92 8 99 0Q97 -6.4 84 -6.6Q60 -6 4 -1.4"
CIGAR = "0 1.4 4 3.8Q34 8 68 7.6Q94 7.6 100 0Q96 -7 70 -7.6Q36 -7.6 4 -1"
SLAB = "0 0 1 4.6 30 6.6 78 7Q96 7 100 1Q100 -5 90 -7L40 -7Q16 -5.6 1 -3"
TADPOLE = "0 1 4 3.4 52 5.4 60 7.6Q94 9 100 0Q97 -9 78 -10L58 -9 52 -3 4 -0.8"

# Fins
ROUND_FIN = "0 -1C-4 8 -1 20 6 20C12 20 14 9 22 5L10 0"
PEAKED_FIN = "0 -2Q-4 6 0 16Q2 20 6 18L19 5 10 0"
SQUARE_FIN = "-1 -1 -2 18 8 19 16 5 10 0"
TALL_FIN = "0 0Q-1 14 3 23Q7 27 11 22Q16 9 44 6L10 0"
SWEPT_FIN = "0 0 0 20Q2 24 7 22L22 5 10 0"
OVAL_FINS = "-6 2C-7 17 6 17 6 2C6 -9 -6 -9 -6 2"
SQUARE_FINS = "-5 -4 -5 12 1 13 6 2 4 -4"


def tapered(lead, chord, span, tip=0.5, sweep=0.25, rounding=6):
    """A wing with its leading edge at `lead`; `tip` and `sweep` are shares of the root chord."""
    front = lead - chord * sweep
    back, neck = front - chord * tip, span - rounding
    return shape(
        lead,
        0,
        front,
        neck,
        "C",
        front - 0.5,
        span + rounding / 3,
        back + 1,
        span + rounding / 3,
        back,
        neck,
        "L",
        lead - chord,
        0,
    )


def elliptical(lead, chord, span):
    return shape(
        lead,
        0,
        "C",
        lead,
        span * 0.5,
        lead - 3,
        span * 0.92,
        lead - chord * 0.38,
        span,
        "C",
        lead - chord * 0.8,
        span * 0.88,
        lead - chord,
        span * 0.45,
        lead - chord,
        0,
    )


def skin(army, outline, *decals, **style):
    colour, *bands = army.wing_paint
    return solid(outline, colour, camouflage(bands, army.pattern), *decals, edge=EDGE, **style)


def outboard(side, x, span, y=0):
    """Where the point `span` out along a wing at height `y` falls on the page."""
    return x + side[0] * span, y + side[1] * span


def wing(army, outline, side, y, *decals):
    light = shadow("-20 0 120 0 120 110 -20 110", 0.16) if side[1] > 0 else ""
    edge = at(-1.2, 0, line(outline, lighter(army.wing_paint[0], 0.45), 1.4, stroke_opacity=0.6))
    surface = skin(army, outline, edge, *decals, light, rim=0)
    return group(surface, transform=f"matrix(1 0 {side[0]} {side[1]} 0 {y})")


def marked_wing(army, outline, side, y, mark):
    """A main wing with its aileron and, at `mark` = (x, span), the national marking."""
    x, span = mark
    aileron = seam(shape(x - 9, span * 0.3, x - 5.6, span * 1.2, "M", x - 20, span * 0.62, x + 20, span * 0.62), 0.7)
    marking = group(army.roundel, transform=f"translate({x} {span}) scale(5 {copysign(6.8, side[1])})")
    return wing(army, outline, side, y, aileron, marking)


def propeller(x, y, radius=14, spinner=IRON, size=4):
    blur = blot(x + 1, y, 1.5, radius, "#d9dcd6") + blot(x + 1, y, 0.7, radius * 0.72, "#8d9290")
    cone = shape(
        x,
        y - size,
        "Q",
        x + size * 1.3,
        y - size * 0.7,
        x + size * 1.8,
        y,
        "Q",
        x + size * 1.3,
        y + size * 0.7,
        x,
        y + size,
    )
    return blur + solid(cone, spinner, shading="round", edge=EDGE)


def inline_nose(spinner=IRON):
    stubs = line("78 3.2h11", "#4a352a", 2, stroke_dasharray="1.5 0.9", stroke_linecap="butt")
    return stubs + seam("74 8v-15", 0.6) + propeller(95, 0.7, spinner=spinner, size=3.6)


def radial_nose(colour, radius=9.4):
    cowl = shape(82, -radius, 91, -radius, "Q", 96, -radius, 96, 0, "Q", 96, radius, 91, radius, "L", 82, radius)
    return solid(cowl, colour, seam(shape(85, -radius, "v", 2 * radius), 0.7), shading="round", edge=EDGE) + propeller(
        96.5, 0, 15, size=2.2
    )


def glazing(outline, *frames):
    return solid(outline, GLASS, [line(bar, "#39423f", 0.8) for bar in frames], rim=1, edge=EDGE)


def canopy(x, length, y=7.6, height=6, panes=3):
    outline = shape(x, y, "Q", x + 1, y + height, x + 5, y + height, "L", x + length - 5.5, y + height, x + length, y)
    return glazing(outline, *(shape(at_x, y, "v", height) for at_x in spread(x, x + length - 5, panes)[1:]))


def open_cockpit(x, y=8):
    pilot = solid(oval(x, y + 2.6, 2.7, 3), "#6d4a2e") + patch(box(x + 0.6, y + 0.4, 2.2, 2.6), "#dcab82")
    return pilot + line(shape(x - 5, y + 0.6, "q5 -4 10 0"), INK, 1.6) + glazing(shape(x + 5, y, "l0.4 4.6l4 -4.6"))


def glass_nose(start):
    """A decal that glazes a fuselage from `start` forward."""
    frames = "M".join(shape(x, -12, "q2 12 0 24") for x in spread(start, 100, 4)[:-1])
    return patch(box(start + 1, -12, 30, 24), GLASS) + line(f"{frames}M{start + 1} 0.6H102", "#39423f", 0.8)


def cabin_windows(first, last, count, y=1.6):
    return join(flat(box(x, y, 3.2, 2.8), GLASS) for x in spread(first, last, count))


def turret(x, y, radius=4, turn=160):
    return at(x, y + 1, rod(shape(0, 0, radius * 2, 0), IRON, 0.7), turn=turn) + glazing(
        oval(x, y, radius, radius), shape(x, y - 5, "v10")
    )


def bomb(x, y, length=18):
    body = "-8 0.8Q-2 3 3 2.8Q8 2.4 9 0Q8 -2.4 3 -2.8Q-2 -3 -8 -0.8"
    return at(
        x, y, flat("-10 3 -6 2.6 -4 0 -6 -2.6 -10 -3", IRON), solid(body, GUNMETAL, shading="round"), scale=length / 18
    )


def spatted_leg(army, x, y):
    spat = "-2.6 10 -2.4 1Q-8 0 -11 -3Q-2 -6.4 4 -4.6Q7 -1 3 1.6L3.6 10"
    return at(x, y, tyre(0.4, 3.6, GUNMETAL, y=-4.6), skin(army, spat))


def strutted_leg(x, y):
    return rod(shape(x - 8, y + 11, x, y, x + 2, y + 11), IRON, 1.1) + tyre(x, 4.4, "#9a9a90", y=y)


def nacelle(army, x, y, radial, size):
    if radial:
        body = skin(army, "-22 0Q-12 4.6 -3 4.8V-4.8Q-12 -5.4 -22 0", shading="round")
        cowl = solid("-5 -5 0 -5Q3 -5 3 0T0 5H-5", darker(army.wing_paint[0], 0.3), shading="round", edge=EDGE)
        return at(x, y, body, cowl, propeller(3, 0, 10, size=1.7), scale=size)
    body = skin(
        army,
        "-23 0Q-12 4.6 -2 4L3 2.6V-2.6Q1 -6 -6 -5.6Q-14 -5 -23 0",
        line("-8 1.4h7", "#4a352a", 1.2),
        shading="round",
    )
    return at(x, y, body, propeller(3, 0, 10, size=2.5), scale=size)


def aircraft(
    army,
    size,
    body,
    fin,
    plan,
    mark,
    *fittings,
    wing_y=-4,
    engines=(),
    radial=True,
    engine_size=1,
    decals="",
    under="",
    lower_plan=None,
):
    """An aircraft `size` long in its frame.

    `plan` is its wing at the height `wing_y`, `mark` the place of the marking on it, and `engines` are (x, span) on
    each wing. `lower_plan` makes it a biplane. `under` hangs behind the fuselage, `fittings` lie on top of it.
    """
    twin_fins = fin in (OVAL_FINS, SQUARE_FINS)
    tailplane = tapered(19, 14, 21, 0.65, 0.2, 0 if twin_fins else 5)

    def engines_on(side):
        nacelles = [nacelle(army, *outboard(side, x, span, wing_y - 1), radial, engine_size) for x, span in engines]
        return nacelles if side is NEAR else nacelles[::-1]

    def fin_on(side):
        return at(*outboard(side, 9, 19, 2), skin(army, fin, seam("-1.5 -8v24", 0.6))) if twin_fins else ""

    belly = patch("-5 -1.6Q40 -4.6 105 -3V-20H-5", army.belly)
    fuselage = skin(army, body, belly, decals, at(31, 1.2, army.roundel, scale=4.4), shading="round", rim=1.1)
    on_top = wing_y > 8
    near, far = (NEAR_HIGH, FAR_HIGH) if on_top else (NEAR, FAR)
    lower = [wing(army, lower_plan, side, -7) if lower_plan else "" for side in (far, near)]
    near_wing = [marked_wing(army, plan, near, wing_y, mark), engines_on(NEAR)]
    pieces = [
        lower[0],
        fin_on(FAR),
        wing(army, tailplane, FAR, 2),
        marked_wing(army, plan, far, wing_y, mark),
        engines_on(FAR),
        "" if twin_fins else skin(army, fin, seam("5.5 0v26", 0.6)),
        under,
        fuselage,
        wing(army, tailplane, NEAR, 2),
        fin_on(NEAR),
        lower[1],
        [fittings, near_wing] if on_top else [near_wing, fittings],
    ]
    return in_the_air(at(-size / 2, 0, pieces, scale=size / 100), width=size)


def struts(x, span, top, bottom=-7):
    """The struts between the near wings of a biplane."""
    (left, high), (_, low) = outboard(NEAR_HIGH, x, span, top), outboard(NEAR_HIGH, x, span, bottom)
    return rod(shape(left - 8, low, left - 3, high, left + 1, low, left + 6, high), WHITE, 1.1)

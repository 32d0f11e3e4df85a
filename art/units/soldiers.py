"""A soldier, 62 high, posed by his joints and dressed by his army; his weapons and his horse."""

from dataclasses import dataclass, replace
from math import atan2, cos, degrees, radians, sin

from kit.palette import INK, darker, lighter
from units.parts import (CANVAS, GUNMETAL, IRON, SIGNAL_RED, WHITE, WOOD, at, box, disc, dot, flat, join, line, oval,
                         patch, rod, seam, shadow, shape, solid)

SKIN = "#dcab82"
BOOT = "#33291f"
EDGE = 0.55
TORSO = 18.5

#: Outlines about the middle of the head, and what is drawn on them.
HEADGEAR = {
    "flared": ("-5.9 -1.9 -4.9 0.8C-5 7.6 4.3 7.6 4.5 2.7L5.9 1.3 1 1.2 -0.6 -1.2", dot(-0.3, 3.6, 0.45)),
    "dish": (
        "-7.2 0.9Q-5.4 1.8 -4.4 2.7C-3.6 7.2 3.6 7.4 4.4 3.2Q5.6 2.6 7.2 2.1Q0 0.5 -7.2 0.9",
        seam("-4.4 2.7 4.4 3.2"),
    ),
    "bowl": ("-5.4 -1C-6.4 8 4.6 8.4 5 2.6L5.7 1.5 1.5 1.3Q-1 -0.8 -5.4 -1", seam("-5 1.6Q0 2.6 4.8 3.2", 0.7)),
    "tall": ("-5.7 -0.9 -4.8 1C-5 8.8 4.2 8.8 4.6 2.8L5.8 1.6 1.4 1.4Q-1 -0.9 -5.7 -0.9", dot(3, 3.8, 1, SIGNAL_RED)),
    "pot": ("-5.4 -0.6C-5.8 8.2 4.6 8.2 4.9 2.2L5.3 1.4Q0 1.4 -1.5 0", ""),
    "crested": (
        "-6.6 0 -4.4 2Q-4.6 5 -2.8 6L-3 7Q0.4 8.8 3.2 6.6L2.9 5.8Q4.3 4.6 4.3 2.8L6.6 1.3Q0 2 -6.6 0",
        seam("-4.4 2 4.3 2.8M-2.8 6Q0.3 7.2 2.9 5.8"),
    ),
    "square cap": (
        "-4 1.2 -4 3.6 -5.8 5.8 0 7 5.4 6.4 3.9 3.8 3.9 2.6 6.6 1.2 3 1.5",
        patch("-4 1.2 3.9 1.6 3.9 3.4 -4 3", "#2c3f6e") + dot(2.6, 4.8, 0.7, WHITE),
    ),
    "ski cap": (
        "-4.4 0 -4.2 5.2Q0 6.4 3.8 5.6L4 2.6 7 1.4 1 1.6",
        seam("-4.3 2.6 4 3.2") + dot(3, 4.4, 0.7, SIGNAL_RED),
    ),
    "peaked cap": (
        "-4 1.4 -4 3.4 -5.4 4.8Q0 6 5 7.6L3.9 3.8 3.9 2.6 6.4 1 3 1.6",
        patch("-4 1.2 3.9 1.8 6.4 0.6 3.9 3.6 -4 3", "#2d2f2c") + dot(3.2, 5, 0.6, WHITE),
    ),
    "beret": ("-4.2 1 -5.8 2.6Q-5 6 1 6.2Q4.8 6.4 4.2 2.6", dot(2.8, 4, 0.7, WHITE)),
    "fur cap": ("-5 -1.6Q-6 6.8 -1 6.8H2.6Q5.4 6.4 4.8 1.8L0.4 1.6 -0.4 -2.4", dot(3.4, 4.2, 0.9, SIGNAL_RED)),
}

# Weapons lie along x with the firing hand at the origin.
STOCK = flat("-9 -2.6 -9 0.8 -3 0.6 0 1.1 15 1 15 -0.2 1 -0.9 -2.5 -0.9", WOOD)
RIFLE = rod("0 1 20 0.9", IRON, 0.7) + STOCK + line("0 1.3 4 1.3", GUNMETAL, 0.9)
BAYONET_RIFLE = flat("19 0.9 27 0.5 19 -0.3", "#d5dadc", 0.3) + RIFLE
SNIPER_RIFLE = RIFLE + rod("-0.5 2.9 6 2.9", IRON, 1.2)
MACHINE_PISTOL = join(
    rod("-8 -1 -2 0.6M7 0v-6M0 0l-0.8 -2.6", IRON, 0.9),
    rod("9 0.8 16 0.8", IRON, 0.6),
    rod("-2 0.8 10 0.8", GUNMETAL, 1.6),
)
DRUM_GUN = join(
    flat("-9 -2.6 -9 0.8 -2 0.8 4 0.8 4 -1 -2.5 -0.9", WOOD), rod("0 1 15 1", GUNMETAL, 1.4), disc(5.5, -2, 2.4, IRON)
)
MACHINE_GUN = join(
    rod("17 0 14.5 -7M17 0 20 -7", IRON, 0.5),
    rod("16 0.8 25 0.8", IRON, 0.7),
    flat("-8 -2.2 -8 1.4 -2 1.2 -2 -0.6", WOOD),
    rod("-2 0.8 18 0.8", GUNMETAL, 1.9),
    line("8 0.8 17 0.8", INK, 0.7, stroke_dasharray="0.4 1.5"),
    flat(box(3, -4, 3.4, 4), "#666c4c"),
)
FLAME = join(
    patch("17 0Q24 5.6 29 4L28 6.6Q36 7 39 3L42 4.6Q44 -3 35 -4L36 -2Q26 -4 17 0", "#e8792a"),
    patch("17 0Q26 3 31 1.6L31 3.4Q38 2.4 38 -0.6Q28 -2.4 17 0", "#fbd65a"),
)
FLAME_LANCE = FLAME + rod("-5 0 16 0", GUNMETAL, 1.3) + rod("13 0 17 0", IRON, 2.2, "butt")
MINE_DETECTOR = rod("-7 0 27 0", GUNMETAL, 0.9) + at(27, 0, solid(oval(0, 0, 5.5, 1.4), "#6a6e48"), turn=48)
SPADE = rod("-6 0 17 0", WOOD, 1.1) + solid("16 -2.4 22 -2.4 25 0 22 2.4 16 2.4", "#8f979b")
GRENADE = rod("-1 0 4 0", WOOD, 0.9) + rod("4 0 7 0", GUNMETAL, 2.4, "butt")
BINOCULARS = rod("-1.5 1.2 1 1.2", IRON, 1.7) + rod("1 1.2 4 1.2", IRON, 2.5, "butt")
PISTOL = rod("0 0 0.4 1.6 5 1.6", IRON, 1)
SABRE = flat("1 0.7Q12 0.4 21 4Q13 -1.4 1 -0.7", "#dfe4e6", 0.35) + rod("1 -1.6 1 1.6", "#c9a24b", 0.7)
LANCE = join(
    rod("-18 0 34 0", WOOD, 0.8),
    flat("31 0 31 5 19 6 24 3", WHITE, 0.3),
    flat("31 0 31 2.6 24 3 19 0.6", SIGNAL_RED, 0.3),
    flat("34 -0.8 39 0 34 0.8", "#d5dadc", 0.3),
)
SHELL = flat("-4 -1.6 5 -1.6 5 1.6 -4 1.6", "#d1a94e") + flat("5 -1.6Q9 -1.4 11 0Q9 1.4 5 1.6", GUNMETAL)
STAFF = rod("-4 0 29 0", WOOD, 0.8)

# Loads are drawn about the hip.
PACK = solid(box(-9.4, 8, 5.4, 8.4, 1.4), "#7d7452", seam("-9.4 13 -4 13"))
RUCKSACK = solid("-4 4Q-13 2 -12 10Q-12 18 -4 17.6", "#8a8160", seam("-12 12Q-8 11 -4 13")) + rod(
    "-9 18 -6 18.6", CANVAS, 3
)
FUEL_TANKS = solid(box(-10.6, 3, 6.4, 15, 3), GUNMETAL, line("-11 7h7M-11 13h7", SIGNAL_RED, 1))
WIRELESS = line("-8 17 -10 36", IRON, 0.6) + solid(
    box(-11, 6, 7, 11.5), "#636a4e", dot(-7.5, 13.5, 1.2), dot(-7.5, 9.5, 0.8)
)
SLUNG_RIFLE = at(-5.4, 11, RIFLE, turn=96)
SKIS = rod("-10 -8 -3 33Q-2.6 35.6 0 36M-12.6 -7 -5.6 33Q-5 36 -3 37", "#c69a5c", 1.1) + RUCKSACK


@dataclass(frozen=True)
class Pose:
    """Legs are (knee, ankle) and arms (elbow, hand), as x, y, x, y. The weapon lies in the near hand at `aim`."""

    hip: tuple
    lean: float
    near_leg: tuple
    far_leg: tuple
    near_arm: tuple
    far_arm: tuple
    aim: float = 0
    near_foot: float = 0
    far_foot: float = 0


STANDING = Pose((0, 31), 0, (-1, 17, -3, 3), (3.6, 17, 4, 3), (-2.6, 37, 3, 33), (5, 38, 9.6, 40), aim=48)
FIRING = Pose((0, 30), 9, (-3.6, 17, -9, 3), (7, 17.6, 8, 3), (2, 41, 10.6, 47.4), (11, 41.6, 19, 47.4))
ADVANCING = Pose(
    (0, 29), 17, (-3.6, 16, -14, 7), (11, 20, 10, 3), (-1, 36, 7, 33), (11, 37, 17, 36.4), 18, near_foot=-48
)
MARCHING = Pose(
    (0, 30.4), 5, (6, 17.6, 9, 3.4), (-2, 17, -9, 4.6), (-3, 37.6, -2, 29), (5, 38, 11, 34), near_foot=10, far_foot=-26
)
KNEELING = Pose(
    (-2, 16), 12, (0, 3.4, -12.6, 5), (11, 17, 10, 3), (1, 27, 9.6, 33.2), (11, 26, 18, 33.2), near_foot=-82
)
PRONE = Pose((-8, 4.6), 72, (-20, 3.6, -32, 4.4), (-19, 5, -29, 7), (9, 2.6, 17, 7), (13, 3, 19, 7.4), 0, -80, -70)
THROWING = Pose((0, 29), -9, (-6, 17, -13, 3), (8, 18, 12, 3), (-12, 47, -15, 56), (6, 44, 15, 48), aim=120)
OBSERVING = replace(STANDING, near_arm=(6, 43, 6.6, 52.4), far_arm=(8, 44, 8, 52.4), aim=0)
POINTING = Pose((0, 30), 4, (-3, 17, -7, 3), (6, 17.6, 7, 3), (-4, 38, 2, 33), (11, 48, 20, 51), aim=-20)
SWEEPING = Pose((0, 29.4), 15, (-2.6, 16.6, -8, 3), (8, 18, 8, 3), (0, 36, 6, 30), (9, 35, 12, 25), aim=-48)
HIP_FIRING = Pose((0, 29), 12, (-4, 16.6, -11, 3), (9, 18.6, 9, 3), (-2, 36, 6, 33), (9, 36, 15, 33.4), aim=2)
SERVING = replace(KNEELING, lean=18, near_arm=(4, 23, 12, 22), far_arm=(11, 26, 18, 25), aim=16)
CLIMBING = replace(MARCHING, lean=12, near_arm=(6, 38, 15, 39), far_arm=(0, 38, 3, 31), aim=-88)
RIDING = Pose((0, 0), 8, (9, -7, 5, -19), (8, -6, 4, -17), (9, 16, 15, 23), (6, 7, 13, 5), aim=50)
SEATED = Pose((0, 0), 10, (12, 1, 10, -11), (12, 2, 11, -10), (6, 8, 15, 7), (8, 9, 16, 8))


def limb(root, joints, colour, upper, lower):
    whole, first = shape(*root, *joints), shape(*root, *joints[:2])
    return join(
        line(first, INK, upper + 2 * EDGE),
        line(whole, INK, lower + 2 * EDGE),
        line(first, darker(colour, 0.22), upper),
        line(whole, darker(colour, 0.22), lower),
        at(-0.3, 0.5, line(first, colour, upper * 0.7), line(whole, colour, lower * 0.64)),
        at(-0.7, 1, line(whole, lighter(colour, 0.22), lower * 0.2)),
    )


def leg(army, hip, joints, foot_turn, shade):
    knee_x, knee_y, x, y = joints
    calf = shape(x + (knee_x - x) * 0.55, y + (knee_y - y) * 0.55, x, y)
    boot = at(x, y, flat("-2.4 1 -2.6 -3 5.4 -3Q5.8 -0.8 2.2 0L2 1", BOOT, EDGE), turn=foot_turn)
    gaiter = rod(calf, darker(army.leggings, shade), 4.7, "butt")
    return limb(hip, joints, darker(army.trousers, shade), 7, 5.2) + boot + gaiter


def head(army):
    outline, trim = HEADGEAR[army.helmet]
    face = "-3.4 3 3.7 3 3.7 0.4 4.9 -1.5 3.8 -1.9 3.6 -4Q3 -5 1 -4.6L0.8 -6.4 -2.8 -6.4 -2.6 -3Q-4 -1 -3.4 3"
    features = (
        patch("-4 3 -1 3 -1.6 -2.2 -4 -2.6", "#4a3626") + shadow("-4 3 5 3 5 0.6 -4 -0.2", 0.28) + dot(2.4, 0, 0.5)
    )
    return join(
        solid(face, SKIN, features, seam("2.4 -3 3.6 -2.9M-0.2 0.6 1.2 -4.4"), rim=0),
        solid(outline, army.helmet_colour, trim, rim=1.1, edge=EDGE),
    )


def torso(army):
    hem = -11 if army.coat else -4
    outline = shape(
        -4.4,
        4,
        -5.4 + hem * 0.12,
        hem,
        5 - hem * 0.12,
        hem,
        4.3,
        4,
        "Q",
        6,
        12,
        4,
        16.6,
        "L",
        2.2,
        19.4,
        -3,
        20,
        "Q",
        -6.4,
        16,
        -4.4,
        4,
    )
    straps = line("-5 3.6 5 3.6", army.webbing, 1.9) + line("3 4Q3.8 13 -0.6 19.6", army.webbing, 1.3)
    collar = patch("-3.4 20 -3.4 18 3 16.6 3 20", darker(army.tunic, 0.35))
    pouches = flat(box(2, 2, 3.4, 3.8, 0.6), army.webbing) + flat(box(-6.8, -2.4, 4.2, 5.4, 1.4), darker(CANVAS, 0.2))
    return (
        solid(outline, army.tunic, straps, collar, shadow("-7 -12 -2.6 -12 -2.4 16 -7 16", 0.14), edge=EDGE) + pouches
    )


def soldier(army, pose, weapon="", load=""):
    (x, y), lean = pose.hip, radians(pose.lean)

    def up_the_spine(height):
        return x + height * sin(lean), y + height * cos(lean)

    def arm(joints, shade):
        return limb(up_the_spine(TORSO - 3), joints, darker(army.tunic, shade), 4.8, 3.8)

    def hand(joints):
        turn = degrees(atan2(joints[3] - joints[1], joints[2] - joints[0]))
        return at(*joints[2:], flat(oval(0.6, 0, 2, 1.6), SKIN), turn=turn)

    neck_x, neck_y = up_the_spine(TORSO + 1)
    return join(
        arm(pose.far_arm, 0.2),
        leg(army, pose.hip, pose.far_leg, pose.far_foot, 0.2),
        leg(army, pose.hip, pose.near_leg, pose.near_foot, 0),
        at(x, y, load, torso(army), turn=-pose.lean),
        at(neck_x + 0.6 + lean, neck_y + 4.6 - lean, head(army), scale=1.08, turn=-min(pose.lean, 20) * 0.3),
        at(*pose.near_arm[2:], weapon, turn=pose.aim, scale=1.12),
        hand(pose.far_arm),
        arm(pose.near_arm, 0),
        hand(pose.near_arm),
    )


def bust(army, x, y, scale=0.3):
    """A crewman from the waist up, sized for a vehicle."""
    return at(x, y, torso(army.dressed(coat=False)), at(0.6, 24, head(army), scale=1.2), scale=scale)


def horse(coat):
    """A horse 70 long whose saddle is at (0, 42)."""
    mane, far = darker(coat, 0.62), darker(coat, 0.25)

    def horse_leg(course, colour):
        x, y, *joints = course
        hoof = at(*joints[-2:], flat("-1.7 1 -2 -2 2.6 -2 1.6 1", IRON))
        return limb((x, y), joints, colour, 5, 2.7) + hoof

    body = (
        "-24 33C-25 43 -16 44 -9 42Q0 39.6 8 43C14 47 17 55 25 57L26 61 28 57Q31 55 33 51L37.6 44Q37 40.6 33.6 41.6"
        "L27 47Q23 41 21.4 34Q21 25 12 24Q0 21.6 -10 26L-16 19 -21 19Q-20 26 -24 33"
    )
    return join(
        flat("-22 40Q-31 41 -31 31T-35 17Q-26 20 -26 29T-22 36", mane),
        horse_leg((12, 28, 11, 15, 8, 2), far),
        horse_leg((-14, 28, -13, 15, -7, 2), far),
        horse_leg((-17, 27, -22, 15, -24, 2), coat),
        horse_leg((14, 28, 24, 21, 21, 10), coat),
        solid(body, coat, seam("-10 26Q-8 33 -12 38M10 27Q8 33 12 40"), shading="round", rim=1.3, edge=EDGE),
        flat("7 43C13 50 16 58 25.6 58L24.6 55Q18 53 15 47T7 43", mane),
        dot(30, 52, 0.8),
        line("27 56 28.6 47.6M32 43 35 47.6M33 44Q22 42 13 47", BOOT, 0.7),
        solid("-9 42.6 -9 32 7 32 7 43Q0 39.6 -9 42.6", "#5c6058"),
        rod("-10 43.6 -10 39", CANVAS, 4),
    )

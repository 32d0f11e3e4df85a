"""Aircraft. Types that looked alike share a function; the army gives each its paint and markings."""

from kit.palette import darker
from units.airframe import (BARREL, BLUNT, CIGAR, HUMPED, NEAR, OVAL_FINS, PEAKED_FIN, PENCIL, POINTED, ROUND_FIN,
                            SHARK, SLAB, SQUARE_FIN, SQUARE_FINS, SWEPT_FIN, TADPOLE, TALL_FIN, aircraft, bomb,
                            cabin_windows, canopy, elliptical, glass_nose, glazing, inline_nose, open_cockpit, outboard,
                            propeller, radial_nose, skin, spatted_leg, struts, strutted_leg, tapered, turret)
from units.parts import (GUNMETAL, IRON, SIGNAL_RED, SIGNAL_YELLOW, WHITE, box, dot, line, patch, rod, seam, shape,
                         spread)

FIGHTER, TWO_SEATER, TWIN, BOMBER, HEAVY = 90, 95, 100, 105, 108


def nose(army, radial):
    return radial_nose(darker(army.wing_paint[0], 0.3)) if radial else inline_nose()


def painted_cowl(colour):
    return patch(box(76, -15, 25, 30), colour)


def biplane(army, radial=False, spats=True, two_seats=False, bombs=False):
    legs = spatted_leg(army, 80, -18) if spats else strutted_leg(80, -19)
    gunner = [open_cockpit(31, 7), rod("28 11 19 16", IRON, 0.9)] if two_seats else ""
    return aircraft(
        army,
        TWO_SEATER if two_seats else FIGHTER - 4,
        BLUNT if radial else POINTED,
        ROUND_FIN,
        tapered(83, 23, 50, 0.9, 0.05),
        (72, 38),
        nose(army, radial),
        open_cockpit(42),
        gunner,
        struts(73, 35, 29),
        rod("68 8 70 28 77 8 79 28", WHITE, 1),
        bomb(56, -21.6, 24) if bombs else "",
        wing_y=29,
        lower_plan=tapered(77, 21, 46, 0.9, 0.05),
        under=legs,
    )


def high_wing(army, radial=True, gull=False):
    """A spotter with a long cabin, or with `gull` wings a fighter."""
    cockpit = open_cockpit(39) if gull else canopy(32, 44, height=8, panes=6)
    legs = strutted_leg(78, -18) if gull else spatted_leg(army, 78, -18)
    return aircraft(
        army,
        FIGHTER if gull else TWO_SEATER,
        BLUNT if radial else POINTED,
        PEAKED_FIN if gull else ROUND_FIN,
        tapered(82, 25, 58, 0.7, 0.15),
        (68, 44),
        nose(army, radial),
        cockpit,
        rod("72 -7 52 12M74 -7 64 12M70 9v12M78 9v12", WHITE, 1),
        wing_y=19 if gull else 23,
        under=legs,
    )


def messerschmitt(army, rounded=False, cowl=None):
    plan = tapered(76, 26, 52, 0.55, 0.16, 8 if rounded else 0)
    return aircraft(
        army,
        FIGHTER,
        POINTED,
        ROUND_FIN,
        plan,
        (64, 39),
        inline_nose(SIGNAL_YELLOW if rounded else IRON),
        canopy(47, 21),
        rod("46 12 45 20", IRON, 0.6),
        decals=painted_cowl(cowl) if cowl else patch(box(17, -9, 5, 20), SIGNAL_YELLOW) if rounded else "",
    )


def spitfire(army, cannon=False, cowl=None):
    barrels = rod(shape(*outboard(NEAR, 77, 17, -4), "h11"), IRON, 1.2) if cannon else ""
    return aircraft(
        army,
        FIGHTER,
        POINTED,
        ROUND_FIN,
        elliptical(78, 32, 56),
        (64, 37),
        inline_nose(army.belly),
        barrels,
        canopy(45, 19, panes=2),
        rod("42 9 41 18", IRON, 0.6),
        decals=patch(box(16, -9, 5, 20), army.belly) + (painted_cowl(cowl) if cowl else ""),
    )


def hurricane(army):
    return aircraft(
        army,
        FIGHTER,
        HUMPED,
        ROUND_FIN,
        tapered(78, 29, 56, 0.55, 0.16),
        (65, 41),
        inline_nose(),
        canopy(49, 19, 8, 6.4, 4),
        decals=seam("8 3 46 8M8 1 46 4", 0.5),
    )


def sleek_fighter(army, spinner=IRON, cowl=None):
    """Long in the nose, with the cockpit far aft."""
    return aircraft(
        army,
        FIGHTER,
        POINTED,
        PEAKED_FIN,
        tapered(76, 31, 52, 0.36, 0.3),
        (61, 35),
        inline_nose(spinner),
        canopy(36, 23),
        under=skin(army, "40 -6 42 -12 56 -12 58 -6"),
        decals=painted_cowl(cowl) if cowl else "",
    )


def warhawk(army, shark_mouth=False):
    teeth = line("92 -5 89 -7 87 -4.6 85 -7.4 83 -4.6 81 -6.6", WHITE, 1.3)
    mouth = patch("94 -3.6 77 -3.4Q82 -11 94 -10", SIGNAL_RED) + teeth + dot(88, 0, 1.4, WHITE) if shark_mouth else ""
    return aircraft(
        army,
        FIGHTER,
        SHARK,
        ROUND_FIN,
        tapered(74, 28, 54, 0.45, 0.06),
        (64, 39),
        inline_nose(SIGNAL_RED),
        canopy(41, 24, 8),
        decals=mouth,
    )


def radial_fighter(army, fixed_gear=False):
    return aircraft(
        army,
        FIGHTER - 2,
        BLUNT,
        PEAKED_FIN if fixed_gear else ROUND_FIN,
        tapered(77, 28, 54, 0.5, 0.12),
        (65, 40),
        nose(army, True),
        canopy(43, 25, 8.6, 6.4, 4),
        under=spatted_leg(army, 79, -18) if fixed_gear else "",
    )


def stubby_fighter(army, fixed_gear=False):
    return aircraft(
        army,
        FIGHTER - 12,
        BARREL,
        ROUND_FIN,
        tapered(80, 38, 60, 0.4, 0.08),
        (67, 42),
        radial_nose(darker(army.wing_paint[0], 0.45), 13),
        open_cockpit(48, 13),
        under=spatted_leg(army, 82, -22) if fixed_gear else "",
    )


def stuka(army, gun_pods=False):
    pod = rod("58 -28h12", GUNMETAL, 3.6) + rod("70 -28h26", GUNMETAL, 1.5) if gun_pods else ""
    plan = "75 0 77 16 69 57Q63 61 57 57L49 16 51 0"
    return aircraft(
        army,
        TWO_SEATER + 2,
        SHARK,
        SQUARE_FIN,
        plan,
        (63, 43),
        inline_nose(SIGNAL_RED),
        canopy(39, 31, 8, 7, 5),
        rod("40 13 30 17", IRON, 0.9),
        pod,
        under=spatted_leg(army, 78, -19) + ("" if gun_pods else bomb(42, -10.6, 20)),
        decals=patch(box(17, -9, 5, 20), SIGNAL_YELLOW) if gun_pods else "",
    )


def attack_plane(army, radial=True, fixed_gear=False, gun_pods=False):
    """A single-engined bomber with a crew of two under a long canopy."""
    store = rod("62 -24h12", GUNMETAL, 3.6) + rod("74 -24h22", IRON, 1.2) if gun_pods else bomb(82, -12.6, 22)
    return aircraft(
        army,
        TWO_SEATER + 2,
        BLUNT if radial else SHARK,
        PEAKED_FIN,
        tapered(76, 30, 60, 0.45, 0.22),
        (61, 44),
        nose(army, radial),
        canopy(36, 36, 8.4, 6.4, 6),
        rod("37 13 27 17", IRON, 0.9),
        store if gun_pods else "",
        under=spatted_leg(army, 78, -18) if fixed_gear else "" if gun_pods else store,
    )


def sturmovik(army, gun_pods=False):
    rockets = [rod(shape(*outboard(NEAR, 69 - span * 0.2, span, -6), "h13"), "#c9cfd0", 1.4) for span in (24, 31)]
    return aircraft(
        army,
        TWO_SEATER + 2,
        HUMPED,
        PEAKED_FIN,
        tapered(76, 33, 60, 0.36, 0.36),
        (57, 42),
        inline_nose(SIGNAL_RED),
        canopy(50, 19, 8.4, 7),
        rod("70 -18h26", IRON, 1.5) if gun_pods else rockets,
    )


def twin_fighter(army, radial=False, twin_fins=True, radar=False):
    guns = line("98 3h6M99 0.6h6", IRON, 1) + (line("99 -2 105 -2M102 -7v10M105 -6v8", IRON, 0.7) if radar else "")
    return aircraft(
        army,
        TWIN,
        PENCIL,
        OVAL_FINS if twin_fins else SWEPT_FIN,
        tapered(76, 26, 62, 0.4, 0.2),
        (64, 47),
        guns,
        canopy(52, 32, 5.6, 6, 5) if twin_fins else canopy(70, 18, 5.6, 5.6),
        engines=[(88, 19)],
        radial=radial,
        wing_y=-2,
    )


def heinkel(army, glazed=True):
    cockpit = "" if glazed else canopy(76, 15, 6, 4.6)
    return aircraft(
        army,
        BOMBER,
        CIGAR,
        ROUND_FIN,
        elliptical(76, 32, 66),
        (62, 47),
        cockpit,
        canopy(48, 14, 7, 3.6, 2),
        engines=[(86, 20)],
        radial=False,
        decals=glass_nose(82 if glazed else 92) + cabin_windows(42, 54, 3),
        under=skin(army, "38 -5Q42 -12 54 -11L58 -5"),
    )


def dornier(army):
    return aircraft(
        army,
        TWIN + 2,
        PENCIL,
        SQUARE_FINS,
        tapered(73, 27, 60, 0.5, 0.2),
        (60, 46),
        canopy(74, 20, 5.6, 6, 4),
        engines=[(83, 19)],
        wing_y=2,
        decals=glass_nose(90),
        under=skin(army, "72 -4Q76 -11 92 -9L96 -3"),
    )


def fast_bomber(army, fin=SWEPT_FIN, radial=True, dorsal_turret=False):
    return aircraft(
        army,
        TWIN + 2,
        PENCIL,
        fin,
        tapered(74, 27, 62, 0.42, 0.24),
        (60, 46),
        canopy(72, 20, 5.6, 6, 4),
        turret(46, 7) if dorsal_turret else "",
        engines=[(87, 19)],
        radial=radial,
        wing_y=-1,
        decals=glass_nose(90),
    )


def wellington(army):
    lattice = seam("M".join(shape(x, -8, "l14 16m-14 0l14 -16") for x in spread(6, 76, 11)), 0.3)
    return aircraft(
        army,
        TWIN + 1,
        SLAB,
        SWEPT_FIN,
        tapered(73, 26, 70, 0.36, 0.26),
        (60, 50),
        canopy(76, 14, 6.4, 4.6),
        turret(96, 1, 4, 0),
        turret(1, 1, 3.6, 180),
        engines=[(83, 19)],
        wing_y=0,
        decals=lattice,
    )


def twin_bomber(army, fin=OVAL_FINS, fixed_gear=False):
    return aircraft(
        army,
        BOMBER,
        SLAB if fixed_gear else CIGAR,
        fin,
        tapered(72, 29, 66, 0.45, 0.22),
        (58, 49),
        canopy(72, 16, 6.6, 5),
        turret(42, 8),
        under=spatted_leg(army, 74, -21) if fixed_gear else "",
        engines=[(84, 20)],
        wing_y=3 if fixed_gear else 0,
        decals=glass_nose(88),
        engine_size=1.08,
    )


def trimotor(army, transport=True):
    """A corrugated transport on fixed wheels, or a bomber with a hump."""
    ribs = seam("M".join(shape(4, y, "H90") for y in spread(-6, 6, 7)), 0.3) + cabin_windows(42, 70, 6)
    hump = canopy(72, 14, 6.4, 4.6) if transport else skin(army, "48 6Q60 14 78 13L84 6") + canopy(74, 13, 6.4, 5)
    cowl = skin(army, "92 -6 98 -5.4Q101 0 98 5.4L92 6.4", shading="round") + propeller(100.6, 0, 11, size=1.8)
    return aircraft(
        army,
        BOMBER - 2,
        SLAB,
        SQUARE_FIN if transport else ROUND_FIN,
        tapered(77, 31, 68, 0.4, 0.32),
        (59, 50),
        hump,
        cowl,
        under=strutted_leg(78, -27) if transport else "",
        engines=[(85, 21)],
        wing_y=-5,
        decals=ribs if transport else "",
    )


def airliner(army):
    return aircraft(
        army,
        BOMBER,
        CIGAR,
        SWEPT_FIN,
        tapered(73, 29, 70, 0.3, 0.55),
        (53, 50),
        glazing("85 3.6 86 6.6 91 5.8 94 3.4", "89 3v4"),
        engines=[(85, 17)],
        wing_y=-5,
        decals=cabin_windows(42, 76, 7),
    )


def four_engined(army, fin, radial=True, body=CIGAR, turrets=True):
    guns = [turret(48 if body is SLAB else 68, 8.4), turret(2.6, 1, 2.8, 180)] if turrets else cabin_windows(42, 56, 3)
    return aircraft(
        army,
        HEAVY,
        body,
        fin,
        tapered(73, 28, 74, 0.36, 0.26),
        (59, 58),
        canopy(72, 17, 6.4, 4.6),
        guns,
        engines=[(83, 17), (78, 36)],
        radial=radial,
        engine_size=0.86,
        wing_y=-1,
        decals=glass_nose(91),
    )


def flying_fortress(army):
    return four_engined(army, TALL_FIN)


def lancaster(army):
    return four_engined(army, OVAL_FINS, radial=False, body=SLAB)


def greif(army):
    """Its four engines were paired in two great nacelles."""
    return aircraft(
        army,
        HEAVY,
        SLAB,
        SQUARE_FIN,
        tapered(70, 26, 74, 0.45, 0.2),
        (58, 56),
        turret(72, 7.6),
        turret(42, 7, 3.4),
        engines=[(84, 22)],
        engine_size=1.3,
        wing_y=0,
        decals=glass_nose(88),
        under=skin(army, "76 -5 80 -11 92 -10 95 -4"),
    )


def pod_bomber(army):
    """A deep cabin ahead of a slender tail boom."""
    return aircraft(
        army,
        TWIN + 2,
        TADPOLE,
        OVAL_FINS,
        tapered(76, 31, 62, 0.32, 0.14),
        (65, 45),
        canopy(66, 20, 7.4, 5.6),
        engines=[(87, 20)],
        wing_y=0,
        decals=glass_nose(88),
    )

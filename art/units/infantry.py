"""Squads on foot and in the saddle. Each takes the army whose uniform it wears."""

from kit.palette import darker, mix
from units import soldiers as men
from units.armies import five_points
from units.chassis import tyre
from units.parts import GUNMETAL, IRON, SIGNAL_RED, TIMBER, WHITE, at, box, disc, join, line, oval, rod, seam, solid
from units.scene import on_land
from units.soldiers import soldier


def behind(x, *figure):
    """In the second rank."""
    return at(x, 4, figure, scale=1.02)


def ahead(x, *figure):
    return at(x, -3, figure, scale=1.1)


def automatic(army):
    return men.DRUM_GUN if army.helmet in ("tall", "fur cap", "bowl", "dish") else men.MACHINE_PISTOL


def riflemen(army):
    return on_land(
        behind(-20, soldier(army, men.STANDING, men.RIFLE, men.PACK)),
        ahead(8, soldier(army, men.FIRING, men.RIFLE)),
        width=66,
    )


def rifle_section(army):
    return on_land(
        behind(-8, soldier(army, men.FIRING, men.RIFLE)),
        ahead(-32, soldier(army, men.ADVANCING, men.RIFLE, men.PACK)),
        ahead(19, soldier(army, men.KNEELING, men.RIFLE)),
    )


def veteran_section(army):
    return on_land(
        behind(-33, soldier(army, men.POINTING, men.PISTOL)),
        behind(15, soldier(army, men.ADVANCING, men.BAYONET_RIFLE, men.PACK)),
        ahead(-13, soldier(army, men.HIP_FIRING, automatic(army), men.PACK)),
    )


def machine_gun_team(army):
    return on_land(
        behind(-24, soldier(army, men.OBSERVING, men.BINOCULARS)),
        behind(12, soldier(army, men.KNEELING, men.RIFLE)),
        ahead(-1, soldier(army, men.PRONE, men.MACHINE_GUN)),
    )


def assault_team(army):
    return on_land(
        behind(-24, soldier(army, men.THROWING, men.GRENADE)),
        behind(17, soldier(army, men.HIP_FIRING, automatic(army))),
        ahead(-1, soldier(army, men.PRONE, men.MACHINE_GUN)),
    )


def mountain_troops(army, winter=False):
    army = army.dressed(
        helmet="fur cap" if army.helmet == "tall" else "ski cap",
        helmet_colour=army.tunic,
        leggings="#d8d4c4",
        coat=False,
    )
    if winter:
        army = army.dressed(tunic="#e4e6e0", helmet_colour="#e4e6e0")
    rock = solid("-8 -3 -1 7 8 9 14 15 30 14 38 6 46 -3", "#94938a", seam("14 15 19 5 15 -3M30 14 29 6 36 -1M-1 7 4 0"))
    leader = soldier(army, men.KNEELING, men.SNIPER_RIFLE if winter else men.RIFLE, men.RUCKSACK)
    return on_land(rock, at(20, 13, leader, scale=1.02), ahead(-24, soldier(army, men.CLIMBING, men.STAFF, men.SKIS)))


def pioneers(army):
    planks = rod("-50 3 -20 3M-47 7.6 -22 7.6", TIMBER, 4, "butt")
    return on_land(
        planks,
        behind(-24, soldier(army, men.STANDING, men.SPADE, men.PACK)),
        ahead(8, soldier(army, men.SWEEPING, men.MINE_DETECTOR, men.PACK)),
    )


def flame_pioneers(army):
    return on_land(
        behind(-38, soldier(army, men.STANDING, men.SPADE)),
        ahead(-7, soldier(army, men.HIP_FIRING, men.FLAME_LANCE, men.FUEL_TANKS)),
    )


def commandos(army):
    dark = mix(army.tunic, "#30383a", 0.55)
    army = army.dressed(
        helmet="beret", helmet_colour="#34503c", tunic=dark, trousers=dark, leggings="#2c2b2a", coat=False
    )
    return on_land(
        behind(-26, soldier(army, men.ADVANCING, automatic(army), men.WIRELESS)),
        ahead(14, soldier(army, men.KNEELING, men.SNIPER_RIFLE, men.RUCKSACK)),
        width=84,
    )


def parachute(silk):
    gores = seam("0 24Q-13 18 -14 0M0 24Q-4 16 -4.6 1M0 24Q4 16 4.6 1M0 24Q13 18 14 0", 0.7)
    canopy = solid(
        "-23 0C-24 32 24 32 23 0Q18 4 14 0Q9 4.6 4.6 1Q0 5 -4.6 1Q-9 4.6 -14 0Q-18 4 -23 0", silk, gores, rim=1.6
    )
    return line("-23 0 0 -30 -14 0M-4.6 1 0 -30 4.6 1M14 0 0 -30 23 0", WHITE, 0.5) + canopy


def paratroopers(army, veterans=False):
    army = army.dressed(helmet="pot", tunic=mix(army.tunic, "#8a9058", 0.6), coat=False)
    canister = solid(box(-44, -1, 30, 9, 4), "#d9d2b8", line("-36 -1v9M-22 -1v9", SIGNAL_RED, 2))
    second = ahead(-16, soldier(army, men.KNEELING, men.MACHINE_GUN)) if veterans else canister
    return on_land(
        at(-19, 46, parachute("#a9b078" if veterans else WHITE), turn=14),
        line("-12 17 -22 8", WHITE, 0.5),
        ahead(19, soldier(army, men.HIP_FIRING, automatic(army), men.PACK)),
        second,
    )


def guards(army):
    banner = solid(
        "0 0Q-8 4 -15 0T-30 -1L-25 -9 -31 -18Q-22 -21 -15 -17T0 -18",
        "#2f4a7c",
        line("-2 -2.4Q-8 1 -15 -2.4T-27 -3.6M-2 -15.4Q-8 -11 -15 -14.4T-28 -16", "#ecc23f", 1),
        at(-13, -8.4, line(oval(0, 0, 4.4, 4.4), "#ecc23f", 1.6), five_points(3.4, WHITE)),
    )
    army = army.dressed(tunic=darker(army.tunic, 0.2), webbing="#e6dfc8", coat=True)
    colour_bearer = at(-28, 2, soldier(army, men.CLIMBING), scale=0.95)
    return on_land(
        rod("-13 4 -13 77", "#c9a24b", 1.2),
        at(-13, 75, banner, mirror=True),
        colour_bearer,
        ahead(14, soldier(army, men.KNEELING, men.MACHINE_GUN)),
        width=84,
    )


def cavalry(army, weapon=men.SABRE, coat="#8a5834"):
    rider = at(-1, 44, soldier(army.dressed(coat=False), men.RIDING, weapon, men.SLUNG_RIFLE), scale=0.82)
    return on_land(at(-3, -4, men.horse(coat), rider, scale=1.08), width=72)


def lancers(army):
    return cavalry(army, at(0, 0, men.LANCE, turn=-32), "#d2cdc0")


def motorcyclists(army):
    """A motorcycle combination, seen from the side of its sidecar."""
    army = army.dressed(coat=False)
    machine = join(
        tyre(-30, 12, GUNMETAL),
        tyre(34, 12, GUNMETAL),
        rod("34 12 24 38 16 40", IRON, 2),
        rod("-44 16Q-38 30 -20 25M22 20Q32 31 45 21", army.colour, 2.2),
        solid(box(-14, 9, 30, 15), GUNMETAL),
        solid("2 24Q2 35 14 34L24 30 22 24", army.colour),
        disc(29, 35, 3, "#f5e9b8"),
    )
    sidecar = solid(
        "-38 12 -38 29 -20 29 -16 25 -2 28Q16 27 22 16Q20 10 10 10L-30 9",
        army.colour,
        at(6, 18, army.badge, scale=4),
        rim=1.4,
    )
    gunner = at(-22, 20, soldier(army, men.SEATED), scale=0.95)
    return on_land(
        machine,
        at(-4, 31, soldier(army, men.SEATED), scale=1.05),
        gunner,
        rod("2 27 2 32", IRON, 1.2),
        at(-4, 32, rod("0 0 24 1", IRON, 0.9), rod("-3 0 15 0.6", GUNMETAL, 2.2)),
        sidecar,
        at(0, -3, tyre(-19, 11, army.colour), rod("-33 13Q-31 24.6 -19 24.6T-5 13", army.colour, 2.2)),
    )

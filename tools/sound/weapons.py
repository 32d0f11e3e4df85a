"""Shots, shells and crashes."""

import numpy as np

from movement import bubbles, propeller
from synth import burst, chance, curve, decay, driven, faded, mix, noise, outdoors, pulses, ring, struck, tone, wobble


def blast(weight, brightness=1.0):
    """A muzzle blast: crack, body and thump. `weight` is 1 for a rifle and about 10 for a battleship's gun."""
    length = 0.03 * weight
    thump_pitch = 170 / weight**0.5 * (0.7 + 1.3 * decay(8 * length, length / 3))
    return driven(mix(
        (0, 0.9 * brightness, burst(0.003 + 0.001 * weight, 1500, 12000)),
        (0, 0.7 * brightness, burst(length / 2, 500, 4500 / weight**0.3)),
        (0, 1.0, burst(length, 110, 1500 / weight**0.5)),
        (0.002, 0.6, tone(thump_pitch) * decay(8 * length, length * 0.7)),
    ), 3)


def rumble(seconds):
    return noise(seconds, 45, 380) * decay(seconds, seconds / 4, 0.08) * wobble(seconds, 12, 0.6)


def debris(seconds):
    hail = struck(pulses(curve(seconds, 70, 12) * wobble(seconds, 60, 0.95), 0.9), burst(0.005, 700, 5000))
    return hail * decay(seconds, seconds / 3, 0.1)


def explosion():
    return mix((0, 1, blast(9, 0.8)), (0.07, 0.5, blast(5, 0.5)), (0, 0.7, rumble(1.8)), (0.2, 0.2, debris(1.3)))


def action(pitch):
    """Steel slides and locks."""
    clack = mix((0, 1, burst(0.004, pitch, 9000)), (0, 0.6, ring((pitch, pitch * 1.73, pitch * 2.9), 0.02)))
    return mix((0, 0.3, burst(0.02, pitch, pitch * 3, attack=0.04)), (0.07, 1, clack))


def volley(rounds_per_minute, bursts, weight, brightness=1.0):
    """Automatic fire; `bursts` counts the rounds between the gunner's pauses."""
    layers, time = [], 0
    for rounds in bursts:
        for _ in range(rounds):
            layers.append((time, chance(0.8, 1), blast(weight * chance(0.9, 1.1), brightness)))
            layers.append((time + 0.025, 0.08, ring((1900, 3100, 4700), 0.008)))
            time += 60 / rounds_per_minute * chance(0.97, 1.03)
        time += 0.17
    return mix(*layers)


def rifles():
    shots = mix((0, 1, blast(1.3)), (0.23, 0.6, blast(1.1, 0.7)), (0.39, 0.8, blast(1.4)))
    return mix((0, 1, outdoors(shots, 1.3, 0.4)), (0.72, 0.16, action(1500)), (0.9, 0.2, action(1250)))


def cannon(weight, brightness, breech_pitch):
    """One round, then the breech opens and the case rings on the ground."""
    shot = mix((0, 1, blast(weight, brightness)), (0, 0.35, rumble(weight / 4)))
    case = ring([breech_pitch * ratio for ratio in (1.3, 2.2, 3.5, 4.4)], 0.07)
    return mix((0, 1, outdoors(shot, 1.4, 0.45)), (0.5, 0.16, action(breech_pitch)), (0.85, 0.07, case))


def howitzer():
    whistle = faded(tone(curve(0.7, 2300, 1900, 1150) * wobble(0.7, 60, 0.02)), 0.4, 0.03)
    return outdoors(mix((0, 1, blast(6)), (0, 0.4, rumble(1)), (0.25, 0.1, whistle), (0.93, 0.55, explosion())), 1, 0.3)


def broadside():
    guns = mix((0, 1, blast(10)), (0.19, 0.8, blast(9)), (0.46, 0.9, blast(11)), (0.1, 0.9, rumble(2.4)))
    return outdoors(guns, 1.6, 0.4)


def torpedo():
    """Compressed air, the run and a muffled hit."""
    screw = faded(tone(curve(0.9, 520, 640, 580), (1, 0.5, 0.3)) * wobble(0.9, 40, 0.6), 0.2, 0.5)
    hit = mix((0, 1, driven(rumble(1.3), 2)), (0, 0.8, blast(8, 0.1)), (0.1, 0.3, burst(0.25, 700, 6000, attack=0.2)))
    return mix((0, 0.6, ring((140, 233, 390), 0.05)), (0.02, 0.6, burst(0.12, 500, 6000, attack=0.03)),
               (0.1, 0.35, bubbles(0.9, 50)), (0.15, 0.1, screw), (1.0, 1, hit))


def strafing_run():
    engine = propeller(curve(2, 108, 120, 134, 132, 100, 90, 86)) * curve(2, 0.3, 0.6, 0.9, 1, 0.8, 0.4, 0.15)
    return mix((0, 0.8, faded(engine, 0.1, 0.4)), (0.3, 0.8, outdoors(volley(1000, (12,), 0.7), 0.7, 0.3)))


def air_crash():
    """The engine coughs, the dive rises to a scream and ends."""
    coughing = np.clip(wobble(1.2, 22, 1.6), 0.15, 1)
    engine = propeller(curve(1.2, 95, 105, 135, 185)) * coughing
    scream = tone(curve(1.2, 520, 700, 1050) * wobble(1.2, 40, 0.01), (1, 0.5, 0.3, 0.1)) * curve(1.2, 0, 0.1, 0.3)
    return mix((0, 0.6, faded(engine + scream, 0.1, 0.02)), (1.17, 1, explosion()))


# File, the volume at which the game plays it, and its maker.
SOUNDS = [
    ("gun_shot", 0.2, rifles),
    ("mp_shot", 0.2, lambda: outdoors(volley(550, (4, 5), 0.6), 0.8, 0.3)),
    ("mp_shot2", 0.2, lambda: outdoors(volley(880, (10,), 0.5, 1.3), 0.8, 0.3)),
    ("mp_shot3", 0.25, lambda: outdoors(volley(500, (3, 4), 1.0), 1.0, 0.35)),
    ("mg_shot", 0.1, lambda: outdoors(volley(1150, (9, 10), 0.8), 1.0, 0.35)),
    ("heavy_mg_shot", 0.05, lambda: outdoors(volley(440, (8,), 1.9, 0.8), 1.1, 0.4)),
    ("pak_shot", 0.2, lambda: cannon(2.8, 1.5, 900)),
    ("tank_shot2", 0.2, lambda: cannon(5, 1.0, 520)),
    ("artillery_shot", 0.3, howitzer),
    ("shipcannon_shot", 0.2, broadside),
    ("torpedo_shot", 1.5, torpedo),
    ("aircraft", 0.05, strafing_run),
    ("air_crash", 1.5, air_crash),
]

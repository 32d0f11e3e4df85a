"""Boots, engines, tracks and water."""

from synth import (RATE, band, burst, chance, curve, decay, driven, faded, full, mix, noise, outdoors, pulses, ring,
                   struck, tone, wobble)

LENGTH = 1.9


def passing(*layers):
    """Layers of (level, sound) that come up quickly and fade into the distance."""
    return faded(mix(*((0, level, sound) for level, sound in layers)), 0.08, 0.6)


def engine(firings, exhaust_pitch, roughness):
    """Cylinders fire into a resonant exhaust, following a curve of firings per second."""
    seconds = len(firings) / RATE
    clicks = pulses(firings * wobble(seconds, 25, 0.03), roughness)
    exhaust = mix((0, 1, ring([exhaust_pitch * ratio for ratio in (1, 2.3, 3.9, 6.1)], 0.009)),
                  (0, 0.5, burst(0.004, 200, 2500)))
    rasp = noise(seconds, 400, 3500) * struck(clicks, decay(0.03, 0.004))
    return driven(struck(clicks, exhaust) + 0.5 * rasp, 2)


def propeller(beats):
    seconds = len(beats) / RATE
    blades = tone(beats * 0.755, [1 / number for number in range(1, 16)])
    return full(engine(beats, 150, 0.25) + 0.7 * blades + 0.3 * noise(seconds, 400, 4000))


def bubbles(seconds, count):
    def bubble():
        pitch = chance(300, 1300)
        return tone(curve(0.07, pitch, pitch * 1.7)) * decay(0.07, 0.012, 0.002)

    return full(mix(*((chance(0, seconds), chance(0.2, 1), bubble()) for _ in range(count))))


def whistle(seconds, pitches, partials):
    """A steam whistle or horn, which bends up to its pitch."""
    bend = (1 - 0.07 * decay(seconds, 0.05)) * wobble(seconds, 40, 0.003)
    breath = noise(seconds, pitches[0], pitches[0] * 6)
    return faded(full(sum(tone(pitch * bend, partials) for pitch in pitches) + 0.5 * breath), 0.04, 0.1)


def marching():
    """A section in step on gravel, never quite together."""
    def boot():
        return mix((0, 1, burst(0.014, 90, chance(400, 700))), (0.012, 0.35, burst(0.03, 900, 6000, attack=0.008)))

    steps = [(0.33 * step + chance(0, 0.055), chance(0.4, 1) * (1, 0.8)[step % 2], boot())
             for step in range(6) for _ in range(7)]
    kit = [(0.33 * step + chance(0.08, 0.16), 0.07, ring((chance(2400, 3000), 4300), 0.015)) for step in range(6)]
    return faded(mix(*steps, *kit), 0.005, 0.6)


def light_vehicle():
    revolutions = curve(LENGTH, 48, 78, 104, 122, 80, 92, 104, 110)
    return passing((1, engine(revolutions, 190, 0.3)), (0.15, noise(LENGTH, 800, 5000) * wobble(LENGTH, 30, 0.5)))


def lorry():
    revolutions = curve(LENGTH, 30, 46, 60, 68, 42, 50, 58, 62)
    rattle = struck(pulses(9 * wobble(LENGTH, 30, 0.9), 0.8), ring((480, 830, 1370), 0.015))
    return passing((1, engine(revolutions, 115, 0.45)), (0.05, tone(revolutions * 13, (1, 0.4))), (0.2, rattle))


def tank():
    link = mix((0, 1, ring((610, 1130, 1790, 2870), 0.014)), (0, 0.8, burst(0.005, 800, 6000)))
    tracks = [struck(pulses(curve(LENGTH, 8, top, top) * wobble(LENGTH, 20, 0.2), 0.6), link) for top in (13, 15)]
    squeal = tone(2100 * wobble(LENGTH, 9, 0.07), (1, 0.3)) * (wobble(LENGTH, 9, 1) - 1).clip(0)
    return passing((1, engine(curve(LENGTH, 28, 46, 52, 54, 50), 78, 0.55)), (0.4, noise(LENGTH, 40, 250)),
                   (0.5, tracks[0]), (0.4, tracks[1]), (0.13, squeal))


def fly_past():
    return passing((1, propeller(curve(LENGTH, 112, 113, 110, 96, 90, 88)) * curve(LENGTH, 0.5, 0.8, 1, 0.9, 0.6, 0.4)))


def ship():
    wash = noise(2.3, 350, 5000) * curve(2.3, 0.4, 1, 0.5, 0.9, 0.5) * wobble(2.3, 25, 0.3)
    horn = outdoors(whistle(0.8, (110, 139), (0.7, 1, 0.8, 0.6, 0.4, 0.3, 0.2, 0.1)), 1.1, 0.4)
    screws = struck(pulses(curve(2.3, 5, 6.5), 0.2), burst(0.05, 45, 220, attack=0.02))
    return passing((0.6, wash), (0.5, screws), (0.7, mix((0.15, 1, horn))))


def submarine():
    ping = tone(curve(1.6, 1320, 1305), (1, 0.04)) * decay(1.6, 0.22, 0.004) * wobble(1.6, 18, 0.3)
    motor = tone(curve(2.2, 72, 84), (1, 0.6, 0.4, 0.15)) * wobble(2.2, 10, 0.3)
    return passing((0.6, mix((0.12, 1, ping), (0.8, 0.25, ping))), (0.15, motor),
                   (0.35, noise(2.2, 60, 450)), (0.25, band(bubbles(1.8, 45), 200, 1400)))


def train():
    chuffs, time = [], 0
    for beat in range(12):
        chuff = mix((0, 1, burst(0.045, 250, 2600, attack=0.012)), (0, 0.6, burst(0.04, 70, 300, attack=0.008)))
        chuffs.append((time, (1, 0.6, 0.75, 0.6)[beat % 4], chuff))
        time += 0.24 * 0.93**beat
    joints = [(start + gap, 0.25, ring((310, 720, 1260), 0.02)) for start in (0.9, 1.5) for gap in (0, 0.11)]
    steam = outdoors(whistle(0.6, (587, 698, 880), (1, 0.25, 0.1)), 0.9, 0.3)
    return faded(mix(*chuffs, *joints, (0.3, 0.5, steam)), 0.005, 0.6)


SOUNDS = [
    ("move/soldier_move", 0.2, marching),
    ("move/mot_move", 0.2, light_vehicle),
    ("move/lorry_move_2", 0.2, lorry),
    ("move/tank_move", 0.2, tank),
    ("move/air_move", 0.2, fly_past),
    ("move/ship_move", 0.2, ship),
    ("move/submarine_move", 0.2, submarine),
    ("move/train_move", 0.2, train),
]

"""Buttons, paper and two short fanfares."""

from orchestra import DRUMS, HORN, SNARE, TRUMPET, Note, line, perform, roll
from synth import burst, curve, faded, full, mix, noise, outdoors, ring, wobble

FANFARE_TEMPO = 132


def click(pitch, time_constant):
    return mix((0, 1, ring((pitch, pitch * 2.4, pitch * 4.1), time_constant)), (0, 0.7, burst(0.002, 1500, 9000)))


def key_press():
    return mix((0, 1, click(900, 0.008)), (0.045, 0.4, click(1250, 0.005)))


def wooden_tap():
    return mix((0, 1, click(430, 0.014)), (0, 0.5, ring((190,), 0.022)))


def toggle():
    return mix((0, 0.45, click(2100, 0.004)), (0.03, 1, click(1400, 0.009)), (0.03, 0.5, ring((320,), 0.012)))


def sliding_map():
    drag = noise(0.3, 400, 1800) * curve(0.3, 0, 1, 0.5, 0.1, 0)
    rustle = noise(0.3, 1800, 7000) * curve(0.3, 0, 0.3, 0.8, 0.3, 0)
    return faded((drag + rustle) * wobble(0.3, 120, 0.35), 0.03, 0.08)


def fanfare(*parts):
    """Parts of (level, program, notes)."""
    played = mix(*((0, level, full(perform(notes, program, FANFARE_TEMPO))) for level, program, notes in parts))
    return outdoors(played, 1.0, 0.3)


def promotion():
    return fanfare((1, TRUMPET, line("A4:.33 D5:.33 F#5:.34 A5:1.4", 100)),
                   (0.6, HORN, line("-:1 D4:1.4", 100) + line("-:1 F#4:1.4", 100) + line("-:1 A4:1.4", 100)))


def muster():
    return fanfare((0.9, DRUMS, roll(0, 0.75, SNARE, 60, 100) + [Note(beat, 0.5, SNARE, 115) for beat in (0.75, 1.5)]),
                   (1, TRUMPET, line("-:.75 A4:.5 A4:.25 D5:1.1", 100)))


SOUNDS = [
    ("ui/ui_button_click", 0.5, key_press),
    ("ui/ui_button_click2", 0.8, wooden_tap),
    ("ui/ui_switch_click", 0.8, toggle),
    ("ui/ui_swipe3", 0.5, sliding_map),
]
FANFARES = [
    ("ui/ui_upgrade", 0.2, promotion),
    ("ui/ui_recruit", 0.2, muster),
]

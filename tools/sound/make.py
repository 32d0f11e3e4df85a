#!/usr/bin/python3
"""Makes the files in sound/: all of them, or those whose name holds one of the given words.

The build does not run this; the finished files are committed. It needs the Debian packages python3-scipy, lame, flite,
fluidsynth and fluid-soundfont-gm.
"""

import subprocess
import sys
import tempfile
from pathlib import Path

import numpy as np
from scipy.io import wavfile

import interface
import movement
import theme
import voices
import weapons
from synth import RATE, band, decibels, faded, full, gain, loudness, reseed

FOLDER = Path(__file__).resolve().parents[2] / "sound"

# The game plays each effect at a volume of its own, so files are levelled by how loud they are then heard: these are
# the decibels of a file played at the usual volume.
USUAL_VOLUME = 0.2
FAMILIES = [(weapons.SOUNDS, -12), (movement.SOUNDS, -16), (voices.SOUNDS, -14), (interface.FANFARES, -14),
            (interface.SOUNDS, -22)]
LOUDEST = -9
CEILING = gain(-2.5)  # leaves room for the encoder's overshoot
MUSIC_PEAK = gain(-3)


def trimmed(sound):
    sound = full(band(sound, 30, 16000))
    end = np.flatnonzero(np.abs(sound) > gain(-46))[-1]
    return faded(sound[:end], 0.0003, end / RATE / 8)


def levelled(sound, target):
    """As loud as `target`, with its peaks rounded off below the ceiling."""
    result = sound
    for _ in range(8):
        sound = sound * gain(target - loudness(result))
        result = CEILING * np.tanh(sound / CEILING)
    return result


def save(name, sound):
    file = FOLDER / f"{name}.mp3"
    file.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(suffix=".wav") as master:
        wavfile.write(master.name, RATE, np.round(sound * 32767).astype(np.int16))
        subprocess.run(["lame", "--quiet", "--resample", str(RATE / 1000), "-V", "5", master.name, file], check=True)
    print(f"{name:30} {len(sound) / RATE:6.2f} s  loudness {loudness(sound):5.1f} dB  "
          f"peak {decibels(np.abs(sound).max()):5.1f} dB")


def main(words):
    def begin(name):
        reseed(name)
        return not words or any(word in name for word in words)

    for sounds, heard in FAMILIES:
        for name, volume, make in sounds:
            if begin(name):
                save(name, levelled(trimmed(make()), min(heard - decibels(volume / USUAL_VOLUME), LOUDEST)))
    if begin("tarkon_intro"):
        save("tarkon_intro", full(theme.theme()) * MUSIC_PEAK)


if __name__ == "__main__":
    main(sys.argv[1:])

"""Acknowledgements over a field radio."""

import subprocess
import tempfile
from functools import partial

import numpy as np
from scipy import signal
from scipy.io import wavfile

from synth import RATE, band, burst, driven, faded, full, mix, noise, wobble

# Branch, the volume at which the game plays it, and what its men say.
BRANCHES = [
    ("soldier", 0.2, ("Yes sir!", "Ready sir!", "Awaiting orders.", "Squad ready.", "Standing by.", "Your orders?",
                      "Infantry reporting.", "Ready to march.")),
    ("tank", 0.2, ("Tank ready.", "Engine running.", "Ready to roll.", "Crew standing by.", "Loud and clear.",
                   "Hatches closed.", "Commander here.", "Go ahead, over.")),
    ("artillery", 0.2, ("Battery ready.", "Guns loaded.", "Give us a target.", "Ready to fire.", "Guns in position.",
                        "Send coordinates.")),
    ("naval", 0.5, ("Aye aye, sir!", "Bridge here.", "All hands ready.", "Awaiting course.", "Battle stations!")),
    ("train", 0.2, ("Steam is up.", "The line is clear.", "All aboard!")),
]

# The synthesiser's voice, and the speed of the tape, which makes another man of it.
SPEAKERS = [("rms", 1.08), ("awb", 0.94), ("rms", 1.0), ("awb", 1.02), ("rms", 1.14)]


def speech(line, voice, speed):
    with tempfile.NamedTemporaryFile(suffix=".wav") as file:
        subprocess.run(["flite", "-voice", voice, "--setf", "duration_stretch=0.95", "-t", line, "-o", file.name],
                       check=True)
        rate, samples = wavfile.read(file.name)
    spoken = full(signal.resample_poly(samples.astype(float), RATE, round(rate * speed)))
    audible = np.flatnonzero(np.abs(spoken) > 0.02)
    return spoken[max(audible[0] - 600, 0) : audible[-1] + 1500]


def over_the_radio(line, speaker):
    """The key clicks, the voice comes thin and overdriven through the static, and the squelch closes."""
    voice = driven(band(speech(line, *speaker), 380, 3400, order=3), 2.5)
    seconds = len(voice) / RATE + 0.1
    static = faded(noise(seconds) * wobble(seconds, 15, 0.5), 0.01, 0.01)
    call = mix((0, 0.4, burst(0.006, 600, 4000)), (0, 0.09, static), (0.06, 1, voice),
               (seconds - 0.02, 0.45, faded(noise(0.08, 900, 4500), 0.005, 0.03)))
    return band(call, 300, 3800, order=3)


SOUNDS = [
    (f"{branch}/{branch}_voice_{number}", volume,
     partial(over_the_radio, line, SPEAKERS[(row + number) % len(SPEAKERS)]))
    for row, (branch, volume, lines) in enumerate(BRANCHES)
    for number, line in enumerate(lines, 1)
]

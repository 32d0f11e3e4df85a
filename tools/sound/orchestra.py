"""Written music to sound. A line of music reads "D4:1.5 A3:.5 -:2 | ...": pitch or rest, its beats, and bar lines."""

import struct
import subprocess
import tempfile
from collections import namedtuple
from pathlib import Path

import numpy as np

from synth import RATE

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
BEATS_PER_BAR = 4
TICKS_PER_BEAT = 480

# General MIDI programs; the drums are the orchestral kit.
CONTRABASS, HARP, TIMPANI, STRINGS, SLOW_STRINGS = 43, 46, 47, 48, 49
TRUMPET, TROMBONE, TUBA, HORN, OBOE, CLARINET, FLUTE = 56, 57, 58, 60, 68, 71, 73
DRUMS, ORCHESTRAL_KIT = "drums", 48
BASS_DRUM, SNARE, CYMBALS = 36, 38, 57

Note = namedtuple("Note", "start beats key velocity")


def pitch_class(name):
    return ("C.D.EF.G.A.B".index(name[0]) + name.count("#") - name.count("b")) % 12


def line(text, velocity, octave=0):
    notes, beat = [], 0
    for word in text.split():
        if word == "|":
            assert beat % BEATS_PER_BAR == 0, f"a bar does not add up in {text}"
            continue
        name, beats = word.split(":")
        if name != "-":
            notes.append(Note(beat, float(beats), pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1 + octave), velocity))
        beat += float(beats)
    return notes


def roll(start, beats, key, first_velocity, last_velocity):
    strokes = round(beats * 8)
    return [Note(start + stroke / 8, 1 / 8, key, velocity)
            for stroke, velocity in enumerate(np.linspace(first_velocity, last_velocity, strokes))]


def midi_file(notes, program, tempo):
    channel = 9 if program == DRUMS else 0
    events = [(0, b"\xff\x51\x03" + round(60e6 / tempo).to_bytes(3, "big")),
              (0, bytes((0xC0 + channel, ORCHESTRAL_KIT if program == DRUMS else program)))]
    for note in notes:
        start = max(round(note.start * TICKS_PER_BEAT), 0)
        end = start + round(note.beats * TICKS_PER_BEAT * 0.97)
        events.append((start, bytes((0x90 + channel, note.key, int(np.clip(note.velocity, 1, 127))))))
        events.append((end, bytes((0x80 + channel, note.key, 0))))
    events.sort(key=lambda event: event[0])
    events.append((events[-1][0] + 4 * TICKS_PER_BEAT, b"\xff\x2f\x00"))

    track, now = b"", 0
    for tick, message in events:
        wait, now = tick - now, tick
        track += bytes((wait >> 14 | 0x80, wait >> 7 & 0x7F | 0x80, wait & 0x7F)) + message
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_PER_BEAT, b"MTrk", len(track)) + track


def perform(notes, program, tempo):
    """One instrument, dry and in mono."""
    with tempfile.TemporaryDirectory() as folder:
        score, take = Path(folder, "score.mid"), Path(folder, "take.raw")
        score.write_bytes(midi_file(notes, program, tempo))
        subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", "-r", str(RATE), "-o", "synth.dynamic-sample-loading=1",
                        "-O", "float", "-T", "raw", "-F", take, SOUND_FONT, score], check=True)
        return np.fromfile(take, np.float32).reshape(-1, 2).mean(axis=1, dtype=float)

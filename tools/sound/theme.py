"""The Tarkon theme: a slow march in D minor.

A distant call over the drums; the tune on the horns; again on the violins, against a second voice; a song in F major
for the woodwind, which turns back through E flat; the tune from the whole orchestra; and the drums alone, as at first.
"""

from collections import defaultdict, namedtuple

import numpy as np
from scipy.ndimage import uniform_filter1d

from orchestra import (BASS_DRUM, BEATS_PER_BAR, CLARINET, CONTRABASS, CYMBALS, DRUMS, FLUTE, HARP, HORN, OBOE,
                       SLOW_STRINGS, SNARE, STRINGS, TIMPANI, TROMBONE, TRUMPET, TUBA, Note, line, perform, pitch_class,
                       roll)
from synth import band, chance, frames, gain, loudness, reverberation

TEMPO = 90

CALL = "-:4 | -:1 D4:.75 D4:.25 F4:2 | -:1 D4:.75 G4:.25 Bb4:2 | A4:3 -:1"
CALL_CHORDS = "Dm Dm | Bb/D Bb/D | Gm/D Gm/D | Asus A"

TUNE = ("D4:1.5 A3:.5 D4:.75 E4:.25 F4:1 | F4:1.5 G4:.5 E4:2 | A4:1.5 F4:.5 G4:.75 A4:.25 Bb4:1 | A4:3 E4:1 | "
        "F4:1.5 D4:.5 F4:.75 G4:.25 A4:1 | D5:1.5 C5:.5 Bb4:1 G4:1 | ")
TUNE_CHORDS = "Dm Dm | Bb C | F Gm | Asus A | Dm Dm/C | Bb Gm | "
OPEN_END, OPEN_CHORDS = "A4:1.5 F4:.5 G4:1 D4:1 | E4:3 -:1", "Dm/A Gm/Bb | Asus A"
CLOSE = "A4:1.5 F4:.5 E4:1.5 D4:.5 | D4:2 -:2"
SECOND_VOICE = ("F3:2 A3:2 | D4:2 C4:1 Bb3:1 | A3:1 C4:1 D4:2 | D4:2 C#4:2 | "
                "D4:2 A3:1 F3:1 | Bb3:1 F4:1 G4:1 D4:1 | D4:2 C#4:2 | ")

SONG = ("A4:1 C5:1 C5:1.5 G4:.5 | A4:1 F5:1 E5:2 | D5:1.5 Bb4:.5 C5:1 A4:1 | Bb4:1 A4:.5 G4:.5 G4:2 | "
        "A4:1 C5:1 E5:1.5 A4:.5 | F5:1.5 E5:.5 D5:1 F5:1 | G5:1.5 D5:.5 Eb5:1 G5:1 | A5:2 E5:1 C#5:1")
SONG_BELOW = ("F4:2 G4:1 E4:1 | F4:1 A4:1 A4:1 C5:1 | Bb4:1 F4:1 F4:2 | D4:2 F4:1 E4:1 | "
              "F4:1 A4:1 A4:1 E4:1 | A4:2 Bb4:2 | Bb4:2 G4:1 Bb4:1 | D5:2 C#5:1 A4:1")
SONG_CHORDS = "F C/E | Dm Am/C | Bb F/A | Gm C | F A/C# | Dm Bb | Gm Eb/G | Asus A"

# Program, decibels at its loudest, and seat from left (-1) to right (1).
PLAYERS = {
    "violins": (STRINGS, -1, -0.5), "violas": (SLOW_STRINGS, -7, 0.1), "cellos": (STRINGS, -8, 0.4),
    "basses": (CONTRABASS, -9, 0.5), "harp": (HARP, -11, -0.6),
    "flute": (FLUTE, -7, -0.2), "oboe": (OBOE, -6, 0.1), "clarinet": (CLARINET, -10, 0.25),
    "horns": (HORN, -1.5, -0.3), "trumpets": (TRUMPET, 0, 0.2), "trombones": (TROMBONE, -7, 0.45),
    "tuba": (TUBA, -11, 0.3), "timpani": (TIMPANI, -6, -0.15), "snare": (DRUMS, -10, 0.1), "drums": (DRUMS, -9, -0.1),
}

Chord = namedtuple("Chord", "start tones bass")
CHORD_BEATS = 2
THIRDS = {"": 4, "m": 3, "sus": 5}


def chords(text):
    """Two to a bar, as in "Dm Gm/Bb | Asus A"."""
    result = []
    for index, symbol in enumerate(text.replace("|", "").split()):
        name, _, bass = symbol.partition("/")
        root = name.removesuffix("sus").removesuffix("m")
        tones = [pitch_class(root) + interval for interval in (0, THIRDS[name[len(root):]], 7)]
        result.append(Chord(index * CHORD_BEATS, tones, pitch_class(bass or root)))
    return result


def from_key(lowest, tone):
    """The tone in the octave that starts at `lowest`. Chords voiced within one octave move by the smallest steps."""
    return lowest + (tone - lowest) % 12


def held(harmony, lowest, velocity):
    """Sustained chords; a tone that two of them share is tied over."""
    notes = []
    for chord in harmony:
        for key in (from_key(lowest, tone) for tone in chord.tones):
            tied = next((note for note in notes if note.key == key and note.start + note.beats == chord.start), None)
            if tied and tied.beats < 2 * BEATS_PER_BAR:
                notes[notes.index(tied)] = tied._replace(beats=tied.beats + CHORD_BEATS)
            else:
                notes.append(Note(chord.start, CHORD_BEATS, key, velocity))
    return notes


def bass(harmony, lowest, velocity, rhythm=((0, 2, 0),)):
    """The bass note of each chord in a rhythm of (beat, length, accent)."""
    return [Note(chord.start + beat, beats, from_key(lowest, chord.bass), velocity + accent)
            for chord in harmony for beat, beats, accent in rhythm]


def tread(harmony, velocity):
    return bass(harmony, 43, velocity, ((0, 0.6, 8), (1, 0.35, -4), (1.5, 0.2, -10), (1.75, 0.2, -6)))


def arpeggios(harmony, velocity):
    def rising(chord):
        return [from_key(43, chord.bass)] + sorted(from_key(58, tone) for tone in chord.tones)

    return [Note(chord.start + step / 2, 1.2, key, velocity)
            for chord in harmony for step, key in enumerate(rising(chord))]


def kettledrums(harmony, velocity):
    return bass(harmony[::2], 41, velocity)


def march(bars, velocity):
    """The side drum; every second bar ends in a roll."""
    notes = []
    for bar in range(bars):
        start = bar * BEATS_PER_BAR
        strokes = [(0, 10), (1, 0), (1.5, -14), (1.75, -10), (2, 6)] + ([] if bar % 2 else [(3, 0), (3.75, -10)])
        notes += [Note(start + beat, 0.2, SNARE, velocity + accent) for beat, accent in strokes]
        if bar % 2:
            notes += roll(start + 3, 1, SNARE, velocity - 26, velocity - 6)
    return notes


def swelling(notes, *changes):
    """Shapes a phrase: the velocities change by these amounts from its start to its end."""
    marks = np.linspace(0, max(note.start for note in notes), len(changes))
    return [note._replace(velocity=note.velocity + np.interp(note.start, marks, changes)) for note in notes]


def phrase(text, velocity, octave=0):
    return swelling(line(text, velocity, octave), -4, 2, -2, 9, -6)


def introduction():
    harmony = chords(CALL_CHORDS)
    return 4, {"trumpets": line(CALL, 62), "violas": swelling(held(harmony, 53, 58), -8, 8),
               "cellos": tread(harmony, 68), "basses": bass(harmony, 31, 72), "snare": march(4, 64),
               "timpani": kettledrums(harmony, 74) + roll(14, 2, 45, 35, 70)}


def horn_verse():
    harmony = chords(TUNE_CHORDS + OPEN_CHORDS)
    return 8, {"horns": phrase(TUNE + OPEN_END, 96), "violas": held(harmony, 50, 66), "cellos": tread(harmony, 74),
               "basses": bass(harmony, 31, 78), "snare": march(8, 64), "timpani": kettledrums(harmony, 68)[::2]}


def violin_verse():
    harmony = chords(TUNE_CHORDS + "Dm/A A | Dm C")
    return 8, {"violins": phrase(TUNE + CLOSE, 92, octave=1), "horns": phrase(SECOND_VOICE + "A3:1 F3:1 G3:1 C4:1", 80),
               "violas": held(harmony, 55, 74), "cellos": tread(harmony, 82), "basses": bass(harmony, 31, 84),
               "snare": march(7, 72), "timpani": kettledrums(harmony, 76)}


def song():
    harmony = chords(SONG_CHORDS)
    melody = swelling(line(SONG, 84), 0, 4, -4, 6, 14)
    answer = [note for note in melody if note.start >= 4 * BEATS_PER_BAR]
    return 8, {"oboe": melody, "flute": answer, "violins": swelling(answer, -34, -6),
               "clarinet": line(SONG_BELOW, 76), "harp": arpeggios(harmony, 80),
               "violas": swelling(held(harmony, 53, 60), 0, 0, 4, 26), "cellos": bass(harmony, 43, 60),
               "basses": bass(harmony, 31, 68), "trombones": swelling(held(harmony[-4:], 50, 56), 0, 0, 26),
               "timpani": roll(28, 4, 45, 30, 92), "snare": roll(30, 2, SNARE, 35, 88)}


def tutti():
    harmony = chords(TUNE_CHORDS + "Dm/A A | Dm Dm")
    melody = TUNE + "A4:1.5 F4:.5 E4:1.5 D4:.5 | D4:4"
    cymbals = [Note(bar * BEATS_PER_BAR, 4, CYMBALS, 88) for bar in (0, 4, 7)]
    return 8, {"trumpets": phrase(melody, 100), "violins": phrase(melody, 100, octave=1),
               "flute": phrase(melody, 84, octave=2), "horns": phrase(SECOND_VOICE + "A3:2 F3:2", 98),
               "trombones": held(harmony, 48, 82), "violas": held(harmony, 57, 88), "cellos": tread(harmony, 96),
               "basses": bass(harmony, 31, 96), "tuba": bass(harmony, 31, 88, ((0, 1.5, 0),)), "snare": march(8, 88),
               "timpani": kettledrums(harmony, 100),
               "drums": cymbals + [Note(chord.start, 1, BASS_DRUM, 84) for chord in harmony[:-1]]}


def coda():
    harmony = chords("Gm/D Gm/D | Dm Dm")
    return 2, {"horns": line("Bb3:2 G3:2 | A3:2.5 -:1.5", 66), "violas": held(harmony, 53, 58),
               "cellos": swelling(tread(harmony, 68), 12, -4), "basses": bass(harmony, 31, 72),
               "snare": swelling(march(2, 64), 10, -2)}


FORM = (introduction, horn_verse, violin_verse, song, tutti, coda)


def score():
    """The length in beats, and each player's notes with a human unsteadiness."""
    parts, beat = defaultdict(list), 0
    for section in FORM:
        bars, players = section()
        for player, notes in players.items():
            parts[player] += [note._replace(start=beat + note.start + chance(0, 0.012),
                                            velocity=note.velocity + chance(-3, 3)) for note in notes]
        beat += bars * BEATS_PER_BAR
    return beat, parts


def wrapped(sound, length):
    """What rings on past the end sounds over the beginning, so the loop has no seam."""
    return np.pad(sound, (0, -len(sound) % length)).reshape(-1, length).sum(axis=0)


def in_the_hall(side):
    """Reverberation that runs round the loop as well."""
    hall = np.fft.rfft(band(reverberation(2.6, 7000), 140, 9000), len(side))
    return side + 0.5 * np.fft.irfft(np.fft.rfft(side) * hall, len(side))


def evened(music):
    """Narrows the gap between the soft and the loud passages by a third: this plays behind a game."""
    power = (music**2).mean(axis=1)
    for _ in range(2):
        power = uniform_filter1d(power, frames(2), mode="wrap")
    return music * power[:, np.newaxis] ** (-1 / 6)


def theme():
    beats, parts = score()
    length = frames(beats * 60 / TEMPO)
    sides = np.zeros((2, length))
    for player, notes in parts.items():
        program, level, seat = PLAYERS[player]
        take = perform(notes, program, TEMPO)
        angle = (seat + 1) * np.pi / 4
        sides += np.outer((np.cos(angle), np.sin(angle)), wrapped(take, length) * gain(level - loudness(take, 1)))
    return evened(np.column_stack([in_the_hall(side) for side in sides]))

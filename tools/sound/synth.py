"""The parts that every sound is made of. A signal is a numpy array at RATE; times are seconds, pitches Hertz."""

import zlib

import numpy as np
from scipy import signal

RATE = 44100

_dice = np.random.default_rng(0)


def reseed(name):
    """Makes the chance in a sound depend on its name alone, so that it comes out the same every time."""
    global _dice
    _dice = np.random.default_rng(zlib.crc32(name.encode()))


def chance(low, high):
    return _dice.uniform(low, high)


def frames(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(frames(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def decibels(amplitude):
    return 20 * np.log10(amplitude)


def full(sound):
    """Scaled to a peak of 1."""
    return sound / np.abs(sound).max()


# Shapes over time


def curve(seconds, *values):
    """Passes through the values at even intervals."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def decay(seconds, time_constant, attack=0.0005):
    time = clock(seconds)
    return np.minimum(time / attack, 1) * np.exp(-time / time_constant)


def wobble(seconds, per_second, depth):
    """Wanders at random around 1."""
    return curve(seconds, *(1 + depth * _dice.uniform(-1, 1, int(seconds * per_second) + 2)))


def faded(sound, rise, fall):
    time = np.arange(len(sound)) / RATE
    ramp = np.minimum(np.minimum(time / rise, time[::-1] / fall), 1)
    return sound * np.sin(ramp * np.pi / 2) ** 2


# Sources


def noise(seconds, low=20, high=18000):
    return full(band(_dice.standard_normal(frames(seconds)), low, high))


def tone(pitch, partials=(1,)):
    """Follows a curve of pitch, with the given strengths of its harmonics."""
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    return full(sum(strength * np.sin(number * phase) for number, strength in enumerate(partials, 1)))


def pulses(per_second, unevenness):
    """Single clicks that follow a curve of frequency."""
    beats = np.diff(np.floor(np.cumsum(per_second) / RATE), prepend=0)
    return beats * _dice.uniform(1 - unevenness, 1, len(beats))


def ring(pitches, time_constant):
    """Struck metal or wood: higher modes are weaker and die sooner."""
    seconds = 8 * time_constant
    return full(sum(np.sin(2 * np.pi * pitch * clock(seconds)) * decay(seconds, time_constant / order**0.5) / order**0.5
                    for order, pitch in enumerate(pitches, 1)))


def burst(time_constant, low, high, attack=0.0005):
    seconds = attack + 8 * time_constant
    return full(noise(seconds, low, high) * decay(seconds, time_constant, attack))


# Treatments


def band(sound, low, high, order=2):
    return signal.sosfilt(signal.butter(order, (low, high), "bandpass", fs=RATE, output="sos"), sound, axis=0)


def driven(sound, amount):
    return np.tanh(amount * full(sound)) / np.tanh(amount)


def struck(clicks, response):
    """Every click sets off the response."""
    return full(signal.fftconvolve(clicks, response)[: len(clicks)])


def mix(*layers):
    """Adds up layers of (start, level, sound)."""
    total = np.zeros(max(frames(start) + len(sound) for start, _, sound in layers))
    for start, level, sound in layers:
        total[frames(start) : frames(start) + len(sound)] += level * sound
    return total


def reverberation(seconds, high):
    """The response of a space that falls silent in `seconds`, its treble first. It has an energy of 1."""
    response = (noise(seconds, 80, high / 4) * decay(seconds, seconds / 7, 0.03)
                + 0.6 * noise(seconds, high / 4, high) * decay(seconds, seconds / 11, 0.02))
    return response / np.linalg.norm(response)


def outdoors(sound, seconds, amount):
    """Adds the dull echoes of open country."""
    response = reverberation(seconds, 3500) * wobble(seconds, 14, 0.8)
    return mix((0, 1, sound), (0.035, amount, signal.fftconvolve(sound, response)))


def loudness(sound, window=0.2):
    """Decibels of the loudest stretch, weighted roughly as the ear hears it."""
    power = band(sound, 120, 12000, order=1) ** 2
    power = power.reshape(len(power), -1).mean(axis=1)
    return decibels(np.sqrt(signal.fftconvolve(power, np.ones(frames(window))).max() / frames(window)))

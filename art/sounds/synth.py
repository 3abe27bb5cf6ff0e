"""Oscillators, noise, envelopes and mixing: what the instruments and effects are made of.

A sound is a mono numpy array of samples at RATE. Times are in seconds and frequencies in hertz.
"""

import numpy as np

RATE = 44100
SEMITONES_ABOVE_C = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# A small, bright room as (delay, gain). The delays share no pulse, so they blur instead of ringing.
ROOM_ECHOES = ((0.023, 0.16), (0.041, -0.13), (0.067, 0.11), (0.101, -0.08), (0.149, 0.05), (0.211, -0.03))


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of each sample of a sound this long."""
    return np.arange(samples(seconds)) / RATE


def pitch(note):
    """The frequency of a note written like "C5" or "F#4"."""
    semitones = SEMITONES_ABOVE_C[note[0]] + note.count("#") + 12 * (int(note[-1]) - 4)
    return 440 * 2 ** ((semitones - SEMITONES_ABOVE_C["A"]) / 12)


def glide(seconds, *frequencies):
    """A frequency for each sample, sliding evenly in pitch through the given ones."""
    stops = np.linspace(0, seconds, len(frequencies))
    return np.exp(np.interp(clock(seconds), stops, np.log(frequencies)))


def wobble(seconds, rate, depth):
    """A factor swinging around 1: vibrato on a frequency, tremolo on a sound."""
    return 1 + depth * np.sin(2 * np.pi * rate * clock(seconds))


def tone(frequencies, harmonics=(1,)):
    """A tone that follows a frequency for each sample; `harmonics` are the strengths of its partials."""
    phase = 2 * np.pi * np.cumsum(frequencies) / RATE
    return sum(strength * np.sin(number * phase) for number, strength in enumerate(harmonics, start=1))


def noise(seconds, low, high, seed=0):
    """Noise between two frequencies, with gentle slopes and about as strong as a plain tone."""
    count = samples(seconds)
    spectrum = np.fft.rfft(np.random.default_rng(seed).standard_normal(count))
    frequencies = np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1)
    spectrum /= np.sqrt((1 + (low / frequencies) ** 6) * (1 + (frequencies / high) ** 6))
    band = np.fft.irfft(spectrum, count)
    return 0.5 * band / band.std()


def fade(sound, attack, release):
    """Eases a sound in and out. Every voice ends with this, so that nothing starts or stops with a click."""
    eased = sound.copy()
    rise, fall = samples(attack), samples(release)
    eased[:rise] *= np.sin(np.linspace(0, np.pi / 2, rise))
    eased[len(eased) - fall :] *= np.sin(np.linspace(np.pi / 2, 0, fall))
    return eased


def struck(sound, attack=0.003, damping=5):
    """Makes a sound die away over its own length, like something hit or plucked."""
    decay = np.exp(-damping * np.linspace(0, 1, len(sound)))
    return fade(sound * decay, attack, 0.2 * len(sound) / RATE)


def mix(*parts):
    """Adds up (start, sound) pairs."""
    total = np.zeros(max(samples(start) + len(sound) for start, sound in parts))
    for start, sound in parts:
        total[samples(start) : samples(start) + len(sound)] += sound
    return total


def in_room(sound):
    return mix((0, sound), *((delay, gain * sound) for delay, gain in ROOM_ECHOES))

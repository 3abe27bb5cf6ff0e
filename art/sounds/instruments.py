"""The toy band that plays both the music and the effects, so that they sound like one game.

A pitched instrument is a function of a frequency and a length.
"""

import numpy as np

from .synth import clock, fade, glide, mix, noise, pitch, struck, tone, wobble

# Partials as (multiple of the frequency, strength, damping): the high ones die first, as in real things.
BELL = ((1, 1, 5), (2, 0.22, 8), (3, 0.08, 12), (5.4, 0.04, 24))
MARIMBA = ((1, 1, 5), (2, 0.1, 9), (4, 0.22, 18))
UKULELE = ((1, 1, 4), (2, 0.55, 6), (3, 0.3, 8), (4, 0.14, 11), (5, 0.07, 14))
BASS = ((1, 1, 2.5), (2, 0.6, 3), (3, 0.35, 4), (4, 0.15, 6))  # a phone's speaker plays only the overtones
WOOD = ((1, 1, 7), (1.58, 0.4, 11), (2.7, 0.2, 16))

HIGHEST_PARTIAL = 9000  # anything above is only shrill


def ring(partials, frequency, seconds, attack=0.003):
    return sum(
        strength * struck(np.sin(2 * np.pi * multiple * frequency * clock(seconds)), attack, damping)
        for multiple, strength, damping in partials
        if multiple * frequency < HIGHEST_PARTIAL
    )


def bell(frequency, seconds):
    return ring(BELL, frequency, seconds)


def marimba(frequency, seconds):
    return ring(MARIMBA, frequency, seconds)


def ukulele(frequency, seconds):
    return ring(UKULELE, frequency, seconds, attack=0.005)


def bass(frequency, seconds):
    return ring(BASS, frequency, seconds, attack=0.01)


def woodblock(frequency, seconds):
    return ring(WOOD, frequency, seconds, attack=0.001)


def flute(frequency, seconds):
    breath = tone(frequency * wobble(seconds, 5.2, 0.004), harmonics=(1, 0.2, 0.09, 0.02))
    return 0.55 * fade(breath, 0.035, 0.4 * seconds)


def bubble(frequency, seconds):
    """A drop or a pop: a bubble's pitch rises as it closes."""
    return struck(tone(glide(seconds, 0.7 * frequency, 1.7 * frequency)), damping=4)


def shaker(seconds):
    return struck(noise(seconds, 4000, 7500), attack=0.012)


def drum(seconds):
    return struck(tone(glide(seconds, 170, 70, 55), harmonics=(1, 0.3)))


def run(instrument, notes, step, seconds):
    """Plays notes such as "C5 E5 G5" `step` apart, each lasting `seconds`."""
    voices = [instrument(pitch(note), seconds) for note in notes.split()]
    return mix(*((index * step, voice) for index, voice in enumerate(voices)))

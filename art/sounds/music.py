"""The salon's tune: a skipping song in C major that the game loops on every screen."""

import numpy as np

from .instruments import bass, bell, drum, flute, marimba, run, shaker, ukulele, woodblock
from .mastering import MUSIC
from .synth import fade, in_room, mix, pitch, samples

BEAT = 60 / 116
BAR = 4 * BEAT
SWING = 0.58  # the share of a beat that its first eighth takes; more than half makes the tune skip
STRUM = 0.012  # seconds from one string to the next

# Chord -> (the bass's root, its answer, the ukulele's strings).
CHORDS = {
    "C": ("C3", "G2", "G3 C4 E4 G4"),
    "Dm": ("D3", "A2", "A3 D4 F4 A4"),
    "D7": ("D3", "A2", "A3 C4 F#4 A4"),
    "Em": ("E3", "B2", "G3 B3 E4 G4"),
    "F": ("F2", "C3", "A3 C4 F4 A4"),
    "G": ("G2", "D3", "G3 B3 D4 G4"),
    "G7": ("G2", "B2", "G3 B3 D4 F4"),
    "Am": ("A2", "E3", "A3 C4 E4 A4"),
}

# A bar is its chord and eight eighths of melody: "-" holds the note before, "." is a rest.
THEME = (
    ("C", "E5 G5 .  E5 C6 -  G5 - "),
    ("Am", "A5 -  E5 G5 A5 -  .  . "),
    ("F", "F5 A5 .  F5 C6 -  A5 - "),
    ("G", "G5 -  D5 E5 G5 -  .  . "),
    ("C", "E5 G5 .  E5 C6 -  D6 - "),
    ("Am", "E6 -  C6 A5 C6 -  A5 - "),
)
QUESTION = (
    ("Dm", "F5 A5 G5 F5 D5 -  F5 - "),
    ("G", "D5 -  -  -  .  G4 B4 D5"),
)
ANSWER = (
    ("G7", "G5 A5 G5 F5 D5 -  B4 - "),
    ("C", "C5 -  E5 G5 C6 .  .  . "),
)
BRIDGE = (
    ("F", "A5 -  -  G5 F5 -  A5 - "),
    ("G", "B5 -  -  A5 G5 -  D5 - "),
    ("Em", "E5 -  G5 -  B5 -  A5 G5"),
    ("Am", "A5 -  -  -  E5 -  .  . "),
    ("Dm", "F5 -  -  E5 D5 -  A5 - "),
    ("C", "G5 -  -  F5 E5 -  C6 - "),
    ("D7", "A5 -  F#5 A5 D6 - C6 - "),
    ("G", "B5 -  G5 -  .  G4 B4 D5"),
)

# A melody voice is (instrument, gain, multiple of the written pitch, seconds it rings on after a note).
MALLETS = (marimba, 1.0, 1, 0.25)
MUSIC_BOX = (bell, 0.8, 1, 0.45)
GLITTER = (bell, 0.2, 2, 0.3)
SINGER = (flute, 0.7, 1, 0)
LOW_SINGER = (flute, 0.45, 0.5, 0)


def time_of(eighth):
    return (eighth // 2 + SWING * (eighth % 2)) * BEAT


def melody(line, voice):
    """One bar of the melody as (start, sound) pairs."""
    instrument, gain, multiple, ring_on = voice
    marks = line.split()
    for start, mark in enumerate(marks):
        if mark in "-.":
            continue
        end = start + 1
        while end < len(marks) and marks[end] == "-":
            end += 1
        seconds = time_of(end) - time_of(start) + ring_on
        yield time_of(start), gain * instrument(multiple * pitch(mark), seconds)


def bounce(chord):
    """The theme's backing: bass on the strong beats, strums between them, light percussion."""
    root, answer, strings = CHORDS[chord]
    strum = run(ukulele, strings, STRUM, 0.4)
    hits = (
        ((0,), 0.45 * bass(pitch(root), 1.4 * BEAT)),
        ((4,), 0.4 * bass(pitch(answer), 1.4 * BEAT)),
        ((2, 6), 0.17 * strum),
        ((3,), 0.1 * strum),
        ((0, 4), 0.2 * drum(0.15)),
        ((2, 6), 0.1 * woodblock(pitch("G5"), 0.07)),
        ((1, 3, 5, 7), 0.09 * shaker(0.09)),
    )
    return [(time_of(eighth), sound) for places, sound in hits for eighth in places]


def ripple(chord):
    """The bridge's backing: the same chords, picked string by string over a long bass note."""
    root, _, strings = CHORDS[chord]
    notes = strings.split()
    yield 0, 0.45 * bass(pitch(root), BAR)
    for eighth, string in enumerate((0, 1, 2, 3, 2, 1, 2, 1)):
        yield time_of(eighth), 0.25 * ukulele(pitch(notes[string]), 0.6)


def full_stop(chord):
    """The last bar: everybody lands on the third beat and takes a breath."""
    root, _, strings = CHORDS[chord]
    yield from ((start, sound) for start, sound in bounce(chord) if start < time_of(4))
    yield time_of(4), 0.45 * bass(pitch(root), 1.4 * BEAT)
    yield time_of(4), 0.17 * run(ukulele, strings, STRUM, 1.4 * BEAT)


# The song as (bars, melody voices, backing). It ends in a breath of silence, so it loops without a
# click even on a player that leaves a gap.
FORM = (
    (THEME + QUESTION, (MALLETS,), bounce),
    (THEME + ANSWER, (MUSIC_BOX, LOW_SINGER), bounce),
    (BRIDGE, (SINGER,), ripple),
    (THEME + ANSWER[:1], (MALLETS, GLITTER, LOW_SINGER), bounce),
    (ANSWER[1:], (MALLETS, GLITTER, LOW_SINGER), full_stop),
)


def song():
    bars = []
    for section, voices, backing in FORM:
        for chord, line in section:
            notes = [note for voice in voices for note in melody(line, voice)]
            bars.append(mix(*notes, *backing(chord)))
    played = in_room(mix(*((number * BAR, bar) for number, bar in enumerate(bars))))
    length = samples(len(bars) * BAR)
    return fade(np.pad(played, (0, length))[:length], 0.003, 0.1)


SOUNDS = {"game.mp3": (song, MUSIC)}

"""The sounds of the salon's tools. Nothing here may sound as if it hurt."""

import numpy as np

from .instruments import bell, bubble, run, woodblock
from .mastering import BACKDROP, EFFECT
from .synth import fade, glide, in_room, mix, noise, pitch, struck, tone, wobble

# While these tools are held the game starts their sound again every so many seconds. Each sound
# outlasts that by the length of its fades, so that the next one takes over without a dip.
SHOWER_REPEAT = 4.0
MOTOR_REPEAT = 1.5


def drops(count, seconds, low, high, seed):
    """Little bubbles of random size, strewn over a stretch of time."""
    random = np.random.default_rng(seed)
    starts = random.uniform(0, seconds, count)
    sizes = random.uniform(low, high, count)
    strengths = random.uniform(0.3, 1, count)
    return mix(*((at, gain * bubble(size, 0.04)) for at, size, gain in zip(starts, sizes, strengths)))


def shower():
    overlap = 0.15
    seconds = SHOWER_REPEAT + overlap
    spray = noise(seconds, 900, 4500, seed=1) * wobble(seconds, 3, 0.08)
    basin = noise(seconds, 250, 900, seed=2) * wobble(seconds, 7, 0.2)
    patter = drops(170, SHOWER_REPEAT, 600, 2000, seed=3)
    return fade(mix((0, 0.6 * spray), (0, 0.35 * basin), (0, 0.6 * patter)), overlap, overlap)


def nail_clipper():
    """One snip, over before the next, which follows a fifth of a second later."""
    blades = struck(noise(0.05, 2000, 6000), attack=0.001)
    return mix((0, 0.5 * woodblock(1100, 0.04)), (0.03, 0.7 * blades), (0.03, woodblock(1900, 0.1)))


def laser():
    """A toy zap, and the spot goes up in a puff."""
    zap = struck(tone(glide(0.25, 1900, 750, 420) * wobble(0.25, 38, 0.05), (1, 0.15)), damping=3)
    puff = struck(noise(0.4, 1500, 4500), attack=0.05, damping=4)
    return mix((0, zap), (0.1, 0.3 * puff))


def medicine_spray():
    mist = struck(noise(0.75, 2200, 6000), attack=0.03, damping=2)
    return mix((0, 0.6 * woodblock(620, 0.05)), (0.01, mist))


def claw_spray():
    """A lighter, scented puff, short enough to repeat every 0.7 seconds."""
    mist = struck(noise(0.45, 1400, 4500, seed=4), attack=0.05, damping=3)
    return mix((0, mist), (0.12, 0.2 * run(bell, "E6 A6", step=0.08, seconds=0.3)))


def x_ray():
    """The machine winds up with the flash, hums while the picture shows, and chimes."""
    wind_up = fade(tone(glide(0.3, 260, 1050), (1, 0.2)), 0.08, 0.1)
    scan = tone(glide(1.0, 523, 659, 523), (1, 0.3, 0.1)) * wobble(1.0, 11, 0.5)
    chime = run(bell, "G5 C6", step=0.11, seconds=0.55)
    return in_room(mix((0, 0.6 * wind_up), (0.2, 0.4 * fade(scan, 0.1, 0.4)), (1.05, chime)))


def microscope_motor():
    overlap = 0.06
    seconds = MOTOR_REPEAT + overlap
    whirr = tone(pitch("G3") * wobble(seconds, 4, 0.015), (0.7, 1, 0.5, 0.3, 0.12))
    gears = noise(seconds, 700, 2000) * wobble(seconds, 24, 0.9)
    return fade(whirr * wobble(seconds, 12, 0.25) + 0.25 * gears, overlap, overlap)


def straw():
    """A rising slurp that ends by itself just before the game would cut it off at 0.4 seconds."""
    gurgle = run(bubble, "G4 C5 A4 E5 C5 G5 E5 C6", step=0.04, seconds=0.07)
    air = fade(noise(0.33, 900, 3000) * wobble(0.33, 25, 0.8), 0.08, 0.1)
    return mix((0, gurgle), (0, 0.2 * air))


def oven_bell():
    return in_room(mix((0, bell(pitch("E6"), 1.2)), (0, 0.3 * bell(pitch("E6") + 5, 1.2))))


SOUNDS = {
    "shower.mp3": (shower, BACKDROP),
    "nailclip.mp3": (nail_clipper, BACKDROP),
    "burn.mp3": (laser, EFFECT),
    "penwu.mp3": (medicine_spray, BACKDROP),
    "ranfa.mp3": (claw_spray, BACKDROP),
    "xguang.mp3": (x_ray, EFFECT),
    "machine1.mp3": (microscope_motor, BACKDROP),
    "shui.mp3": (straw, EFFECT),
    "oven_end.mp3": (oven_bell, EFFECT),
}

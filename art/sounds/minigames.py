"""The mini-games' sounds. Good news rises and rings; bad news falls, and is comic rather than stern."""

from functools import partial

from .instruments import bell, bubble, drum, flute, marimba, run, woodblock
from .mastering import BACKDROP, EFFECT
from .synth import fade, glide, in_room, mix, noise, pitch, struck, tone, wobble

REEL_REPEAT = 2.0  # seconds after which the game cuts the reel's sound off and starts it again
REEL_CLICKS = 28


def get_ready():
    return in_room(mix((0, marimba(pitch("G5"), 0.4)), (0, 0.6 * flute(pitch("G4"), 0.22))))


def go():
    chord = run(marimba, "C5 E5 G5", step=0.02, seconds=0.5)
    return in_room(mix((0, 0.5 * chord), (0, flute(pitch("C6"), 0.45)), (0.06, 0.5 * bell(pitch("C6"), 0.7))))


def clock_tick():
    return mix((0, woodblock(pitch("C6"), 0.09)), (0.13, 0.6 * woodblock(pitch("G5"), 0.1)))


def chime(notes):
    return in_room(run(bell, notes, step=0.07, seconds=0.35))


def point():
    """Heard at every coin, bounce and catch, so it is brief and low enough not to tire."""
    return mix((0, 0.7 * bubble(pitch("E5"), 0.07)), (0.035, marimba(pitch("C6"), 0.2)))


def extra_time():
    """A clock being wound, then a ring."""
    winding = run(woodblock, "C5 E5 G5 C6", step=0.045, seconds=0.07)
    return in_room(mix((0, winding), (0.18, run(bell, "E6 G6 E6 G6", step=0.055, seconds=0.3))))


def crack():
    """A coin's armour breaks, or a black balloon bursts."""
    snap = struck(noise(0.07, 700, 3200), attack=0.001)
    return mix((0, 0.7 * snap), (0, run(woodblock, "A5 F5 D5", step=0.055, seconds=0.14)))


def poof():
    """A bomb or a storm cloud: more pillow than bang, and a dizzy wobble after it."""
    cloud = struck(noise(0.5, 150, 900), attack=0.008)
    dizzy = struck(tone(glide(0.45, 520, 260) * wobble(0.45, 13, 0.07), (1, 0.3)), attack=0.03, damping=2.5)
    return mix((0, 0.8 * drum(0.3)), (0, cloud), (0.12, 0.4 * dizzy))


def wrong_box():
    """The parcel bounces off with a boing."""
    spring = glide(0.4, 440, 310, 262) * wobble(0.4, 15, 0.06)
    return struck(tone(spring, (1, 0.4, 0.15)), attack=0.008, damping=3)


def try_again():
    """A friendly "uh-oh"."""
    voice = (1, 0.45, 0.2)
    uh = fade(tone(glide(0.12, pitch("G4"), pitch("A4"), pitch("A4")), voice), 0.015, 0.06)
    oh = fade(tone(glide(0.24, pitch("F4"), pitch("F4"), pitch("E4")), voice), 0.02, 0.17)
    return mix((0, uh), (0.16, oh))


def fishing_reel():
    step = REEL_REPEAT / REEL_CLICKS
    ratchet = run(woodblock, "E6 C6 D6 C6 " * (REEL_CLICKS // 4), step, seconds=0.05)
    seconds = REEL_REPEAT - 0.02
    line = fade(noise(seconds, 500, 1600) * wobble(seconds, 3.5, 0.5), 0.03, 0.03)
    return mix((0, ratchet), (0, 0.1 * line))


SOUNDS = {
    "Common_countdown.mp3": (get_ready, EFFECT),
    "Common_countdown_go.mp3": (go, EFFECT),
    "counter.mp3": (clock_tick, BACKDROP),
    "slRight1.mp3": (partial(chime, "C5 G5 C6"), EFFECT),
    "slRight2.mp3": (partial(chime, "G5 A5 E6"), EFFECT),
    "slRight3.mp3": (partial(chime, "A5 G5 D6"), EFFECT),
    "slWrong.mp3": (wrong_box, EFFECT),
    "WhackBoo_normal.mp3": (point, EFFECT),
    "WhackBoo_coin.mp3": (partial(chime, "C6 E6 C6 G6 C7"), EFFECT),
    "WhackBoo_baohu.mp3": (crack, EFFECT),
    "WhackBoo_time.mp3": (extra_time, EFFECT),
    "WhackBoo_boom.mp3": (poof, EFFECT),
    "lagan.mp3": (fishing_reel, BACKDROP),
    # These two names are the wrong way round: the game plays the first for a right answer.
    "touchWrong.mp3": (partial(chime, "E5 G5 C6 E6"), EFFECT),
    "touchCorrect.mp3": (try_again, EFFECT),
}

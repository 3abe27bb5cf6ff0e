"""The three button sounds. They are heard more than any other, so they are the shortest and roundest."""

from .instruments import bell, bubble, marimba, run
from .mastering import EFFECT
from .synth import mix, pitch


def pick():
    """Choosing a tool, a colour or a jewel: a pop with a glint on it."""
    return mix((0, bubble(pitch("G5"), 0.09)), (0.04, 0.4 * bell(pitch("G6"), 0.2)))


def turn_page():
    """Going on, going back, closing."""
    return run(marimba, "G4 C5", step=0.06, seconds=0.2)


def minigame_button():
    return mix((0, bubble(pitch("C5"), 0.1)), (0.05, 0.7 * bubble(pitch("G5"), 0.1)))


SOUNDS = {
    "main_button.wav": (pick, EFFECT),
    "sub_button.wav": (turn_page, EFFECT),
    "button.wav": (minigame_button, EFFECT),
}

"""Eyes and mouths for people, animals and friendly things. All are drawn around 0,0."""

from .finish import blush
from .palette import INK, WHITE
from .svg import at, circle, ellipse, join, line, mirrored, path


def eye(iris="#2FB7B0"):
    """A big shiny eye, 46 by 50."""
    return join(ellipse(0, 0, 22, 24, WHITE), ellipse(0, 0, 19, 23, INK), ellipse(0, 4, 16, 17, iris),
                ellipse(0, 14, 10, 6, WHITE, opacity=0.4), ellipse(0, -2, 12, 14, INK),
                path("M-23 5C-27-35 27-35 23 5C20-27-20-27-23 5Z", INK, stroke=INK, stroke_width=2),
                circle(-7, -9, 7, WHITE), circle(8, 8, 3.2, WHITE))


def eyes(spread, y=0, iris="#2FB7B0", scale=1):
    """Two eyes, `spread` to each side. They are not mirrored: the light comes from one side."""
    return join(at(x, y, eye(iris), scale=scale) for x in (-spread, spread))


def dot_eye():
    """A bead of an eye, 18 by 22."""
    return join(ellipse(0, 0, 9, 11, INK), ellipse(0, 6, 5, 3, "#9A5C9A"),
                circle(-3, -4, 3.8, WHITE), circle(4, 3, 1.6, WHITE))


def round_eye(outline=INK):
    return join(ellipse(0, 0, 14, 15, WHITE, stroke=outline, stroke_width=2.5), at(2, 1, dot_eye()))


def grin():
    """An open, laughing mouth, 48 wide."""
    return join(path("M-24-6Q0 2 24-6C22 28-22 28-24-6Z", "#9A1837", stroke="#8A2A3C", stroke_width=3),
                path("M-13 14Q0 3 13 14Q0 23-13 14Z", "#FF8FA8"),
                path("M-20-3Q0 3 20-3L18 3Q0 8-18 3Z", WHITE))


def tiny_face(mood="normal"):
    """The face that makes a star or a cloud a friend, 80 wide. Moods: normal, smile, ouch, sad, asleep."""
    open_eyes = [at(x, 0, dot_eye()) for x in (-17, 17)]
    smile, frown = line("M-7 12Q0 21 7 12", INK, 3.5), line("M-7 19Q0 10 7 19", INK, 3.5)
    features = {
        "normal": [open_eyes, smile],
        "smile": [mirrored(line("M-25 3Q-17-10-9 3", INK, 4)), at(0, 13, grin(), scale=0.45)],
        "ouch": [mirrored(line("M-25-7L-11 0-25 6", INK, 4)), ellipse(0, 16, 6, 7, "#9A1837")],
        "sad": [open_eyes, frown],
        "asleep": [mirrored(line("M-25-1Q-17 8-9-1", INK, 4)), smile],
    }
    return join(mirrored(blush(-29, 13, 11, 8)), features[mood])

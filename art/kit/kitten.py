"""The salon's kitten, whole or in parts. Moods: normal, smile, ouch, sad, asleep."""

from .faces import eyes
from .finish import blush, gloss, shine, tube
from .palette import CREAM, GOLD, INK, ORANGE, PINK, SKY, WHITE, darker
from .svg import at, circle, ellipse, join, line, mirrored, path

_WHISKER = "#8A3C1C"
_PAD = "#FF9DBE"


def _stripe_colour(fur):
    return darker(fur.shade, 0.04)


def _features(mood):
    open_eyes = eyes(30, 2, "#6CCB48", 0.72)
    tongue = path("M-7 33Q0 52 7 33Z", "#FF8FA8", stroke="#9A1837", stroke_width=2)
    lips = path("M-15 29Q-7 39 0 27Q7 39 15 29", CREAM.base, stroke=_WHISKER, stroke_width=3)
    pout = line("M0 26V32M-11 40Q0 26 11 40", _WHISKER, 3)
    return {
        "normal": [open_eyes, tongue, lips],
        "smile": [mirrored(line("M-44 7Q-30-14-16 7", INK, 5.5)), tongue, lips],
        "ouch": [mirrored(line("M-44-7L-19 3-44 11", INK, 5.5)), ellipse(0, 38, 8, 9, "#9A1837")],
        "sad": [open_eyes, mirrored(line("M-44-19Q-30-20-20-28", _WHISKER, 3)), pout],
        "asleep": [mirrored(line("M-44 2Q-30 16-16 2", INK, 5)), lips],
    }[mood]


def kitten_head(mood="normal", fur=ORANGE):
    """Around 0,0: 170 wide with whiskers, from -78 to 56."""
    ear = [path("M-62-14C-74-40-72-68-62-76C-46-76-26-62-14-46Z", fur),
           path("M-57-32Q-64-52-59-64Q-44-60-32-47Z", "#FFA9C0")]
    return join(mirrored(ear),
                path("M0-54C40-54 66-32 68 0L78 10 69 15 74 27 61 28C48 48 24 54 0 54C-24 54-48 48-61 28"
                     "L-74 27-69 15-78 10-68 0C-66-32-40-54 0-54Z", fur),
                path("M0-12C10 14 26 20 50 34Q32 52 0 52Q-32 52-50 34C-26 20-10 14 0-12Z", CREAM.base),
                path("M-6-52Q0-12 6-52ZM-24-49Q-12-20-13-52ZM24-49Q12-20 13-52Z", _stripe_colour(fur)),
                mirrored(blush(-48, 26, 15, 10)), _features(mood),
                path("M-7 18Q0 15 7 18Q4 25 0 26Q-4 25-7 18Z", PINK, stroke_width=2),
                mirrored(line("M-52 20Q-68 14-84 16M-50 28Q-66 28-80 36", _WHISKER, 1.8, opacity=0.8)))


def kitten_body(fur=ORANGE):
    """Tail, tummy and hind feet, around the tummy's middle."""
    foot = [ellipse(-29, 62, 19, 22, CREAM.outlined(fur.outline), -10), ellipse(-29, 68, 8, 7, _PAD),
            line("M-38 56v0M-29 51v0M-20 56v0", _PAD, 7)]
    return join(tube("M34 44C74 86 114 64 110 30", fur, 20), line("M110 36V30", CREAM.base, 20),
                line("M64 58L59 72M88 58L93 71", _stripe_colour(fur), 5),
                path("M0-72C60-72 56-30 56 6C56 50 32 68 0 68C-32 68-56 50-56 6C-56-30-60-72 0-72Z", fur),
                ellipse(0, -12, 30, 42, CREAM.base), mirrored(foot))


def kitten_front(mood="normal", fur=ORANGE):
    """Front paws, collar and head: what lies over the arms of whoever holds the kitten."""
    front_paw = [path("M-15-12C-22 4-18 20 0 20C18 20 22 4 15-12Q0-24-15-12Z", CREAM.base,
                      stroke=fur.outline),
                 line("M-6 19V10M6 19V10", fur.outline, 3)]
    return join(at(-31, -22, front_paw, rotate=-14), at(29, -16, front_paw, rotate=18),
                path("M-40-60Q-4-32 40-48L38-36Q-6-20-44-48Z", SKY, stroke_width=3),
                circle(-3, -26, 10, GOLD, stroke_width=3), circle(-6, -29, 3, WHITE),
                at(4, -100, kitten_head(mood, fur), rotate=9))


def kitten(mood="normal", fur=ORANGE):
    """Sitting, around its tummy: from -82 to 126 across and from -186 to 86 down."""
    return join(kitten_body(fur), kitten_front(mood, fur))


def paw(fur=ORANGE):
    """A raised paw showing its pads, 130 by 160."""
    toes = [ellipse(-19, -36, 11, 14, PINK, -10, stroke_width=2.5),
            ellipse(-43, -10, 9, 12, PINK, -22, stroke_width=2.5)]
    return join(path("M-36 84C-34 60-38 42-48 24C-68 4-68-30-46-36C-46-64-12-72 0-54C12-72 46-64 46-36"
                     "C68-30 68 4 48 24C38 42 34 60 36 84Q0 96-36 84Z", fur),
                path("M-46 20C-64 2-64-28-43-33C-43-61-12-68 0-49C12-68 43-61 43-33C64-28 64 2 46 20"
                     "Q36 46 20 38Q10 52 0 42Q-10 52-20 38Q-36 46-46 20Z", CREAM.base),
                path("M-34 56Q2 60-34 68ZM34 62Q-4 68 34 75Z", _stripe_colour(fur)),
                line("M0-54V-44M-46-36L-40-28M46-36L40-28", fur.outline, 3),
                path("M0-12C14-12 18 0 26 10C32 26 14 30 0 25C-14 30-32 26-26 10C-18 0-14-12 0-12Z", PINK,
                     stroke_width=2.5),
                mirrored(toes), gloss(-5, -1, 9, 6, -25), shine("M-22-42v2M16-42v2M-46-15v1M41-15v1", 5))

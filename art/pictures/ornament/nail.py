"""A fingernail's eight shapes and its layers, and the small nail that shows a design on a button."""

from kit import *
from pictures.pet.claw import leaning, varnish

# The nail's root is at y 584 and the fingertip at 215. Patterns need the 15 pixels below the root.
NAIL_SIZE = (236, 600)
NAIL_MIDDLE = NAIL_SIZE[0] / 2
NAIL_EDGE = "#B5607A"

# The free end of each shape, from the left flank at y 300 to the right one.
SHAPES = {
    "round": "L-104 210 C-104 54 104 54 104 210 L106 300",
    "square": "L-104 110 Q-104 84 -78 84 L78 84 Q104 84 104 110 L106 300",
    "almond": "C-106 170 -62 40 0 40 C62 40 106 170 106 300",
    "pointed": "C-104 220 -50 110 -8 26 Q0 14 8 26 C50 110 104 220 106 300",
    "ballerina": "C-104 220 -72 120 -56 56 Q-53 42 -40 42 L40 42 Q53 42 56 56 C72 120 104 220 106 300",
    "slanted": "L-104 170 Q-104 150 -88 138 L76 30 Q102 16 102 46 L106 300",
    "heart": "L-108 140 C-112 30 -22 20 0 104 C22 20 112 30 108 140 L106 300",
    "crown": "L-110 66 Q-109 46 -96 60 L-52 116 L-8 36 Q0 24 8 36 L52 116 L96 60 Q109 46 110 66 L106 300",
}
_BED = "L106 440 C106 540 64 584 0 584 C-64 584 -106 540 -106 440 Z"


def nail_outline(shape="round"):
    return leaning(f"M-106 300 {SHAPES[shape]} {_BED}", 0)


def bare_nail(outline):
    free_edge = path("M0 0H236V290Q118 150 0 290Z", "#FFF8F4", opacity=0.85)
    half_moon = ellipse(NAIL_MIDDLE, 590, 66, 76, WHITE, opacity=0.5)
    return join(path(outline, linear("#FFDDE0", "#FFC2CB")), clipped(outline, free_edge, half_moon))


def nail_finish(outline):
    return varnish(outline, "M58 480C46 400 46 300 66 214", NAIL_EDGE)


def polish_layer(outline):
    """White, because the game tints it; it is also the mask that keeps designs on the nail."""
    return path(outline, WHITE)


def sample_nail(height, *design, shape="round", polish=None):
    """A finished nail around 0,0, shortened to the part that shows what is special about it."""
    outline = leaning(f"M-106 300 {SHAPES[shape]} C106 430 -106 430 -106 300 Z", 0)
    ground = path(outline, polish) if polish else bare_nail(outline)
    top = 90 if shape == "round" else 20
    scale = height / (404 - top)
    return at(0, 0, at(-NAIL_MIDDLE, -(400 + top) / 2, ground, clipped(outline, design),
                       line("M44 310Q38 260 52 210", WHITE, 14, opacity=0.7),
                       line(outline, NAIL_EDGE, 3 / scale)), scale=scale)

"""The outline of a claw in its eight cuts and three leans, and the layers that a claw is drawn in."""

import re

from kit import *
from pictures.pet.fur import TOE_FUR

# Tall enough for the claw's root to lie on the fur, both on the whole paw and in the close-ups.
CLAW_SIZE = (236, 500)
CLAW_MIDDLE = CLAW_SIZE[0] / 2
HORN = Material("#FFFFFF", "#FFF0F0", "#F5C9CF", "#A8667A")

# How far each set's tip leans towards the middle of the paw: outer claws most, a middle claw not at all.
LEANS = {"a": 30, "b": 17, "c": 0}

# The free end of each cut, from the left flank at y 330 to the right one. Only x y pairs, so they can lean.
CUTS = {
    "natural": "C-90 200 -56 90 -6 30 Q4 18 12 34 C50 110 88 210 92 330",
    "round": "C-92 250 -84 200 -80 160 C-72 40 72 40 80 160 C84 200 92 250 92 330",
    "square": "L-76 96 Q-75 70 -50 70 L50 70 Q75 70 76 96 L92 330",
    "hook": "C-104 160 -50 40 66 24 Q84 24 76 40 C30 130 88 220 92 330",
    "heart": "C-92 260 -72 230 -82 160 C-100 40 -20 26 0 96 C20 26 100 40 82 160 C72 230 92 260 92 330",
    "flame": "C-92 280 -56 256 -76 196 C-94 130 -20 110 -14 26 C40 60 74 110 56 170 C44 230 92 260 92 330",
    "crown": "L-86 70 Q-85 54 -74 66 L-40 116 L-7 40 Q0 28 7 40 L40 116 L74 66 Q85 54 86 70 L92 330",
    "fishtail": "C-92 260 -48 220 -44 180 C-84 150 -94 100 -86 44 C-50 50 -16 70 0 104 "
                "C16 70 50 50 86 44 C94 100 84 150 44 180 C48 220 92 260 92 330",
}
_ROOT = "L92 430 C92 470 50 482 0 482 C-50 482 -92 470 -92 430 Z"
_RUFF = ("M-110 462Q-110 440-100 424Q-90 440-76 446Q-72 432-60 424Q-52 446-36 452Q-28 438-14 432Q-8 450 4 454"
         "Q14 438 28 432Q30 446 40 450Q52 444 60 424Q72 432 76 446Q90 440 100 424Q110 440 110 462")


def leaning(d, lean):
    """Path data around x = 0, bent sideways towards the tip and moved onto the claw's canvas."""
    def moved(pair):
        x, y = float(pair[1]), float(pair[2])
        height = max(0, (400 - y) / 380)
        # Narrowing as it leans keeps the broad cuts on the canvas.
        return f"{CLAW_MIDDLE + x * (1 - lean * height / 300) + lean * height ** 2:.1f} {y}"
    return re.sub(r"(-?[\d.]+) (-?[\d.]+)", moved, d)


def claw_outline(cut="natural", lean=0):
    """`cut` is a name from CUTS, or path data like theirs."""
    return leaning(f"M-92 330 {CUTS.get(cut, cut)} {_ROOT}", lean)


def bare_claw(outline):
    quick = ellipse(CLAW_MIDDLE, 450, 70, 190, radial((0, PINK.base, 0.55), (1, PINK.light, 0)))
    return join(path(outline, linear(HORN.light, HORN.base, HORN.shade)), clipped(outline, quick))


def varnish(outline, streak, edge):
    """Lies over a nail's paint and makes any colour look wet: a shaded rim, highlights and the outline."""
    rim = blurred(9, at(-9, -2, line(outline, SHADOW, 26)), opacity=0.24)
    sheen = blurred(9, line(streak, WHITE, 44), opacity=0.25)
    bounce = group(cut_out(at(-15, 0, path(outline)), at(-9, 0, path(outline, WHITE))), opacity=0.4)
    return join(clipped(outline, rim, bounce, sheen,
                        line(streak, WHITE, 15, opacity=0.8, stroke_dasharray="0 30 400")),
                line(outline, edge, 6))


def ruff():
    """The fur that a claw grows out of. It has no lower edge, so it melts into the toe."""
    return at(CLAW_MIDDLE, 0, path(_RUFF + "Q90 498 0 498Q-90 498-110 462Z", TOE_FUR),
              line(_RUFF, CREAM.outline, 5))


def claw_finish(outline, lean=0):
    """The claw's top layer, which is see-through over the claw itself."""
    return join(varnish(outline, leaning("M-56 392 C-60 330 -50 270 -28 206", lean), HORN.outline), ruff())

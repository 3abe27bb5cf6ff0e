"""What the brushes leave on the canvas: four white dabs that the game tints, and the stamps."""

import random

from kit import *
from kit.motifs import motif
from pictures.draw.sheets import FOLDER, STAMPS

STAMP_MOTIFS = ("heart", "star", "flower", "butterfly", "kitten", "puppy", "bunny", "panda",
                "unicorn", "chick", "frog", "ladybird", "strawberry", "cherries", "cupcake", "ice_cream",
                "rainbow", "sunshine", "moon", "rocket", "crown", "gem", "bow", "balloon")


def soft_disc(radius, solid):
    """Dabs pile up along a line, so a faint rim is what keeps the line's edge smooth."""
    rim = solid + (1 - solid) * 0.55
    return circle(0, 0, radius, radial((0, WHITE, 1), (solid, WHITE, 1), (rim, WHITE, 0.2), (1, WHITE, 0)))


def chalk_dust(radius, grains=150):
    """Mostly gaps, so that the grain still shows where three dabs overlap."""
    chance = random.Random(4)
    return join(circle(*polar(radius * chance.random() ** 0.58, chance.uniform(0, 360)),
                       chance.uniform(0.6, 1.35), WHITE, opacity=chance.uniform(0.55, 1))
                for _ in range(grains))


def halo(radius):
    return circle(0, 0, radius, radial((0, WHITE, 1), (0.45, WHITE, 1), (0.75, WHITE, 0.45), (1, WHITE, 0)))


DABS = ((24, soft_disc(12, 0.74)), (36, chalk_dust(16)), (144, halo(72)), (60, soft_disc(30, 0.55)))

for index, (side, dab) in enumerate(DABS, 1):
    picture(f"{FOLDER}/brush/pen_brush_{index}.png", (side, side), dab, centred=True)

for index, name in enumerate(STAMP_MOTIFS, 1):
    frame(STAMPS, f"stamp_{index}.png", (168, 168), at(0, -2, sticker(motif(name, 142), edge=5)),
          centred=True)

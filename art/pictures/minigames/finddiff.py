"""Odd picture out: its tiles, the two markers, its chooser picture and its how-to-play page."""

from kit import *

from .common import (CHOOSER_SIZE, PAGE_SIZE, backdrop, badge, chooser_picture, how_to_page, pointing_hand,
                     reward)
from .oddones import SETS

FOLDER = "MiniGames/FindDifferences/"
# Four rows of these just fit under the target's tab.
TILE_SIZE = (128, 116)
TILE_COLOURS = (SKY, MINT, PINK, GOLD, LILAC, MINT, SKY, SKY)


def tile(set_index, member):
    material = TILE_COLOURS[set_index]
    paper = radial(WHITE, mix(material.light, WHITE, 0.3), radius=0.75)
    return join(rect(-62, -52, 124, 108, material.shade, 24, stroke=material.shade, stroke_width=3),
                rect(-62, -56, 124, 108, paper, 24, stroke=material.shade, stroke_width=3),
                at(0, -2, SETS[set_index][member], scale=0.98, outline=3))


def marker(good):
    material = LIME if good else CHERRY
    edge = dict(x=-67, y=-61, width=134, height=122, radius=28, fill="none")
    return join(rect(**edge, stroke=WHITE, stroke_width=15),
                rect(**edge, stroke=material.shade, stroke_width=8),
                at(62, -56, badge(good), scale=0.9),
                good and sparkles((-78, -62, 0.8), (-84, 40, 0.55), (80, 62, 0.7), colour=GOLD.shade))


def puzzle(set_index, crowd):
    """Two by two, with the odd one at the lower right."""
    return join(at(x, y, tile(set_index, 2 if (x, y) == (72, 66) else crowd))
                for x in (-72, 72) for y in (-66, 66))


for set_index in range(len(SETS)):
    for member in range(3):
        picture(f"{FOLDER}a{3 * set_index + member + 1}.png", TILE_SIZE, tile(set_index, member),
                centred=True)
picture(FOLDER + "select1.png", (200, 180), marker(good=False), centred=True)
picture(FOLDER + "select2.png", (200, 180), marker(good=True), centred=True)

_MAGNIFIER = join(tube("M50 50L84 84", PINK, 16), circle(0, 0, 70, WHITE), at(0, 0, SETS[1][2], scale=1.25),
                  circle(0, 0, 70, "none", stroke=GOLD.outline, stroke_width=17),
                  circle(0, 0, 70, "none", stroke=GOLD.base, stroke_width=10), shine("M-64-28Q-52-56-24-66"))
chooser_picture(1, backdrop(CHOOSER_SIZE, MINT),
                (at(x, y, SETS[1][0], scale=0.92) for x, y in ((-62, -64), (58, -70), (-68, 56))),
                at(34, 36, _MAGNIFIER, scale=0.9))
how_to_page(1, backdrop(PAGE_SIZE, MINT), at(0, -70, puzzle(1, 1), at(72, 66, marker(good=True)), scale=1.4),
            at(120, 84, pointing_hand(tapping=True), scale=1.2),
            at(-130, 210, star(), scale=0.9), at(-30, 210, reward("+2"), scale=1.3))

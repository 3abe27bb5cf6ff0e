"""Sorting: the sixteen things, the lane they queue in, the toy box, the chooser picture and how to play."""

from kit import *
from kit.motifs import motif

from .common import (CHOOSER_SIZE, PAGE_SIZE, arrow, backdrop, badge, chooser_picture, how_to_page,
                     pointing_hand)

FOLDER = "MiniGames/Sorting/"
# A thing's height is also the spacing of the queue: four of them reach just under the bar.
THING_SIZE = (136, 136)
# No two share an outline, since any four of them may meet.
THINGS = ("rocket", "boat", "balloon", "crown", "rainbow", "star", "butterfly", "bow", "gem", "cupcake",
          "ice_cream", "watermelon", "cherries", "carrot", "toadstool", "bear")


def thing(name):
    return sticker(motif(name, 112), edge=5)


def lane(length):
    """The chute that ends in a frame around 0,0, with an arrow to each side."""
    chevrons = (line(f"M-26 {-y}l26 16 26-16", WHITE, 8, opacity=0.7) for y in range(136, length - 20, 68))
    fade = linear((0, WHITE, 0), (0.12, WHITE), start=(0, -length), end=(0, 0), absolute=True)
    chute = [rect(-74, -length, 148, length, linear(PINK.light, "#FFEAF3", PINK.light, end=(1, 0))), chevrons,
             mirrored(rect(-82, -length, 12, length, PINK, stroke_width=3))]
    return join(masked(rect(-90, -length, 180, length, fade), chute), shadow(0, 84, 100, 14),
                mirrored(path(rounded([(-88, -28), (-126, 0), (-88, 28)], 8), LIME)),
                rect(-82, -80, 164, 160, GOLD, 36), rect(-70, -68, 140, 136, CREAM, 26, stroke=GOLD.outline,
                                                         stroke_width=3))


def shelves():
    """Under the four places for boxes, as seen from the frame. The upper two wait empty at first."""
    def shelf(left, right, y):
        return drop_shadow(rect(left, y, right - left, 16, GOLD, 8, stroke_width=3), dy=3, blur=2)

    post = rect(-292, -10, 14, 190, PINK, 7, stroke_width=3)
    return join(mirrored(post), mirrored(shelf(-304, -128, -20)), shelf(-308, 308, 172))


def toy_box():
    """Open at the top, with a blank label a little below its middle."""
    return join(shadow(0, 98, 108, 11), path("M-92-58L-72-92H72L92-58Z", SKY.outline, stroke=SKY.outline),
                path(rounded([(-96, -56), (96, -56), (88, 98), (-88, 98)], 16), SKY, stroke_width=5),
                rect(-104, -70, 208, 28, SKY, 12, stroke_width=5), shine("M-90-60H-30", 5),
                rect(-58, -30, 116, 106, CREAM, 24, stroke=SKY.outline),
                mirrored(at(-75, 22, path(STAR_SHAPE, WHITE), scale=0.2, opacity=0.85)))


def labelled_box(name):
    return join(toy_box(), at(0, 22, motif(name, 88)))


for kind, name in enumerate(THINGS, start=1):
    picture(f"{FOLDER}d{kind}.png", THING_SIZE, thing(name), centred=True)
picture(FOLDER + "kuang.png", (640, 1060), shelves(), lane(530), centred=True)
picture(FOLDER + "xiangzi.png", (216, 220), toy_box(), centred=True)

chooser_picture(3, backdrop(CHOOSER_SIZE, PINK), at(-58, 62, labelled_box("rocket"), scale=0.52),
                at(58, 62, labelled_box("boat"), scale=0.52), at(0, -62, thing("rocket"), scale=0.8),
                at(0, 0, mirrored(arrow([(-70, -92), (-108, -70), (-112, -22)], LIME)), scale=0.72))
how_to_page(3, backdrop(PAGE_SIZE, MINT), at(0, 10, lane(360)),
            (at(0, y, thing(name)) for y, name in ((-270, "rocket"), (-136, "boat"), (10, "rocket"))),
            at(-150, 196, labelled_box("rocket"), scale=0.8), at(150, 196, labelled_box("boat"), scale=0.8),
            arrow([(-56, 24), (-136, 40), (-156, 108)]), at(-76, 252, badge(True)),
            at(18, 50, pointing_hand(), scale=0.85))

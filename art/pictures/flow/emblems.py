"""What each level is about, as things to draw: used small on the map's shop signs and large on the cards.

All are drawn around 0,0.
"""

from collections import namedtuple

from kit import *
from pictures.handspa.hand import FINGERS, hand_back

Level = namedtuple("Level", "title material")
LEVELS = (Level("Hand Spa", MINT), Level("Nail Studio", PINK), Level("Hand Doctor", CHERRY),
          Level("Germ Lab", LILAC), Level("Kitten Spa", SKY), Level("Pretty Paws", ORANGE))

SHORT_NAIL = "M0-28C14-28 20-19 20-6V6C20 20 12 27 0 27C-12 27-20 20-20 6V-6C-20-19-14-28 0-28Z"
LONG_NAIL = "M0-60C14-56 23-30 22-6V6C22 21 12 28 0 28C-12 28-22 21-22 6V-6C-23-30-14-56 0-60Z"
BARE_NAIL = Material("#FFF3F0", "#FFD5D5", "#FFB9BE", "#D98578")


def nail(material=BARE_NAIL, shape=SHORT_NAIL, motif=None):
    return join(path(shape, material, stroke_width=3), shine("M-12-14V8", 4.5),
                motif and at(2, -6, motif, scale=0.3, outline=1.5))


def hand(nails=None, skin=SKIN, *worn):
    """Around the middle of its back: 440 wide, from -430 to the cut of the wrist at 380.

    `worn` is placed as on the hand spa's screen.
    """
    nails = nails or [nail()] * len(FINGERS)
    placed = (at(*finger.tip, at(0, 4, art), rotate=finger.lean) for finger, art in zip(FINGERS, nails))
    return at(-305, -600, hand_back(skin), placed, worn)


def mitten_hand(skin=SKIN, polish=None):
    """A plump hand, 100 across, that still reads on a sign or a button. With polish it shows its back."""
    fingers = (((-16, 20), (-39, 2)), ((-15, 0), (-20, -34)), ((-1, 0), (-1, -42)), ((13, 0), (18, -36)),
               ((23, 8), (35, -20)))
    shapes = [[path(capsule(root, tip, 10, 8.5)) for root, tip in fingers], ellipse(3, 16, 28, 27)]
    details = ([ellipse(*tip, 4.6, 5.6, polish, stroke_width=1.5) for _, tip in fingers] if polish else
               [blush(4, 18, 20, 18), line("M-12 8Q2 14-4 32M-2 4Q12 12 24 8", skin.shade, 2.5)])
    return join(group(shapes, fill=skin.outline, stroke=skin.outline, stroke_width=7),
                group(shapes, fill=skin.base),
                line("M-10-3L-11-16M7-3L8-17M20 3L25-11", skin.outline, 2.5), details)


def plaster(material=ORANGE):
    return join(rect(-58, -21, 116, 42, material, 21), rect(-20, -19, 40, 38, CREAM.base),
                mirrored(line("M-44-6v0M-32-8v0M-44 7v0M-32 8v0", material.outline, 4, opacity=0.5)),
                at(0, 0, heart(CHERRY), scale=0.28, outline=2))


def doctors_bag():
    return join(tube("M-20-26V-36Q-20-44-12-44H12Q20-44 20-36V-26", PEARL, 6, 3.5),
                rect(-52, -28, 104, 74, CHERRY, 16), circle(0, 9, 26, WHITE),
                line("M-13 9H13M0-4V22", MINT.shade, 11), shine("M-43 4V-10Q-43-19-33-19"))


def microscope(material=LILAC):
    """200 wide and 290 high."""
    barrel = [rect(-15, 46, 30, 34, GOLD, 7), rect(-17, -104, 34, 50, PEARL, 6),
              rect(-25, -116, 50, 20, material, 9),
              rect(-28, -66, 56, 122, SKY, 16), shine("M-15-50V30", 7), rect(-32, 34, 64, 20, material, 9)]
    return join(shadow(0, 142, 116, 14), tube("M10-50C100-50 108 70 40 112", material, 32),
                shine("M40-52Q70-42 82-10", 6), rect(-88, 62, 150, 18, PEARL, 9),
                ellipse(-42, 59, 30, 7, MINT, stroke_width=3), at(-20, -34, barrel, rotate=14),
                path("M-92 140Q-92 104-56 104H56Q92 104 92 140Z", material),
                shine("M-74 124Q-70 114-54 114H-20", 5),
                circle(70, 40, 22, GOLD), circle(70, 40, 8, PINK, stroke_width=3))


def magnifier(*seen):
    """A lens of radius 50 that shows `seen`, with its handle to the lower right."""
    return join(path(capsule((38, 38), (76, 76), 8, 11), PINK), circle(0, 0, 56, GOLD),
                circle(0, 0, 47, linear("#F2FCFF", "#BDE8FB"), stroke=GOLD.outline, stroke_width=2.5),
                clipped(circle(0, 0, 46), seen), shine("M-38-10Q-34-32-12-38", 3.5))


def duckling():
    return join(path("M-40-8Q-26 4-8-4H26Q40 8 34 22Q26 36-4 36C-34 36-44 14-40-8Z", GOLD),
                circle(14, -16, 22, GOLD),
                path("M32-18Q52-20 50-11Q44-4 31-7Z", ORANGE, stroke_width=3),
                at(19, -20, dot_eye(), scale=0.5),
                line("M-20 12Q-8 28 8 14", GOLD.outline, 3), blush(12, -7, 9, 6))


def kitten_in_tub(mood="smile"):
    """330 wide, from -190 to 130."""
    front_paw = [ellipse(0, 0, 21, 17, CREAM.outlined(ORANGE.outline)),
                 line("M-7 15V5M7 15V5", ORANGE.outline, 3)]
    return join(shadow(0, 126, 160, 14), ellipse(0, -8, 56, 56, ORANGE),
                at(0, -88, kitten_head(mood), scale=1.2, outline=4),
                at(8, -152, foam(), scale=0.6), mirrored(at(-94, -12, foam(), scale=0.95)),
                mirrored(path("M-96 96Q-116 112-112 126H-88Q-80 114-66 108Z", GOLD)),
                path("M-146 14C-144 90-110 112-60 112H60C110 112 144 90 146 14Z", SKY),
                shine("M-124 42Q-118 78-90 90", 7), rect(-160, 0, 320, 26, PEARL, 13),
                at(0, 68, path(HEART_SHAPE, WHITE), scale=0.5, opacity=0.9), mirrored(at(-38, 6, front_paw)))


def pretty_paw():
    """The kitten's paw with painted claws and a pearl bracelet, 150 by 190."""
    claw = "M-9 6Q-10-14 0-26Q10-14 9 6Z"
    claws = (at(x, y, path(claw, material, stroke_width=3), shine("M-3-12V-4", 2.5), rotate=lean)
             for x, y, lean, material in ((-53, -28, -42, LILAC), (-23, -58, -12, PINK), (23, -58, 12, SKY),
                                          (53, -28, 42, MINT)))
    pearls = (circle(x, 72 - x * x / 150, 7.5, PEARL, stroke_width=2) for x in (-35, 35, -22, 22, -8, 8))
    return join(claws, paw(), pearls, at(0, 76, bow(), scale=0.42, outline=2.2))


def comb(material=PINK):
    teeth = join(f"M{x} 0v26" for x in range(-44, 45, 15))
    return at(0, -4, tube(teeth, material, 4, 3), rect(-54, -20, 108, 26, material, 12), shine("M-42-11H4"),
              rotate=-24)


def sign(level):
    """The picture on a level's shop sign, 100 across."""
    return join((
        [at(-2, -2, mitten_hand(polish=BARE_NAIL), scale=0.92), at(6, 30, foam(), scale=0.6)],
        [at(-18, 12, bottle(), scale=0.82, rotate=-10), at(25, 16, ring(SKY), scale=0.62, rotate=12)],
        [at(0, 2, doctors_bag(), scale=0.85)],
        [at(0, -2, microscope(), scale=0.33, outline=2.5)],
        [at(0, 10, kitten_head(), scale=0.6, outline=3), at(4, -26, foam(), scale=0.36)],
        [at(0, -2, pretty_paw(), scale=0.54, outline=3)],
    )[level - 1])

"""The boy's hand from both sides. Its fingers run through where the game puts injuries and markers.

Everything is drawn as the palm shows it, thumb on the right. The back is its exact mirror image, because it
waits behind the palm and must not peep out.
"""

import math
from typing import NamedTuple

from kit import *

PALM_SIZE, BACK_SIZE = (620, 960), (660, 960)
BACK_SKIN = Material("#F6CBA2", "#E3AA7A", "#C98858", TAN.outline)
PALM_SKIN = Material("#FFE0C2", "#F3C39A", "#DB9F6E", TAN.outline)


class Finger(NamedTuple):
    tip: tuple
    root: tuple
    radius: int

    @property
    def heading(self):
        return math.degrees(math.atan2(self.tip[0] - self.root[0], self.root[1] - self.tip[1]))

    def along(self, share):
        """The point that lies a share of the way from the tip to the root."""
        return tuple(tip + (root - tip) * share for tip, root in zip(self.tip, self.root))

    def across(self, share, *art):
        """Art laid on the finger, upright towards its tip."""
        return at(*self.along(share), art, rotate=self.heading)

    def cap(self):
        left, right = (polar(self.radius, self.heading + side, *self.tip) for side in (-90, 90))
        return "L{:.1f} {:.1f}A{r} {r} 0 0 1 {:.1f} {:.1f}".format(*left, *right, r=self.radius)


LITTLE = Finger((108, 312), (178, 446), 29)
RING = Finger((218, 208), (238, 410), 31)
MIDDLE = Finger((308, 174), (309, 400), 32)
INDEX = Finger((426, 234), (384, 410), 31)
THUMB = Finger((514, 474), (440, 572), 35)
FINGERS = (LITTLE, RING, MIDDLE, INDEX)

OUTLINE_OF_HAND = (f"M204 980L214 742C206 700 162 664 158 580C156 530 162 490 146 452{LITTLE.cap()}"
                   f"L194 418Q206 434 206 412{RING.cap()}L269 398Q273 412 277 398{MIDDLE.cap()}"
                   f"L342 394Q347 412 354 396{INDEX.cap()}L417 416C410 450 408 486 411 510Q415 534 432 515"
                   f"{THUMB.cap()}L478 592C450 640 412 690 386 742L396 980Z")


def as_back(*art):
    """Carries art from the palm's picture to the same place on the back's."""
    return at(PALM_SIZE[0], 0, art, flip=True)


def sleeve():
    ribs = "".join(f"M{x} 752v30" for x in range(222, 390, 20))
    return join(rect(190, 776, 220, 200, GOLD, 24), rect(200, 738, 200, 52, SKY, 18),
                line(ribs, SKY.shade, 3, opacity=0.6), shine("M214 747H290"))


def bare_hand(skin):
    lights = [line(polygon([finger.along(0.02), finger.along(0.9)], closed=False), skin.light, 20)
              for finger in (*FINGERS, THUMB)]
    return join(modelled(OUTLINE_OF_HAND, skin, 9),
                clipped(OUTLINE_OF_HAND, blurred(7, lights, opacity=0.6),
                        glow(285, 560, 110, 140, skin.light, opacity=0.7)))


def palm():
    crease = line("M-15 0Q0 5 15 0", PALM_SKIN.shade, 3.5)
    lines = "M176 530Q260 540 338 486M398 536Q310 540 232 590M398 544Q322 590 314 700M250 722Q300 732 350 722"
    return join(bare_hand(PALM_SKIN),
                (blush(*finger.tip, 24, 26, opacity=0.45) for finger in (*FINGERS, THUMB)),
                (finger.across(share, crease) for finger in FINGERS for share in (0.24, 0.6, 0.96)),
                THUMB.across(0.42, crease), blush(380, 630, 50, 64, opacity=0.25),
                blush(212, 630, 42, 62, opacity=0.25), line(lines, PALM_SKIN.shade, 4, opacity=0.8), sleeve())


def back():
    nail = [path("M-18-8C-18-27 18-27 18-8V10C18 28-18 28-18 10Z",
                 Material("#FFF0EA", "#FFD2C8", "#F7B0A6", "#B9705A"),
                 stroke_width=3), shine("M-12-13Q0-23 12-13", 5), gloss(7, 2, 4, 9)]
    wrinkles = line("M-13-4Q0-10 13-4M-10 5Q0 1 10 5", BACK_SKIN.shade, 3.5)
    dimple = line("M-10 0Q0 8 10 0", BACK_SKIN.shade, 4)
    return as_back(bare_hand(BACK_SKIN), (finger.across(0, nail) for finger in (*FINGERS, THUMB)),
                   (finger.across(0.55, wrinkles) for finger in (*FINGERS, THUMB)),
                   (finger.across(1.2, dimple) for finger in FINGERS), sleeve())


picture("shouxin.png", PALM_SIZE, palm())
picture("shoubei.png", BACK_SIZE, back())

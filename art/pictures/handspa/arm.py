"""The hand on the spa table, before and after its cream, and what comes and goes on it: dirt, foam, drops."""

import random

from kit import *

from .hand import FINGERS, HAND_SHAPE, hand_back, hand_shadow

CREAMED_SKIN = Material("#FFFAF5", "#FFE5D6", "#F9B39E", SKIN.outline)
MUD = Material("#C39A6B", "#9C7048", "#7E5533", "#6A4426")
DIRT_SIZE = (140, 120)
# Where the game centres each smudge, and how the smudge sits in its picture so as to stay on the hand.
DIRT_SPOTS = (((320, 624), (0, 0), 1.1), ((205, 749), (14, -6), 0.85), ((416, 730), (-12, -4), 0.9))


def dewy_sheen():
    """Covers the whole hand, so that a rub shows wherever it goes."""
    streaks = (line(polygon([finger.joint, finger.knuckle], closed=False), WHITE, 12) for finger in FINGERS)
    twinkles = ((262, 612, 0.9), (352, 668, 1.15), (300, 742, 0.7), (414, 622, 0.7), (212, 716, 0.8),
                (376, 780, 0.85), (244, 822, 0.9), (330, 850, 0.6), (326, 586, 0.55), (168, 642, 0.55),
                (228, 432, 0.6), (320, 300, 0.6), (392, 440, 0.6), (460, 512, 0.5), (424, 700, 0.5))
    return [blush(310, 700, 230, 230, PINK.base, opacity=0.3),
            blurred(5, at(-9, -8, streaks), opacity=0.75), glow(280, 660, 95, 80, opacity=0.75),
            glow(262, 850, 42, 90, opacity=0.7), shine("M232 672Q234 640 250 630M210 800L208 850", 8),
            ([blush(x, y, 26 * size, 26 * size, PINK.base, opacity=0.6), sparkles((x, y, size))]
             for x, y, size in twinkles)]


def sleeve():
    """A frilly cuff along the bottom edge of the screen."""
    frill = [circle(x, 50 - ((x - 308) / 48) ** 2, 19) for x in range(182, 440, 28)]
    cuff = "M160 48Q308 72 456 48L466 130H150Z"
    dots = pattern(36, 36, circle(9, 9, 4, WHITE), circle(27, 27, 4, WHITE))
    return drop_shadow(group(frill, fill=WHITE, stroke=PEARL.outline, stroke_width=6),
                       group(frill, fill=SUDS),
                       path(cuff, PINK), path(cuff, dots, opacity=0.75), dy=-2, opacity=0.2)


def smudge(seed):
    chance = random.Random(seed)
    specks = [circle(*polar(chance.uniform(46, 54), angle + chance.uniform(-15, 15)), chance.uniform(2, 5))
              for angle in range(0, 360, 45)]
    lobes = [circle(*polar(chance.uniform(20, 30), angle + chance.uniform(-12, 12)), chance.uniform(9, 16))
             for angle in range(0, 360, 51)]
    mud = radial(MUD.light, MUD.base, MUD.shade, centre=(-12, -16), radius=62, absolute=True)
    return at(0, 0, blurred(4, path(blob(40, seed), MUD.base), opacity=0.3),
              group(circle(0, 0, 27), lobes, fill=mud, opacity=0.9),
              path(blob(13, seed + 9, x=6, y=5), MUD.outline, opacity=0.25),
              group(specks, fill=MUD.base), shine("M-20-8Q-17-17-8-19", 4, opacity=0.5), scale=(1.1, 0.9))


def dollop():
    cream = Material(WHITE, "#FFFAFC", "#FFD9EB", "#E58AB6")
    return join(shadow(2, 34, 64, 16),
                path("M-56 14C-60-16-26-22-6-30Q8-36 6-50C30-44 30-24 42-14"
                     "C68 4 60 40 2 40C-30 40-54 32-56 14Z", cream),
                line("M8-40C18-14 4 6-24 10M32-8Q34 16 8 24", cream.shade, 5),
                sparkles((-40, -30, 0.7), (50, -34, 0.5)))


picture("body_body_1.png", SCREEN, hand_shadow(0.16), hand_back())
picture("tool_hss_3.png", SCREEN, hand_back(CREAMED_SKIN, dewy_sheen()))
picture("body_body_4.png", (640, 100), sleeve())

for count, ((x, y), offset, size) in enumerate(DIRT_SPOTS, start=1):
    on_hand = clipped(HAND_SHAPE, at(x + offset[0], y + offset[1], smudge(count), scale=size))
    picture(f"tool_zdx_{count}.png", DIRT_SIZE, at(-x, -y, on_hand), centred=True)

picture("tool_ppy.png", (144, 112), at(0, -2, foam()), centred=True)
picture("tool_sd.png", (52, 68), drop_shadow(at(0, 0, drop(), scale=1.4), blur=2, dy=3), centred=True)
# The game turns the dollop a quarter turn clockwise.
picture("tool_hss_2.png", (140, 140), at(0, 0, dollop(), rotate=-90), centred=True)
# Never seen: only its alpha counts, as the shape that a rub erases.
picture("mouth1.png", (96, 96), circle(0, 0, 48, radial((0.75, WHITE, 1), (1, WHITE, 0))), centred=True)

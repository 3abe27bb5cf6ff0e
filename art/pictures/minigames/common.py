"""What every mini-game's art shares: its chooser picture, its how-to-play page and the signs used on it."""

import math

from kit import *

COMMON = "MiniGames/UICommon/"
CHOOSER_SIZE = (240, 240)
PAGE_SIZE = (500, 600)


def _window(size, radius, art, outline):
    width, height = size
    edge = dict(x=2 - width / 2, y=2 - height / 2, width=width - 4, height=height - 4, radius=radius)
    return join(clipped(rect(**edge), art), rect(**edge, fill="none", stroke=outline))


def backdrop(size, material):
    """A soft, dotted ground around 0,0, for a game without scenery of its own."""
    width, height = size
    area = (-width / 2, -height / 2, width, height)
    dots = pattern(48, 48, circle(12, 12, 4, WHITE), circle(36, 36, 4, WHITE))
    return join(rect(*area, linear(mix(material.light, WHITE, 0.4), mix(material.light, material.base, 0.5))),
                rect(*area, dots, opacity=0.5))


def chooser_picture(game, *art):
    """The chooser's picture of game 1 to 8. The art fills CHOOSER_SIZE around 0,0, cut to fit."""
    picture(f"{COMMON}game{game}.png", CHOOSER_SIZE, _window(CHOOSER_SIZE, 30, art, LILAC.outline),
            centred=True)


def how_to_page(game, *art):
    """The how-to-play picture of game 1 to 8. The art fills PAGE_SIZE around 0,0, cut to fit."""
    # It sits low on its canvas, to clear the ribbon of the panel that it is centred on.
    picture(f"{COMMON}remind{game}.png", (PAGE_SIZE[0], PAGE_SIZE[1] + 56),
            at(0, 28, _window(PAGE_SIZE, 26, art, CREAM.outline)), centred=True)


def pointing_hand(tapping=False):
    """A hand whose fingertip is at 0,0; it reaches 90 to the right and 150 down. Tapping adds ripples."""
    hand = ("M-13 10C-13-8 13-8 13 10V44C17 33 35 35 36 49C42 40 57 44 57 58C64 51 77 56 76 70V92"
            "C76 108 68 118 64 128H4C-4 116-26 104-40 78C-46 64-30 56-21 68L-13 78Z")
    ripples = [[circle(0, 4, radius, "none", stroke=PINK.shade, stroke_width=9, opacity=opacity),
                circle(0, 4, radius, "none", stroke=WHITE, stroke_width=4.5, opacity=opacity)]
               for radius, opacity in ((25, 1), (42, 0.6))]
    art = [path(hand, SKIN), line("M13 44V64M36 49V68M57 58V73", SKIN.outline, 3),
           rect(-7, 2, 14, 16, PINK, 7, stroke_width=2), shine("M-6 28V62", 3.5),
           rect(-4, 122, 76, 26, LILAC, 10), shine("M6 130H30", 3)]
    return join(tapping and ripples, drop_shadow(at(0, 0, art, rotate=-14)))


def badge(good):
    """A green tick for "do this" or a red cross for "not this", 64 across."""
    material = LIME if good else CHERRY
    return join(circle(0, 0, 32, WHITE), circle(0, 0, 27, material, stroke_width=3),
                at(0, 0, icon("tick" if good else "close", material), scale=0.66))


def arrow(points, material=PINK):
    """A fat arrow that curves through the points."""
    (before_x, before_y), (x, y) = points[-2:]
    heading = math.degrees(math.atan2(y - before_y, x - before_x))
    shaft = smooth(points, closed=False)

    def shape(colour, border):
        head = path("M-8-17L17 0-8 17Z", colour, stroke=colour, stroke_width=4 + border)
        return join(line(shaft, colour, 13 + border), at(x, y, head, rotate=heading))

    return join(shape(WHITE, 14), shape(material.outline, 7), shape(material.base, 0))


def reward(amount, material=GOLD):
    """What a deed is worth, such as "+2" or "-5", about 70 by 50."""
    return word(amount, 0, 18, 60, material)


def game_clock():
    """The alarm clock that stands for time, 76 across."""
    return join(mirrored(circle(-21, -24, 12, GOLD), line("M-17 26L-23 34", CHERRY.outline, 7)),
                circle(0, 2, 31, CHERRY), circle(0, 2, 22, CREAM, stroke=CHERRY.outline, stroke_width=2.5),
                line("M0-12V3L10 9", INK, 4.5), shine("M-25-6Q-22-18-11-23", 3))


def coin():
    """A gold coin, 64 across."""
    return join(circle(0, 0, 30, GOLD), circle(0, 0, 22, "none", stroke=GOLD.shade, stroke_width=3),
                at(0, 1, path(STAR_SHAPE, WHITE), scale=0.32, opacity=0.9), shine("M-24-6Q-21-19-9-24", 3))

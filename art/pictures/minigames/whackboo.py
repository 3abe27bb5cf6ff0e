"""Whack-a-mole: flower pots, the coins, clock and bomb that pop out of them, and how to play."""

from kit import *

from .common import (CHOOSER_SIZE, PAGE_SIZE, backdrop, badge, chooser_picture, game_clock, how_to_page,
                     pointing_hand, reward)

FOLDER = "MiniGames/WhackBoo/"
POT_SIZE = (192, 232)  # an item waits a quarter of the way up, behind the pot's front
ITEM_SIZE = (124, 124)
CLAY = Material("#FFC9A8", "#F79A6B", "#E0754A", "#A0482A")
IRON = Material("#8F88B0", "#5E5884", "#433E66", "#2B2745")


def pot_back():
    return join(ellipse(0, -24, 84, 20, CLAY), ellipse(0, -23, 70, 13, COCOA.outline),
                mirrored(at(-62, -36, leaf(), scale=0.5, rotate=-110)))


def pot_front():
    return join(path("M-74 10H74L60 84Q0 104-60 84Z", CLAY),
                path("M-84-24Q-60-6 0-6T84-24V8Q60 28 0 28T-84 8Z", CLAY), shine("M-70-4Q-54 4-34 6", 4),
                at(0, 60, flower(PEARL), scale=0.6), mirrored(circle(-42, 54, 5, WHITE, opacity=0.7)))


def cloud_cushion():
    """The pots stand against the sky, so each rests on a cloud, which also hides the item's lower edge."""
    return path("M-68 106C-96 106-96 74-72 76C-68 62-44 64-40 82C-32 74-18 78-14 88Q0 80 14 88"
                "C18 78 32 74 40 82C44 64 68 62 72 76C96 74 96 106 68 106"
                "Q48 116 28 108Q0 118-28 108Q-48 116-68 106Z", PEARL, stroke_width=3)


def smiling_coin():
    return join(circle(0, 0, 50, GOLD), circle(0, 0, 39, "none", stroke=GOLD.shade, stroke_width=4),
                at(0, 2, tiny_face(), scale=1.35), shine("M-41-12Q-36-32-16-40", 4))


def double_coin():
    return join(at(-16, -12, smiling_coin(), scale=0.82), at(14, 12, smiling_coin(), scale=0.86),
                sparkles((44, -42, 0.8), (-46, 42, 0.6)))


def armoured_coin():
    helmet = path("M-54-4Q-54-56 0-56T54-4Z", PEARL)
    return join(at(0, 8, smiling_coin()), helmet, rect(-58, -14, 116, 14, SKY, 7, stroke_width=3),
                rect(-7, -59, 14, 46, SKY, 6, stroke_width=3), shine("M-40-26Q-34-42-20-46", 4))


def bomb():
    return join(line("M20-40Q28-56 42-46", TAN.outline, 5),
                at(46, -46, star(ORANGE), scale=0.26, outline=2.5),
                at(16, -32, rect(-13, -9, 26, 18, STONE, 4), rotate=24),
                circle(-2, 12, 45, IRON), gloss(-22, -10, 10, 6, -40),
                at(-2, 16, mirrored(circle(-14, -2, 5.5, WHITE), line("M-25-15L-8-9", WHITE, 4)),
                   line("M-9 17Q0 9 9 17", WHITE, 4)))


def pot_with(item):
    return join(shadow(0, 90, 80, 10), pot_back(), at(0, -84, item), pot_front())


picture(FOLDER + "dong2.png", POT_SIZE, pot_back(), centred=True)
picture(FOLDER + "dong1.png", POT_SIZE, pot_front(), cloud_cushion(), centred=True)
CLOCK = at(0, 0, game_clock(), scale=1.5, outline=4)
BANG = [path(polygon(star_points(10, 58, 36)), ORANGE), path(polygon(star_points(8, 36, 20)), GOLD.light)]
for name, art in (("coins1", smiling_coin()), ("coinsx2", double_coin()), ("coins2", armoured_coin()),
                  ("time", CLOCK), ("bomb", bomb()), ("boom", BANG)):
    picture(f"{FOLDER}{name}.png", ITEM_SIZE, art, centred=True)

for value in range(10):
    picture(f"{FOLDER}h_{value}.png", (40, 56), at(0, 0, digit(value, PINK), scale=0.46), centred=True)
for name, character in (*zip("0123456789s", "0123456789s"), ("jia", "+"), ("jian", "-")):
    picture(f"{FOLDER}{name}.png", (40, 60), word(character, 0, 18, 54, SKY), centred=True)

chooser_picture(4, backdrop(CHOOSER_SIZE, LIME), at(-58, 56, pot_with(smiling_coin()), scale=0.64),
                at(60, 22, pot_with(double_coin()), scale=0.64))
how_to_page(4, backdrop(PAGE_SIZE, LIME),
            (at(x, -140, pot_with(item), scale=0.8)
             for x, item in ((-160, smiling_coin()), (0, double_coin()), (160, armoured_coin()))),
            at(-134, -178, pointing_hand(tapping=True), scale=0.75), at(0, -20, badge(True)),
            at(-130, 190, pot_with(CLOCK), scale=0.8), at(-44, 100, reward("+5", LIME)),
            at(-196, 240, badge(True)),
            at(96, 190, pot_with(bomb()), scale=0.8), at(186, 104, reward("-5", CHERRY)),
            at(162, 240, badge(False)))

"""What stands and moves on the map's road: the level badges, the mini-game spots and the car."""

from kit import *
from pictures.flow.emblems import LEVELS
from pictures.flow.prompt import padlock

MARKER_SIZE = (88, 104)
# Mostly empty below: the anchor is near the top, and the driver needs room above it.
CAR_SIZE = (160, 460)
# The game holds the car by this point of its picture, and that point follows the road.
CAR_ANCHOR = (0.718 * CAR_SIZE[0], (1 - 0.78) * CAR_SIZE[1])


def level_badge(level, material, locked):
    material = STONE if locked else material
    face = (at(0, -1, padlock(), scale=0.5, outline=2.5) if locked else word(str(level), 0, 15, 46, material))
    return at(0, -12, shadow(0, 33, 36, 9), circle(0, 4, 33, material.shade, stroke=material.outline),
              circle(0, 0, 33, WHITE, stroke=material.outline), circle(0, 0, 27, material, stroke="none"),
              gloss(0, -13, 19, 11), face, stroke_width=3)


def key_spot(reached):
    frill, face = (GOLD, LILAC) if reached else (PEARL, STONE)
    art = [path(scalloped(10, 25), frill, stroke_width=2.5), circle(0, 0, 22, face, stroke_width=2),
           at(0, 0, icon("key", face), scale=0.64)]
    return at(0, -16, shadow(0, 29, 28, 7), art)


def car(lean):
    """The girl's convertible heading right; `lean` tips its nose up (negative) or down."""
    wheel = [circle(0, 0, 17, INK), circle(0, 0, 10, PEARL, stroke_width=2), circle(0, 0, 4, GOLD.shade)]
    body = ("M-72 4C-78-22-66-38-44-38Q-34-38-30-28H18Q24-40 40-37"
            "C66-33 78-18 76 4Q76 14 64 14H-62Q-72 14-72 4Z")
    art = [shadow(0, 28, 88, 13), rect(-42, -58, 16, 34, CREAM, 8), ellipse(-8, -28, 20, 18, LILAC),
           at(-6, -68, girl_head(), scale=0.29, outline=2.4),
           path("M26-34L28-62Q42-56 50-32Z", SKY.pale(0.3), opacity=0.9), path(body, PINK),
           shine("M-64-14Q-62-29-46-30M36-29Q54-27 62-20"), at(-3, -8, path(HEART_SHAPE, WHITE), scale=0.24),
           ellipse(70, -10, 6, 8, GOLD, stroke_width=2.5), rect(62, 4, 20, 10, PEARL, 5, stroke_width=2.5),
           rect(-80, 4, 18, 10, PEARL, 5, stroke_width=2.5), at(-40, 13, wheel), at(40, 13, wheel)]
    # The car waits just short of the anchor, so that it leaves the badge that it has reached in view.
    return at(*CAR_ANCHOR, at(-38, -13, art, scale=0.66, outline=2.6), rotate=lean)


for index, level in enumerate(LEVELS):
    for offset, locked in ((1, False), (2, True)):
        picture(f"ui_gk_{2 * index + offset}.png", MARKER_SIZE,
                level_badge(index + 1, level.material, locked),
                centred=True)
picture("map_gkt_1.png", (80, 100), key_spot(reached=True), centred=True)
picture("map_gkt_2.png", (80, 100), key_spot(reached=False), centred=True)
picture("ui_car_1.png", CAR_SIZE, car(-18))
picture("ui_car_2.png", CAR_SIZE, car(18))

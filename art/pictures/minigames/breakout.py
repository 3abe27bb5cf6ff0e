"""Brick breaker: a wall of sweets under the night sky, the paddle, its gifts, and the shell's pictures."""

import random

from kit import *

from .common import CHOOSER_SIZE, PAGE_SIZE, arrow, chooser_picture, how_to_page, pointing_hand

FOLDER = "MiniGames/BreakOut/"
# Twelve bricks and two walls, which are shown twice as thick, just fill the screen's 640.
# A lower brick would leave the top row half under the game bar.
BRICK_SIZE = (48, 28)
WALL_SIZE = (640, 16)
PADDLE_SIZE = (200, 36)
BRICKS = ((PINK, at(0, 0, path(HEART_SHAPE, WHITE), scale=0.16)),
          (GOLD, at(0, 0, path(STAR_SHAPE, WHITE), scale=0.17)),
          (MINT, mirrored(circle(-6, 0, 3.5, WHITE))),
          (SKY, line("M-10 1q5-6 10 0t10 0", WHITE, 2.5)),
          (ORANGE, path("M0-6L7 0 0 6-7 0Z", WHITE)))


def brick(kind):
    material, mark = BRICKS[kind]
    return join(rect(-22.5, -12.5, 45, 25, material, 6, stroke_width=2.5), group(mark, opacity=0.85),
                shine("M-18-1V-4Q-18-8-13-8", 2))


def paddle():
    body = rect(-97, -15, 194, 30, radius=15)
    stripes = (path(f"M{x} 16l16-32h14l-16 32Z", WHITE, opacity=0.85) for x in range(-110, 100, 32))
    return join(rect(-97, -15, 194, 30, PINK, 15), clipped(body, stripes),
                rect(-97, -15, 194, 30, "none", 15, stroke=PINK.outline), shine("M-84-7H-40", 3))


def ball():
    """Its white rim picks it out against the sky and against bricks of its own colour."""
    return join(circle(0, 0, 15.5, WHITE), circle(0, 0, 12, GOLD, stroke_width=2.5),
                gloss(-4, -4, 4.5, 3, -35))


def gift(material, *content):
    return join(circle(0, 0, 31, WHITE), circle(0, 0, 27, material, stroke_width=3), content)


def rocket():
    return join(path("M-9 24Q0 60 9 24Z", ORANGE, stroke_width=2.5),
                mirrored(path("M-13 2L-27 22V32L-11 24Z", CHERRY, stroke_width=3)),
                path("M0-42C20-22 18 10 12 26H-12C-18 10-20-22 0-42Z", PEARL, stroke_width=3),
                path("M0-42Q9-33 12-22H-12Q-9-33 0-42Z", CHERRY, stroke_width=3),
                circle(0, -4, 8, SKY, stroke_width=3))


def night(size, stars):
    width, height = size
    dice = random.Random(8)
    twinkles = (at(dice.uniform(-0.5, 0.5) * width, dice.uniform(-0.5, 0.5) * height, sparkle(),
                   scale=dice.uniform(0.2, 0.5), opacity=dice.uniform(0.25, 0.6)) for _ in range(stars))
    return join(rect(-width / 2, -height / 2, width, height, linear("#43308A", "#7455C8", "#C08BE6")),
                twinkles)


def crescent():
    """A moon too pale to be taken for the ball."""
    return join((circle(0, 0, radius, WHITE, opacity=0.06) for radius in (84, 64)),
                path("M4-46A46 46 0 1 0 44 22C4 34-22-14 4-46Z", LILAC.light, opacity=0.6))


def castle():
    """A skyline with lit windows, standing on y = 0. It is kept dim, so that it never hides the ball."""
    stone, roof = "#7F5BCB", "#5C40A8"

    def tower(x, width, height):
        half, tip = width / 2, -height - 1.2 * width
        return join(rect(x - half, -height, width, height, stone),
                    path(rounded([(x - half - 9, 4 - height), (x, tip), (x + half + 9, 4 - height)], 5),
                         roof),
                    path(f"M{x} {tip + 10}v-26l20 7-20 7", roof, stroke=roof, stroke_width=3),
                    rect(x - 6, 20 - height, 12, 22, CREAM.base, 6, opacity=0.75))

    battlements = (rect(x, -132, 14, 16, stone, 2) for x in range(-127, 120, 24))
    return join(rect(-140, -120, 280, 120, stone), battlements, tower(0, 66, 230),
                mirrored(tower(-72, 44, 180), tower(-150, 50, 140)), rect(-24, -96, 48, 110, roof, 24))


def wall_of(rows):
    return join(at((column - (len(row) - 1) / 2) * 48, index * BRICK_SIZE[1], brick(int(kind)))
                for index, row in enumerate(rows) for column, kind in enumerate(row) if kind != ".")


EXTRA_BALL = gift(LIME, at(-8, 6, ball(), scale=0.8), at(9, -7, ball(), scale=0.8))
ROCKET_GIFT = gift(SKY, at(0, 0, rocket(), scale=0.52, rotate=35))

for kind in range(len(BRICKS)):
    picture(f"{FOLDER}zhuankuai{kind + 1}.png", BRICK_SIZE, brick(kind), centred=True)
picture(FOLDER + "hengtiao.png", PADDLE_SIZE, paddle(), centred=True)
picture(FOLDER + "qiu.png", (32, 32), ball(), centred=True)
# It is stretched to several times its length, so it only has stripes that run along it.
picture(FOLDER + "tiao.png", WALL_SIZE, rect(0, 0, *WALL_SIZE, LILAC.outline),
        rect(0, 1.5, 640, 13, linear(LILAC.shade, LILAC.light, LILAC.base, LILAC.shade)))
picture(FOLDER + "daoju1.png", (64, 64), ROCKET_GIFT, centred=True)
picture(FOLDER + "daoju2.png", (64, 92), rocket(), centred=True)
picture(FOLDER + "daoju3.png", (64, 64), EXTRA_BALL, centred=True)


def more_night():
    """The sky that only other window shapes show, above and beside the 2:3 one, with its own stars."""
    left, top, width, height = bleed(centred=True)
    dice = random.Random(9)
    places = ((dice.uniform(left, left + width), dice.uniform(top, -480)) for _ in range(40))
    beside = ((dice.choice((dice.uniform(left, -330), dice.uniform(330, left + width))), dice.uniform(-480, 400))
              for _ in range(8))
    twinkles = (at(x, y, sparkle(), scale=dice.uniform(0.2, 0.5), opacity=dice.uniform(0.25, 0.6))
                for x, y in (*places, *beside))
    return join(rect(left, top, width, height, linear("#43308A", "#7455C8", "#C08BE6", box=(-320, -480, *SCREEN))),
                twinkles, at(200, -620, crescent(), scale=0.6, opacity=0.5))


backdrop(FOLDER + "bj.png", more_night(), night(SCREEN, 90), at(-130, 30, crescent()),
         at(0, 480, castle()),
         group(mirrored(at(-210, 440, cloud(), scale=2)), at(0, 470, cloud(), scale=1.8), opacity=0.35),
         centred=True)

chooser_picture(8, night(CHOOSER_SIZE, 14), at(0, -98, wall_of(("01234", "1234.", "23.01", "3...2"))),
                line("M-16 76L22 22", WHITE, 6, opacity=0.5, stroke_dasharray="1 12"),
                at(28, 16, ball(), scale=1.3), at(-14, 92, paddle(), scale=0.75))
how_to_page(8, night(PAGE_SIZE, 36),
            at(0, -262, wall_of(("012340123", "123401234", "23401.340", "3401...01")), scale=1.1),
            line("M-130-60L-30 110L50-140", WHITE, 7, opacity=0.7, stroke_dasharray="1 16"),
            at(52, -146, ball(), scale=1.3), sparkles((54, -200, 1.2), (96, -172, 0.7)),
            at(-170, 10, EXTRA_BALL), at(160, -30, ROCKET_GIFT), at(-30, 140, paddle()),
            arrow([(-80, 210), (-130, 210), (-190, 210)], LIME),
            arrow([(70, 210), (120, 210), (180, 210)], LIME),
            at(-26, 184, pointing_hand(), scale=0.75))

"""Jumper: the bunny, the treats it bounces on, a sunset sky, the chooser picture and how to play."""

from kit import *
from kit.motifs import motif

from .common import CHOOSER_SIZE, PAGE_SIZE, arrow, chooser_picture, how_to_page

FOLDER = "MiniGames/Jump/"
ITEM_SIZE = (58, 58)  # ten fit across the screen
JUMPER_SIZE = (128, 140)  # also its reach: all of this box takes treats
TREATS = ("carrot", "strawberry", "cherries", "watermelon", "apple", "pineapple", "cupcake", "ice_cream",
          "lollipop", "doughnut", "sweet", "star", "heart", "gem", "clover", "crown")
SUNSET = "#FFC6DD"
DUSK = "#D5C2FF"
# From a crouch to full stretch: how much it is squashed, and how high its arms are.
POSES = ((0.8, 35), (0.9, 15), (1.0, -5), (1.0, -22), (0.96, -12))


def bunny(squash=1.0, arms=-12):
    """In dungarees, around 0,0; its feet stay at y = 68."""
    arm = at(-14, -35, ellipse(-17, 0, 19, 8.5, PEARL, stroke_width=3), rotate=-arms)
    art = [mirrored(arm, ellipse(-15, -9, 14, 8, PEARL, -12, stroke_width=3)),
           ellipse(0, -29, 23, 20, SKY, stroke_width=3), mirrored(circle(-9, -28, 3.2, GOLD.base)),
           at(0, -86, motif("bunny", 100))]
    return element("g", art, transform=f"translate(0 68) scale({2 - squash} {squash})")


def treat(name):
    return sticker(motif(name, 48), edge=3)


def sky_tile():
    """Pale stars and hearts. It repeats upwards every 512; only the left 640 is ever seen."""
    places = ((60, 60), (300, 110), (540, 50), (170, 250), (430, 290), (600, 230),
              (70, 420), (290, 440), (520, 450))
    marks = (at(x, y, path((STAR_SHAPE, SPARKLE_SHAPE, HEART_SHAPE)[index % 3], WHITE),
                scale=(0.34, 0.8, 0.28)[index % 3], rotate=index * 47 % 50 - 25, opacity=0.7)
             for index, (x, y) in enumerate(places))
    wisps = (at(x, y, rect(-80, 0, 160, 22, WHITE, 11), rect(-36, -16, 84, 30, WHITE, 15), opacity=0.3)
             for x, y in ((130, 150), (520, 170), (400, 380)))
    return join(rect(0, 0, 1024, 512, linear(SUNSET, DUSK, SUNSET)), wisps, marks)


def garden():
    """The ground that the jumper starts from, 640 wide along the line y = 0."""
    arcs = (circle(0, -60, 270 - 22 * index, "none", stroke=material.base, stroke_width=23)
            for index, material in enumerate(RAINBOW))
    picket = path(rounded([(0, -70), (0, -146), (14, -164), (28, -146), (28, -70)], 4), CREAM, stroke_width=3)
    fence = [rect(-320, -128, 640, 12, CREAM, stroke_width=3),
             [at(x, 0, picket) for x in range(-306, 320, 45)]]
    plants = (("toadstool", -250, -78, 96), ("tulip", -150, -58, 64), ("daisy", 150, -50, 58),
              ("tulip", 260, -70, 76))
    return join(group(arcs, opacity=0.5), fence, path("M-330 10V-84Q-160-112 0-90T330-92V10Z", LIME),
                (at(x, y, motif(name, size)) for name, x, y, size in plants))


def tilted_phone():
    return join(rect(-46, -78, 92, 156, LILAC, 18), rect(-36, -62, 72, 120, SUNSET, 8),
                at(0, 0, bunny(), scale=0.55))


def sunset(size):
    return rect(-size[0] / 2, -size[1] / 2, *size, linear(DUSK, SUNSET))


for number_, pose in enumerate(POSES, start=1):
    picture(f"{FOLDER}dh{number_}.png", JUMPER_SIZE, bunny(*pose), centred=True)
for number_, name in enumerate(TREATS, start=1):
    picture(f"{FOLDER}d{number_}.png", ITEM_SIZE, treat(name), centred=True)
CLOUDS = (at(0, 6, cloud(), scale=1.4),
          [at(-40, 10, cloud()), at(44, -6, cloud(), flip=True)],
          at(0, 0, cloud(), flip=True))
for number_, puffs in enumerate(CLOUDS, start=2):
    picture(f"{FOLDER}yun{number_}.png", (280, 140), puffs, centred=True)
picture(FOLDER + "bj1.png", (1024, 512), sky_tile())
picture(FOLDER + "bj3.png", SCREEN, at(320, 960, garden()))

chooser_picture(5, sunset(CHOOSER_SIZE), at(0, 136, garden(), scale=0.4),
                at(-26, -6, bunny(1, -22), scale=1.15, rotate=10),
                (at(x, y, treat(name))
                 for name, x, y in (("carrot", 74, -14), ("star", 78, -82), ("strawberry", -88, -84))))
how_to_page(5, sunset(PAGE_SIZE), at(0, 304, garden(), scale=0.8, opacity=0.6),
            (at(x, y, treat(name), scale=1.3) for name, x, y in
             (("carrot", -130, -30), ("strawberry", -60, -120), ("star", 170, -240),
              ("cupcake", -170, -230))),
            arrow([(-16, -140), (10, -200), (110, -236)], LIME),
            at(80, -90, bunny(1, -22), scale=1.2, rotate=12),
            at(-110, 170, tilted_phone(), rotate=-24), at(110, 170, tilted_phone(), rotate=24),
            mirrored(arrow([(-40, 66), (-110, 50), (-186, 76)])))

"""Bird flight: the bluebird, what it meets in the sky, the countryside, and the shell's pictures."""

from kit import *
from kit.motifs import motif

from .common import (CHOOSER_SIZE, PAGE_SIZE, arrow, badge, chooser_picture, game_clock, how_to_page,
                     pointing_hand, reward)

FOLDER = "MiniGames/BirdFly/"
STORM = Material("#A9A3C4", "#7A7399", "#5A5478", "#38334F")
WING_ANGLES = (38, 4, -34)


def bird(wing_angle=WING_ANGLES[0], dizzy=False):
    """Flying to the right; it fills 108 by 92."""
    tail = (at(-28, 6, path("M4-7C-8-12-24-8-24 0C-24 8-8 12 4 7Z", SKY, stroke_width=3), rotate=turn)
            for turn in (28, 0))
    crest = (at(6, -27, ellipse(0, -8, 5, 9, PINK, stroke_width=2.5), rotate=turn) for turn in (-48, -14, 20))
    wing = path("M8-2C0-16-24-16-34-6C-30 0-28 1-24 2C-22 8-16 10-12 9C-6 15 8 12 8-2Z", SKY, stroke_width=3)
    crossed_eye = line("M13-15l12 12m0-12l-12 12", INK, 3.5)
    return join(tail, crest, line("M-4 34v7m13-7v7", ORANGE.outline, 4),
                path("M34-6L51 2L34 11Z", ORANGE, stroke_width=3), circle(4, 3, 34, SKY),
                clipped(circle(4, 3, 32), ellipse(14, 30, 28, 19, CREAM.base)), gloss(-6, -19, 10, 5, -25),
                crossed_eye if dizzy else [ellipse(20, -8, 6.5, 8, INK), circle(18, -11, 2.8, WHITE)],
                blush(22, 8, 9, 6), at(-4, 8, wing, rotate=wing_angle))


def balloon(material, spiteful=False):
    """The good one smiles; the bad one frowns and has spikes, so that colour is not the only sign."""
    spikes = spiteful and path(polygon(star_points(11, 35, 26, y=-5)), material, stroke_width=3)
    frown = [mirrored(circle(-9, -6, 3.6, WHITE), line("M-16-16L-4-11", WHITE, 3)),
             line("M-7 9Q0 2 7 9", WHITE, 3)]
    return join(spikes, path("M-6 40L0 28L6 40Z", material, stroke_width=3),
                ellipse(0, -4, 27 if spiteful else 31, 31 if spiteful else 36, material),
                gloss(-13, -22, 5, 8, 30),
                frown if spiteful else at(0, 0, tiny_face(), scale=0.85))


def bolt():
    return path(rounded([(4, -20), (-12, 4), (-2, 4), (-6, 22), (12, -4), (2, -4), (10, -20)], 2), GOLD,
                stroke_width=3)


def storm_cloud():
    grumpy = [mirrored(circle(-13, -10, 4, WHITE), line("M-22-21L-7-16", WHITE, 3.5)),
              line("M-8 5Q0-2 8 5", WHITE, 3.5)]
    return join(at(-24, 24, bolt()), at(24, 24, bolt()),
                at(0, -2, path(CLOUD_SHAPE, STORM), scale=0.78, outline=4),
                grumpy)


def time_label(amount, material):
    return join(at(-36, 0, game_clock(), scale=0.62), at(26, 0, reward(amount, material), scale=0.9))


def tree(material):
    return join(rect(-6, -26, 12, 30, TAN.pale(), 3), path(scalloped(8, 30, y=-46), material.pale()),
                gloss(-11, -58, 8, 4, -30, opacity=0.6))


def cottage():
    return join(rect(-34, -46, 68, 50, CREAM),
                path(rounded([(-46, -42), (0, -84), (46, -42)], 6), CHERRY.pale()),
                rect(-22, -30, 18, 34, LILAC.pale(), 8), rect(6, -32, 18, 18, SKY.pale(), 4))


def windmill():
    sails = (at(0, -76, rect(-7, -52, 14, 44, PEARL, 3, stroke_width=3), rotate=turn)
             for turn in range(30, 390, 90))
    return join(path("M-24 4L-14-80Q0-98 14-80L24 4Z", PINK.pale()),
                rect(-8, -22, 16, 26, CREAM, 7, stroke_width=3),
                sails, circle(0, -76, 7, GOLD, stroke_width=3))


def hill(material, height, *on_top):
    """560 wide, standing on the line y = 0."""
    slope = f"M-276 6C-190-30-150-{height} 0-{height}C150-{height} 190-30 276 6Z"
    return join(path(slope, material.pale()), at(0, 14 - height, on_top),
                (at(x, y, flower(), scale=0.26)
                 for x, y in ((-90, -height * 0.5), (70, -height * 0.4), (130, -60))))


def meadow(width):
    """Grass and flowers along the line y = 0. It repeats every 512."""
    wave = "M-128-44" + "q32-20 64 0" * (width // 64 + 4) + "V10H-128Z"
    blooms = (at(x + 64, -30 - x // 128 % 2 * 14, motif(("tulip", "daisy")[x // 128 % 2], 46))
              for x in range(0, width, 128))
    return join(path(wave, linear(LIME.base, LIME.shade), stroke=LIME.outline, stroke_width=4), blooms)


def far_sun():
    """Pale, faceless and in a halo, so that no child takes it for something to catch."""
    return join((circle(0, 0, radius, CREAM.base, opacity=0.22) for radius in (120, 94, 70)),
                circle(0, 0, 50, GOLD.light))


def far_rainbow():
    return group((circle(0, 0, 250 - 16 * index, "none", stroke=material.base, stroke_width=16.5)
                  for index, material in enumerate(RAINBOW)), opacity=0.28)


def sky(size):
    width, height = size
    return rect(-width / 2, -height / 2, width, height, linear("#7FD0FA", SKY.light, "#FFF6E0"))


HILLS = (hill(LIME, 210, cottage(), at(74, 20, tree(PINK))),
         hill(MINT, 250, windmill()),
         hill(LIME, 160, at(-40, 4, tree(MINT)), at(34, 4, tree(ORANGE), scale=1.2)))

for pose, angle in enumerate(WING_ANGLES, start=1):
    picture(f"{FOLDER}n{pose}.png", (108, 92), bird(angle), centred=True)
picture(FOLDER + "n4.png", (108, 92), bird(-60, dizzy=True), centred=True)
picture(FOLDER + "xin.png", (84, 76), at(0, 2, motif("heart", 84)), centred=True)
picture(FOLDER + "qiqiu1.png", (76, 88), balloon(PEARL), centred=True)
picture(FOLDER + "qiqiu2.png", (76, 88), balloon(STORM, spiteful=True), centred=True)
picture(FOLDER + "xian1.png", (20, 64), line("M10-4C0 18 20 36 9 60", PEARL.outline, 3))
picture(FOLDER + "xian2.png", (20, 64), line("M10-4l-6 16 12 16-12 16 6 16", STORM.outline, 3))
picture(FOLDER + "wuyun.png", (140, 100), storm_cloud(), centred=True)
for flash in (1, 2):
    picture(f"{FOLDER}dian{flash}.png", (180, 180),
            (at(0, 0, at(0, -64, bolt()), rotate=turn + 30 * flash) for turn in range(0, 360, 60)),
            centred=True)
for name, amount, material in (("add3", "+3", LIME), ("add1", "+1", LIME), ("reduce3", "-3", CHERRY)):
    picture(f"{FOLDER}{name}.png", (140, 70), time_label(amount, material), centred=True)

for number_, puffs in enumerate((cloud(), [at(-30, -8, cloud(), scale=0.8), at(34, 12, cloud(), scale=0.7)],
                                 at(0, 0, cloud(), scale=0.7, flip=True)), start=1):
    picture(f"{FOLDER}yun{number_}.png", (220, 110), group(puffs, opacity=0.85), centred=True)
for number_, art in enumerate(HILLS, start=3):
    picture(f"{FOLDER}bj{number_}.png", (560, 380), at(280, 380, art))
picture(FOLDER + "qianjing.png", (512, 128), at(0, 128, meadow(512)))
# Other window shapes show more sky above, and more of the far hills beside: a wide one sees them roll on
# past the edges of a 2:3 window, where each side has a hill of its own.
backdrop(FOLDER + "beijing.png",
         rect(*bleed(centred=True), linear("#7FD0FA", SKY.light, "#FFF6E0", box=(-320, -480, *SCREEN))),
         at(150, -130, far_sun()), at(-60, 330, far_rainbow()),
         path("M-420 480V340Q-370 250-320 330Q-220 230-110 320Q0 210 130 320Q230 250 320 320Q370 240 420 330"
              "V480Z", mix(MINT.light, SKY.base, 0.25)),
         centred=True)

chooser_picture(6, sky(CHOOSER_SIZE), at(-60, -80, cloud(), scale=0.5), at(30, 150, HILLS[1], scale=0.4),
                at(-24, -8, bird(), scale=1.35, rotate=-10), at(78, -66, motif("heart", 60)),
                at(-120, 128, meadow(512), scale=0.6))
how_to_page(6, sky(PAGE_SIZE), at(-120, 330, HILLS[0], scale=0.55), at(-250, 304, meadow(512)),
            arrow([(-176, -16), (-144, -82), (-84, -130)], LIME), at(0, -170, bird(), scale=1.25, rotate=-14),
            at(-180, 40, pointing_hand(tapping=True), scale=0.85),
            at(170, -215, motif("heart", 84)), at(170, -145, time_label("+3", LIME)),
            at(40, 10, balloon(PEARL), scale=1.1), at(170, 10, time_label("+1", LIME)),
            at(30, 140, balloon(STORM, spiteful=True)), at(150, 130, storm_cloud()),
            at(86, 196, badge(False)))

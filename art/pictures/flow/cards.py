"""The cards that introduce the levels: a picture of the level above three of the things it is played with."""

from kit import *
from pictures.doctor.palm_tools import dropper, ice
from pictures.flow import emblems
from pictures.flow.emblems import LEVELS, LONG_NAIL, hand, nail
from pictures.handspa.tools import folded_towel, shower, soap
from pictures.microscope.tools import ointment
from pictures.ui.strips import lace_band

CARD_SIZE = (600, 780)
# The scene is drawn around the middle of this window in the card.
WINDOW = (-242, -270, 484, 540)


def rays(material):
    ray = path("M0 0L-58-440H58Z", WHITE, opacity=0.3)
    return join(rect(*WINDOW, radial(WHITE, material.light, material.pale(0.3).base, radius=0.75)),
                (at(0, 0, ray, rotate=degrees) for degrees in range(0, 360, 30)))


def tiles(material):
    tile = [rect(0, 0, 70, 70, material.pale(0.75).light), rect(3, 3, 64, 64, material.pale(0.55).base, 11),
            shine("M11 27V19Q11 11 19 11H27")]
    return join(rect(*WINDOW, pattern(70, 70, tile, x=35)), glow(0, 0, 290))


def bubbles(*places):
    return join(at(x, y, circle(0, 0, 20, SKY.light, stroke=SKY.base, stroke_width=1.5, opacity=0.7),
                   bubble(),
                   scale=scale) for x, y, scale in places)


def hand_spa():
    return [tiles(MINT), drop_shadow(at(0, 84, hand(), scale=0.74, outline=4), dx=6, dy=8, blur=6),
            at(64, 92, foam(), rotate=-16), at(-72, 150, foam(), rotate=24, scale=0.85),
            at(-150, 246, foam(), scale=1.6), at(150, 250, foam(), scale=1.6, flip=True),
            at(0, 268, foam(), scale=1.5),
            at(172, 178, emblems.duckling(), flip=True),
            bubbles((-176, -170, 1.5), (-130, -222, 0.8), (-196, -86, 0.7), (190, -206, 1.2), (200, 30, 1.3),
                    (168, 84, 0.6), (-186, 120, 1))]


def nail_studio():
    looks = ((CHERRY, heart(CREAM)), (LILAC, star()), (PINK, flower(PEARL)), (SKY, gem(PEARL)),
             (MINT, heart()))
    beads = (circle(305 + x, 822 - x * x / 520, 19, material, stroke_width=4)
             for x, material in zip((-118, 118, -86, 86, -52, 52, -17, 17), (PEARL, PEARL, LILAC, LILAC) * 2))
    rings = ([at(x, y, rect(-38, -9, 76, 18, GOLD, 9), at(0, -2, jewel, scale=0.62, outline=4), rotate=lean)]
             for x, y, lean, jewel in ((229, 440, -4, gem()), (387, 452, 11, heart(CHERRY))))
    art = hand([nail(material, LONG_NAIL, motif) for material, motif in looks], SKIN, rings, beads,
               at(305, 830, bow(), scale=1.1), at(312, 660, butterfly(), scale=1.1, rotate=-10))
    return [rays(PINK), drop_shadow(at(0, 86, art, scale=0.72, outline=4), dx=6, dy=8, blur=6),
            at(-176, 206, bottle(LILAC), scale=1.15, outline=4),
            at(178, 206, bottle(CHERRY), scale=1.15, outline=4),
            sparkles((-170, -170, 1.4), (-196, -110, 0.7), (180, -200, 1.1), (196, 40, 1), colour=GOLD.base)]


def hand_doctor():
    bandage = [rect(170, 770, 272, 96, PEARL, 22), line("M178 800L434 824M178 846L434 790", PEARL.shade, 5)]
    sore = hand(None, TAN, bandage, at(318, 650, emblems.plaster(SKY), scale=1.7, rotate=-24, outline=6))
    close_up = [drop_shadow(circle(0, 0, 128, MINT)), circle(0, 0, 117, CREAM, stroke=MINT.outline),
                clipped(circle(0, 0, 115), at(2, 26, sore, scale=0.3, outline=3))]
    return [rays(SKY), at(-96, -84, boy("happy"), scale=0.92, outline=4),
            at(104, 124, close_up),
            at(-160, 206, emblems.doctors_bag(), scale=1.15, rotate=-6, outline=4),
            at(120, -196, heart(CHERRY), scale=0.62, rotate=14, outline=3),
            at(186, -146, heart(), scale=0.36, rotate=24, outline=3)]


def germ_lab():
    crowd = [at(-9, 6, germ(), scale=0.42, rotate=-8, outline=1.9),
             at(26, -20, germ(PINK, GOLD), scale=0.2, rotate=20, outline=1.3)]
    return [rays(LILAC), rect(-250, 214, 500, 70, MINT.pale(0.2)), shine("M-242 226H242", 5),
            at(-98, 74, emblems.microscope(), scale=1.16, outline=4),
            at(62, -132, emblems.magnifier(crowd), scale=2, outline=4),
            shadow(140, 240, 56, 9), at(140, 186, germ(ORANGE, SKY), scale=0.82, rotate=6, outline=4),
            at(-170, -196, germ(SKY, PINK), scale=0.55, rotate=-16, outline=3)]


def kitten_spa():
    return [tiles(SKY), rect(-250, 196, 500, 90, LILAC.pale(0.4)),
            at(0, 62, emblems.kitten_in_tub("normal"), scale=1.36, outline=4),
            at(176, 16, emblems.duckling(), flip=True, scale=0.8),
            bubbles((-176, -110, 1.5), (-150, -200, 0.9), (-206, -44, 0.7), (176, -196, 1.4),
                    (196, -110, 0.8),
                    (96, -232, 0.7))]


def pretty_paws():
    cushion = [shadow(0, 46, 170, 14),
               path("M-150-26Q0-60 150-26Q170 4 150 34Q0 60-150 34Q-170 4-150-26Z", LILAC),
               line("M-148 8Q0 38 148 8", GOLD.base, 5, stroke_dasharray="0 12")]
    return [rays(GOLD), at(-64, 206, cushion),
            at(-92, 96, kitten(), at(12, -166, tiara(), scale=0.62, rotate=9, outline=2.6), scale=1.36,
               outline=4),
            at(116, -122, sticker(at(0, 0, emblems.pretty_paw(), scale=1.3, outline=4)), rotate=12),
            at(176, 204, bottle(), outline=4),
            sparkles((-176, -204, 1.3), (-24, -216, 0.8), (200, 70, 1), colour=PINK.base)]


SHOWER = at(-20, -16, shower(), scale=0.6, rotate=20)
# Each level's scene and three of its tools.
CARDS = (
    (hand_spa, (at(0, 0, soap(), scale=0.9), SHOWER, at(0, 0, folded_towel(), scale=0.8))),
    (nail_studio, (at(0, 14, bottle()), at(0, 4, ring(), scale=1.15), butterfly())),
    (hand_doctor, (at(0, -54, ice(), scale=0.8), at(0, 0, emblems.plaster(), rotate=-30),
                   at(0, 0, at(0, -58, dropper(), scale=0.74), rotate=30))),
    (germ_lab, (at(-8, -8, emblems.magnifier(), scale=0.72), at(0, 0, germ(), scale=0.8),
                at(0, 0, at(0, -60, ointment(), scale=0.58), rotate=30))),
    (kitten_spa, (at(0, 0, soap(), scale=0.9), SHOWER, emblems.comb())),
    (pretty_paws, (at(0, 14, bottle(SKY)), at(0, 0, bow(), scale=1.25), at(0, 0, gem(LILAC), scale=1.15))),
)


def card(scene, tools, material):
    window = rect(*WINDOW, radius=26)
    framed = [clipped(window, scene()), rect(*WINDOW, "none", 26, stroke=material.outline)]
    dishes = (at(x, 274, dish(53), at(0, 0, tool, scale=0.7, outline=3))
              for x, tool in zip((-140, 0, 140), tools))
    return join(at(0, 0, panel(560, 730, material)), at(0, -58, framed), dishes)


def sky():
    paper = pattern(128, 128, at(32, 32, path(STAR_SHAPE, WHITE), scale=0.2),
                    at(96, 96, path(HEART_SHAPE, WHITE), scale=0.2),
                    circle(96, 32, 3, WHITE), circle(32, 96, 3, WHITE))
    clouds = (at(x, y, path(CLOUD_SHAPE, WHITE), scale=1.75)
              for x, y in ((60, 930), (590, 925), (230, 950), (420, 955)))
    return join(rect(*bleed(), linear("#FFDDEE", "#E6D2FF", "#BFE6FF", box=(0, 0, *SCREEN))),
                rect(*bleed(), paper, opacity=0.7),
                clouds)


backdrop("ui_tsjm_bg.jpg", sky())
picture("ui_tsjm_top.png", (640, 140), lace_band(140, LILAC))
for index, (level, (scene, tools)) in enumerate(zip(LEVELS, CARDS)):
    picture(f"ui_tsjm_{2 * index + 1}.png", (400, 100), headline(level.title, 0, 16, 55, level.material),
            centred=True)
    picture(f"ui_tsjm_{2 * index + 2}.png", CARD_SIZE, card(scene, tools, level.material), centred=True)

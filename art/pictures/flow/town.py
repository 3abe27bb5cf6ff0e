"""The map's background: a little town whose road winds uphill through the points of the car's route."""

import random

from kit import *
from pictures.flow.emblems import duckling
from pictures.flow.shops import SHOPS

# The bends of the road, in picture pixels. The straights between them carry the game's level, mini-game and
# car points, so these move only together with those tables.
ROAD = ((284, 994), (378, 930), (532, 872), (376, 808), (274, 752), (208, 722), (288, 680), (394, 626),
        (470, 594),
        (376, 553), (262, 492), (170, 434), (264, 386), (366, 330), (436, 304), (322, 250))
ROAD_WIDTH = 56
# Each shop's doorstep, inside the game's tap area for it, and the footpath that leads there.
DOORSTEPS = ((122, 904), (546, 774), (150, 660), (446, 500), (143, 356), (510, 252))
FOOTPATHS = ("M122 904Q126 940 190 938T340 940", "M546 774Q544 806 500 804T420 812",
             "M150 660Q150 690 220 700",
             "M434 500Q434 530 396 548", "M143 356Q146 388 220 396", "M510 252Q510 290 440 298")
# x, y of the foot, size, crown.
TREES = ((28, 232, 0.7, LIME), (262, 206, 0.62, PINK), (352, 190, 0.55, MINT), (612, 342, 0.85, LIME),
         (556, 372, 0.7, PINK), (596, 456, 0.9, MINT), (26, 380, 0.7, MINT), (28, 720, 0.8, PINK),
         (412, 742, 0.78, LIME), (618, 862, 0.62, LIME), (290, 594, 0.62, ORANGE))
BUSHES = ((214, 906), (22, 912), (462, 690), (490, 372), (326, 440), (26, 640), (250, 336))
FLOWERS = ((74, 944), (36, 780), (232, 950), (450, 944), (486, 934), (352, 722), (338, 862), (330, 602),
           (372, 420),
           (410, 378), (520, 318), (626, 282), (86, 386), (96, 700), (204, 790), (566, 822), (556, 486),
           (268, 292))
GRASS = Material("#C9F29B", "#A5E57C", "#86D46A", "#5FB65A")
SAND = "#FFEFC4"
LEFT, TOP, WIDTH, HEIGHT = bleed()
# What only other window shapes show: more sky above the rainbow, and more meadow at the sides.
HIGH_CLOUDS = ((90, -90, 0.55), (470, -170, 0.7), (250, -300, 0.45), (600, -380, 0.5), (40, -450, 0.6),
               (360, -480, 0.4))
SIDE_BUSHES = ((-30, 300), (668, 560), (-28, 820), (670, 940), (-26, 520))
SIDE_FLOWERS = ((-20, 250), (-14, 470), (-24, 700), (-12, 930), (656, 240), (662, 420), (654, 700), (664, 830))


def tree(crown=LIME):
    """Standing on 0,0; 80 wide and 100 high."""
    lumps = [circle(*lump)
             for lump in ((-20, -48, 21), (20, -48, 21), (0, -44, 20), (-11, -72, 21), (13, -70, 20))]
    fill = radial(crown.light, crown.base, crown.shade, centre=(-12, -82), radius=68, absolute=True)
    return join(shadow(2, 0, 34, 8), path("M-8 0Q-4-16-6-36H6Q4-16 8 0Q0 4-8 0Z", TAN),
                group(lumps, stroke=crown.pale(0.15).outline, stroke_width=7), group(lumps, fill=fill),
                shine("M-24-74Q-21-85-10-86"),
                line("M-20-46v0M4-58v0M22-44v0M18-74v0", CHERRY.base if crown == LIME else WHITE, 7))


def bush():
    return join(shadow(0, 0, 30, 6),
                path("M-22 0C-34-2-30-20-17-18C-16-34 10-36 13-20C30-24 34-2 22 0Z",
                     LIME.outlined(GRASS.outline)),
                line("M-14-9v0M0-19v0M12-9v0", WHITE, 5))


def sky():
    rainbow = (circle(250, 200, 150 - 11 * band, "none", stroke=material.pale(0.25).base, stroke_width=11.5)
               for band, material in enumerate(RAINBOW))
    return join(rect(LEFT, TOP, WIDTH, 220 - TOP, linear("#7FD0FA", "#EAFBFF", box=(0, 0, 640, 220))),
                (at(x, y, cloud(), scale=size) for x, y, size in HIGH_CLOUDS), rainbow, glow(584, 48, 84),
                at(584, 48, sun(), scale=0.76), at(122, 136, cloud(), scale=0.7),
                at(372, 126, cloud(), scale=0.62),
                at(438, 44, cloud(), scale=0.5), at(176, 36, cloud(), scale=0.36),
                path("M-50 170H-10Q50 116 150 156T340 152T520 136T650 130H690V260H-50Z", "#A8E8C4",
                     stroke="#74C9A0"))


def meadow():
    chance = random.Random(3)
    places = [(chance.uniform(0, 640), chance.uniform(210, 960)) for _ in range(110)]
    beside = random.Random(4)
    places += [(beside.choice((beside.uniform(-38, -16), beside.uniform(646, 676))), beside.uniform(210, 960))
               for _ in range(16)]
    tufts = join(f"M{x:.0f} {y:.0f}l-3-6m7 6v-8m4 8l3-6" for x, y in places)
    patches = (ellipse(x, y, 80, 26, GRASS.light, opacity=0.45) for x, y in places[:16])
    # The shade is laid out over the part that a 2:3 window shows, as it was before the sides were added.
    shade = linear(GRASS.light, GRASS.base, GRASS.shade, box=(-10, 169.55, 660, 800.45))
    return join(path("M-50 196H-10Q120 150 290 184T650 172H690V970H-50Z", shade, stroke=GRASS.outline),
                blurred(8, patches), line(tufts, GRASS.outline, 2, opacity=0.45))


def road():
    d = rounded(ROAD, 34, closed=False)
    end_x, end_y = ROAD[-1]

    def band(colour, extra):
        return [line(d, colour, ROAD_WIDTH + extra),
                ellipse(end_x, end_y, 52 + extra / 2, 36 + extra / 2, colour)]

    return join([line(footpath, "#DDB878", 25) for footpath in FOOTPATHS],
                [line(footpath, SAND, 20) for footpath in FOOTPATHS],
                line(join(FOOTPATHS), "#F2D59C", 9, stroke_dasharray="3 17"),
                at(0, 5, band(GRASS.outline, 18), opacity=0.6), band("#C9A0D8", 17), band("#FFF6FA", 12),
                band("#B79BE0", 2), band("#CDB6F2", -3), line(d, WHITE, 4, stroke_dasharray="13 15"))


def pond():
    shore = smooth([(-52, 0), (-30, -26), (16, -28), (54, -12), (52, 18), (4, 28), (-34, 22)])
    return join(line(shore, SAND, 14), path(shore, SKY, stroke=SKY.shade),
                shine("M-34 8h14M22 16h16M26-14h12", 3),
                at(-2, -10, duckling(), scale=0.46, flip=True, outline=2))


def fountain():
    return join(shadow(0, 14, 54, 12), path("M-42-6V6C-42 26 42 26 42 6V-6Z", PEARL),
                ellipse(0, -6, 42, 15, PEARL),
                ellipse(0, -6, 34, 10, SKY, stroke_width=2), rect(-5, -34, 10, 30, PEARL, 4, stroke_width=2),
                path("M-18-36Q0-16 18-36Z", PEARL, stroke_width=2),
                mirrored(tube("M0-38C-4-66-28-56-28-12", SKY.pale(0.4), 3.5, 1.5)))


def town():
    standing = [*((y, at(x, y, shop())) for (x, y), shop in zip(DOORSTEPS, SHOPS)),
                *((y, at(x, y, tree(crown), scale=size, outline=2.5)) for x, y, size, crown in TREES),
                *((y, at(x, y, bush())) for x, y in BUSHES)]
    flowers = (at(x, y, flower((PEARL, PINK, GOLD)[index % 3], ORANGE), scale=0.27, outline=1.3)
               for index, (x, y) in enumerate(FLOWERS))
    side_flowers = (at(x, y, flower((PEARL, PINK, GOLD)[index % 3], ORANGE), scale=0.27, outline=1.3)
                    for index, (x, y) in enumerate(SIDE_FLOWERS))
    side_bushes = (at(x, y, bush(), scale=0.8, outline=2.5) for x, y in SIDE_BUSHES)
    return group(sky(), meadow(), road(), flowers, side_flowers, at(574, 536, pond()), at(266, 868, fountain()),
                 side_bushes, (art for _, art in sorted(standing)), stroke_width=3)


backdrop("ui_bgt_1.jpg", town())
# This grove stands in front of the road, at the left edge and 404 from the top; the car passes behind it.
picture("ui_fz.png", (190, 140), at(26, 96, tree(), scale=0.9, outline=2.5),
        at(138, 106, tree(PINK), scale=0.8, outline=2.5), at(80, 122, tree(MINT), outline=2.5),
        at(32, 128, bush(), outline=3))

"""The doctor's room of levels 3 and 4: its wall, the desk and the tray that the tools lie on."""

from kit import *

WALL = SKY.pale(0.62)
WAINSCOT = MINT.pale(0.3)
LEFT, TOP, WIDTH, HEIGHT = bleed()


def wall():
    plus = line("M-7 0H7M0-7V7", WHITE, 5)
    paper = pattern(96, 96, at(24, 24, plus), at(72, 72, path(HEART_SHAPE, WHITE), scale=0.2))
    panels = (rect(x, 622, 104, 170, WAINSCOT.light, 14, stroke=WAINSCOT.shade, stroke_width=3, opacity=0.7)
              for x in range(-116, 720, 128))
    return join(rect(LEFT, TOP, WIDTH, HEIGHT, linear(WALL.base, WALL.light, box=(0, 0, *SCREEN))),
                rect(LEFT, TOP, WIDTH, 600 - TOP, paper, opacity=0.6),
                rect(LEFT, 590, WIDTH, 370, linear(WAINSCOT.base, WAINSCOT.light)), panels,
                rect(LEFT - 10, 578, WIDTH + 20, 22, PEARL.pale(), 6, stroke_width=3),
                rect(LEFT, 830, WIDTH, 130, linear(LILAC.pale(0.45).base, LILAC.light)),
                rect(LEFT - 10, 818, WIDTH + 20, 20, PEARL.pale(), 6, stroke_width=3))


def window():
    view = rect(-92, -78, 184, 156, linear(SKY.base, SKY.light), 14)
    drape = PINK.pale(0.3)
    curtain = [path("M-116-98H-48Q-52-30-94 14Q-78 56-82 98H-116Z", drape, stroke_width=3),
               line("M-74-88Q-78-34-102 8M-102 30V88", drape.shade, 3, opacity=0.6),
               rect(-120, 8, 32, 13, GOLD.pale(0.2), 6, stroke_width=3)]
    outside = [at(34, -30, sun(), scale=0.62), at(-30, 4, cloud(), scale=0.55),
               ellipse(-50, 90, 90, 44, LIME.pale(0.3), stroke="none"),
               ellipse(60, 96, 90, 44, LIME.pale(0.1), stroke="none")]
    return join(rect(-104, -90, 208, 180, PEARL.pale(), 22, stroke_width=3), view, clipped(view, outside),
                rect(-118, 84, 236, 16, PEARL.pale(), 8, stroke_width=3), mirrored(curtain),
                rect(-128, -106, 256, 13, GOLD.pale(0.2), 6, stroke_width=3))


def jar(material, emblem):
    return join(rect(-24, -58, 48, 58, material.pale(0.25), 12, stroke_width=3),
                rect(-19, -72, 38, 16, PEARL.pale(), 5, stroke_width=3), circle(0, -28, 15, WHITE),
                at(0, -28, path(emblem, material.base), scale=0.22), shine("M-17-46V-20", 3))


def shelf():
    jars = ((-70, PINK, HEART_SHAPE), (-10, GOLD, STAR_SHAPE))
    return join(shadow(0, 24, 120, 10), (at(x, 0, jar(material, emblem)) for x, material, emblem in jars),
                at(58, -40, leaf(LIME.pale(0.2)), rotate=-10, scale=0.8),
                at(58, -40, leaf(LIME.pale(0.2)), rotate=10, scale=0.7, flip=True),
                path("M34-40H82L75 0H41Z", LILAC.pale(0.25), stroke_width=3),
                rect(-116, 0, 232, 15, PEARL.pale(), 7, stroke_width=3))


def bunting():
    def height(x):
        return 62 + 34 * (1 - ((x % 320 - 160) / 160) ** 2)

    flags = (at(x, height(x), path(rounded([(-21, 0), (21, 0), (0, 46)], 5), CANDY[index % 8].pale(0.3),
                                   stroke_width=3), rotate=(160 - x % 320) / 7)
             for index, x in enumerate(range(-96, 768, 64), start=-2))
    return join(line("M-320 62Q-160 130 0 62Q160 130 320 62Q480 130 640 62Q800 130 960 62", WALL.outline, 3),
                flags)


def clock():
    """Round, on a nail, 108 across; it always says ten o'clock."""
    rim = SKY.pale(0.3)
    ticks = (circle(*polar(37, angle), 4 if angle % 90 == 0 else 2.5, rim.outline, stroke="none")
             for angle in range(0, 360, 30))
    return join(rect(-5, -63, 10, 10, PEARL.pale(), 3, stroke_width=2.5),
                circle(0, 0, 54, rim), circle(0, 0, 44, WHITE, stroke=rim.shade, stroke_width=3), ticks,
                at(0, -26, path(HEART_SHAPE, PINK.pale(0.2).base), scale=0.16),
                line("M0 0L-20-12", LILAC.outline, 6, stroke_linecap="round"),
                line("M0 0L0-32", LILAC.outline, 4, stroke_linecap="round"),
                circle(0, 0, 6, GOLD.pale(0.2), stroke_width=2.5), shine("M-38-18Q-30-38-12-44", 4))


def poster():
    """A framed heart wearing a plaster, 150 by 118, hung from a nail above it: the room's own picture."""
    sky = linear(SKY.pale(0.55).light, WHITE)
    plaster = [rect(-30, -10, 60, 20, CREAM, 9, stroke_width=2.5),
               rect(-9, -10, 18, 20, PEARL.pale(), 3, stroke="none"),
               (circle(x, y, 1.6, CREAM.outline, stroke="none", opacity=0.6)
                for x in (-22, -16, 16, 22) for y in (-4, 4))]
    return join(line("M-44-50L0-74L44-50", PEARL.outline, 3), circle(0, -74, 4, PEARL.pale(), stroke_width=2.5),
                rect(-75, -59, 150, 118, GOLD.pale(0.25), 14),
                rect(-60, -44, 120, 88, sky, 8, stroke=GOLD.pale(0.25).shade, stroke_width=3),
                at(0, 2, heart(PINK.pale(0.15)), at(0, 6, tiny_face(), scale=0.8), scale=0.72, outline=3),
                at(-20, -16, plaster, scale=0.7, rotate=35),
                sparkles((-44, -28, 0.3), (44, 26, 0.35)))


def desk():
    """Its ends are finished, because a wide screen shows them. Its top is bare wood: the patients' displays
    and the microscope show it, and nothing on it may look as if it could be picked."""
    wood = Material("#FFF1D6", "#FFE0B0", "#F5C182", "#C48E52")
    grain = "M40 34H210M300 26H420M470 52H600M90 78H300M380 92H540M30 122H150M230 134H450"
    return join(rect(8, 150, 624, 80, PINK.pale(0.15), 8),
                (circle(x, 198, 8, GOLD, stroke_width=3) for x in (160, 480)),
                line("M320 170V220", PINK.shade, 3),
                rect(2, 20, 636, 156, wood.shade, 16, stroke=wood.outline),
                rect(2, 2, 636, 156, linear(wood.light, wood.base), 16, stroke=wood.outline),
                line(grain, wood.shade, 3, opacity=0.45), shine("M22 11H260", 5))


def tray():
    cloth = pattern(36, 36, circle(9, 9, 3, WHITE), circle(27, 27, 3, WHITE))
    return join(shadow(320, 140, 330, 26), rect(6, 12, 628, 128, PEARL.shade, 34, stroke=PEARL.outline),
                rect(6, 3, 628, 128, PEARL, 34),
                rect(20, 15, 600, 104, linear(LILAC.pale(0.35).base, LILAC.light), 24, stroke=LILAC.base,
                     stroke_width=3),
                rect(24, 19, 592, 96, cloth, 22, opacity=0.6))


# A tall screen shows more wall above the bunting: a clock and a picture of the room's own hang there. They
# keep between the strip at the top of a 9:19.5 phone and the top edge of a 9:16 one (whose results show
# no strip), clear of the buttons in the corners, so that no shape shows them cut.
backdrop("ui_bgt_4.jpg", wall(), bunting(), at(206, 268, window(), scale=0.86), at(440, 236, shelf(), scale=0.8),
         at(170, -250, clock(), scale=1.1), at(410, -244, poster()))
picture("zhuozi.png", (640, 220), desk())
picture("panzi.png", (640, 168), tray())

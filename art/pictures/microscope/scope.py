"""The microscope, the view through it and the joystick that steers it."""

import random

from kit import *
from pictures.doctor.hand import PALM_SKIN
from pictures.doctor.palm_tools import STEEL

# The joystick can slide the skin until its edge is 108 points from the middle of the lens.
HOLE_RADIUS = 212
SKIN_SIZE = (640, 1010)
# Large enough for the tallest and the widest screen. The game puts the hole 53.5% of the way up.
SURROUND_SIZE = (760, 2200)
HOLE = (380, 1023)


def microscope():
    """Its light comes out at 93,88. Squat, since it stands over the highest fingertip below the banner, and
    empty to the left of its stage, which lies off the screen over the thumb."""
    def objective(tilt, band):
        return at(93, 64, rect(-8, 4, 16, 20, STEEL, 5, stroke_width=3),
                  rect(-10, 13, 20, 7, band, 3, stroke_width=2.5), rotate=tilt)

    return join(shadow(118, 100, 62, 6), tube("M130 44C172 38 182 66 168 88", LILAC, 15),
                shine("M140 42Q160 46 166 60", 3),
                cut_out(ellipse(93, 89, 24, 5), rect(58, 80, 126, 20, LILAC, 10)),
                ellipse(93, 89, 24, 5, SKY.light, stroke=LILAC.outline, stroke_width=3, fill_opacity=0.5),
                objective(34, LIME), objective(-30, SKY), objective(0, CHERRY),
                at(102, 44, rect(10, -36, 18, 22, STEEL, 4, stroke_width=3),
                   rect(4, -42, 30, 12, LILAC, 6, stroke_width=3),
                   rect(-32, -20, 66, 42, PINK, 16), shine("M-22-10V6", 4),
                   at(0, 0, tiny_face(), scale=0.5), rotate=-10),
                path("M70 66C70 50 116 50 116 66Q93 76 70 66Z", GOLD, stroke_width=3),
                gloss(84, 60, 8, 4, -10),
                circle(160, 62, 11, GOLD, stroke_width=3), circle(160, 62, 4, GOLD.shade, stroke="none"))


def skin():
    """A fingertip's ridges, much enlarged."""
    chance = random.Random(4)
    ridges = [ellipse(320 + ring * 1.5, 470 + ring * 3, 22 + ring * 30, 30 + ring * 38, "none",
                      stroke_dasharray=f"{chance.randint(150, 330)} 26 {chance.randint(70, 200)} 26")
              for ring in range(18)]
    pores = (circle(chance.uniform(0, 640), chance.uniform(0, 1010), chance.uniform(2, 4), PALM_SKIN.shade)
             for _ in range(150))
    return join(rect(0, 0, *SKIN_SIZE, radial(PALM_SKIN.light, PALM_SKIN.base, radius=0.75)),
                group(ridges, stroke=PALM_SKIN.shade, stroke_width=11, opacity=0.3),
                at(-3, -5, ridges, stroke=WHITE, stroke_width=4, opacity=0.4), group(pores, opacity=0.4))


def surround():
    night = LILAC.pale(0.12)
    paper = pattern(120, 120, at(30, 30, sparkle(), scale=0.7),
                    circle(90, 90, 11, "none", stroke=WHITE, stroke_width=3),
                    circle(98, 26, 4, WHITE), circle(22, 96, 3, WHITE))
    ticks = (at(0, 0, line(f"M0-229v{-16 if step % 5 == 0 else -8}", WHITE, 3), rotate=step * 6)
             for step in range(60))
    bench = [rect(-400, 356, 800, 900, linear(MINT.light, MINT.base, end=(0, 0.2)), stroke=MINT.outline),
             shine("M-400 366H400", 6)]
    return at(*HOLE, cut_out(circle(0, 0, HOLE_RADIUS),
                             rect(-380, -1023, *SURROUND_SIZE,
                                  radial(night.light, night.base, centre=(0, 0), radius=760,
                                                                      absolute=True)),
                             rect(-380, -1023, *SURROUND_SIZE, paper, opacity=0.45), bench,
                             shadow(0, 16, 300, 300),
                             circle(0, 0, 256, SKY), ticks),
              circle(0, 0, HOLE_RADIUS + 1, radial((0.82, SHADOW, 0), (1, SHADOW, 0.3))))


def lens():
    """Thin, because it is drawn over the tools."""
    return join(circle(0, 0, HOLE_RADIUS + 4, "none", stroke=STEEL.outline, stroke_width=15),
                circle(0, 0, HOLE_RADIUS + 4, "none", stroke=WHITE, stroke_width=8),
                line("M-176-62A187 187 0 0 1-84-167M-56-178v0", WHITE, 13, opacity=0.55),
                line("M172 72A187 187 0 0 1 120 143", WHITE, 8, opacity=0.35))


def joystick_base():
    pointers = (at(0, 0, path(rounded([(0, -68), (14, -51), (-14, -51)], 3), WHITE, stroke=MINT.outline,
                              stroke_width=2.5),
                   rotate=degrees) for degrees in range(0, 360, 90))
    return join(drop_shadow(circle(0, 0, 74, MINT)),
                circle(0, 0, 45, MINT.shade, stroke=MINT.outline, stroke_width=3),
                pointers)


picture("zl_xzl_xwj_1.png", (192, 108), microscope())
picture("zl_xzl_xwj_2.png", (120, 124),
        path("M44 0H76L116 96Q60 132 4 96Z", linear((0, GOLD.light, 0.95), (1, GOLD.base, 0.35))),
        glow(60, 84, 46, 32))
picture("ui_bgt_5.jpg", SKIN_SIZE, skin())
picture("fangdajing2.png", SURROUND_SIZE, surround())
picture("fangdajing1.png", (452, 452), lens(), centred=True)
picture("yaogan1.png", (168, 168), joystick_base(), centred=True)
picture("yaogan2.png", (88, 88), drop_shadow(circle(0, 0, 33, CHERRY)), gloss(-8, -14, 17, 11, -20),
        centred=True)

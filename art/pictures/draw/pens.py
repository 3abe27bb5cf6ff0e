"""The pens and the eraser as icons, and the swatches of the colour grid.

The game tints the grey parts and lays the others over them, so all parts of a pen share one canvas.
"""

import random

from kit import *
from pictures.draw.sheets import DRAW

ICON = (96, 96)
SWATCH = (72, 84)
TINT = Material(WHITE, WHITE, "#C9C9C9", "#777777")
ROUNDED_TINT = linear(WHITE, WHITE, "#BDBDBD", end=(1, 0))
WOOD = Material("#FFF1DC", "#FFDDAE", "#F0BC7E", "#8A5230")
EDGE = "#6B4468"

PENCIL_BODY = "M-12-34H12V22H-12Z"
MARKER_NIB = "M-7 28H7V39L-7 47Z"
CRAYON = "M-13-42Q-13-47-8-47H8Q13-47 13-42V24L4 45Q0 50-4 45L-13 24Z"
CHALK_STICK = "M-13-34Q-13-43 0-43T13-34V30Q11 41-1 42Q-13 42-13 36Z"


def slanted(*art):
    return at(0, 0, art, rotate=42, stroke_width=3)


def pencil_paint():
    return join(path(PENCIL_BODY, ROUNDED_TINT), path("M-5 38H5L0 50Z", WHITE))


def pencil_trim():
    return join(path("M-12 20Q-8 26-4 20Q0 26 4 20Q8 26 12 20L5 38H-5Z", WOOD, stroke="none"),
                line("M4-30V19", EDGE, 1.5, opacity=0.35), shine("M-6-24V12", 3.5),
                line("M-12-34V21L0 50 12 21V-34", EDGE),
                rect(-12, -50, 24, 20, PINK, 8), rect(-13, -38, 26, 9, GOLD, 3))


def marker_paint():
    return join(rect(-15, -44, 30, 62, ROUNDED_TINT, 9), path(MARKER_NIB, WHITE))


def marker_trim():
    return join(rect(-15, -44, 30, 62, "none", 9, stroke=EDGE), line(MARKER_NIB, EDGE),
                path("M-15 10H15V16L9 30H-9L-15 16Z", PEARL, stroke=EDGE), shine("M-9-34V2", 3.5),
                at(3, -16, sparkle(), scale=0.55))


def marker_light():
    return join(cut_out(rect(-16, -44, 32, 75), glow(0, 37, 16, opacity=0.4)),
                line("M-13 36l-5 2M13 34l6 1M8 45l3 3", WHITE, 3.5))


def twin_trim():
    return join(line(CRAYON, EDGE), line("M-13 24H13", EDGE, 2), shine("M-9-22V16", 2.5),
                rect(-14, -37, 28, 8, PEARL, 3, stroke=EDGE))


def grain(seed, half_width, half_height, count, colour):
    chance = random.Random(seed)
    return join(circle(chance.uniform(-half_width, half_width), chance.uniform(-half_height, half_height),
                       chance.uniform(0.7, 1.6), colour, opacity=chance.uniform(0.3, 0.8))
                for _ in range(count))


def chalk_paint():
    return join(path(CHALK_STICK, ROUNDED_TINT), circle(-19, 39, 2.5, WHITE), circle(18, 41, 3, WHITE),
                circle(7, 49, 2, WHITE))


def chalk_trim():
    return join(clipped(CHALK_STICK, grain(1, 13, 42, 60, WHITE), grain(2, 13, 42, 34, STONE.outline)),
                ellipse(0, -35, 12, 7, WHITE, stroke=EDGE, stroke_width=2, fill_opacity=0.4),
                line(CHALK_STICK, EDGE))


def rainbow_pen():
    bands = (rect(-14, -48 + 16 * index, 28, 17, hue.base) for index, hue in enumerate(RAINBOW))
    return join(clipped(CRAYON, bands), line(CRAYON, EDGE), line("M-13 24H13", EDGE, 2),
                shine("M-7-38V16", 3.5))


def eraser():
    return at(0, 0, rect(-19, -36, 38, 72, PINK, 11), rect(-21, -38, 42, 44, SKY, 6),
              at(0, -16, path(HEART_SHAPE, WHITE), scale=0.24), shine("M-14-30V-2", 3),
              shine("M-12 14V24", 3), rotate=42, stroke_width=3)


def pencil_swatch():
    return at(0, 0, path("M-15 34V-4L0-36 15-4V34Z", ROUNDED_TINT, stroke=TINT.outline),
              line("M-15-4Q-10 3-5-4Q0 3 5-4Q10 3 15-4M-5 0V32M5 0V32", TINT.outline, 2, opacity=0.6),
              stroke_width=3, rotate=18, scale=0.95)


def light_swatch():
    return join(glow(0, 0, 58, opacity=0.8), at(0, 2, path(STAR_SHAPE, TINT), scale=0.88, outline=4.5))


def chalk_swatch():
    return at(0, 0, path(CHALK_STICK, ROUNDED_TINT, stroke=TINT.outline),
              clipped(CHALK_STICK, grain(3, 13, 42, 80, TINT.outline)),
              ellipse(0, -35, 12, 7, WHITE, stroke=TINT.outline, stroke_width=2),
              rotate=20, scale=(1.05, 0.8), stroke_width=3)


ICON_PARTS = {
    "qbicd": pencil_paint(), "qbic": pencil_trim(),
    "ygbicd": marker_paint(), "ygbic": marker_trim(), "ygbicg": marker_light(),
    "ssicd1": path(CRAYON, ROUNDED_TINT), "ssicd2": clipped(CRAYON, rect(-5.5, -48, 11, 98, WHITE)),
    "ssic": twin_trim(),
    "fbicd": chalk_paint(), "fbic": chalk_trim(),
    "sbic": rainbow_pen(),
}
for name, part in ICON_PARTS.items():
    frame(DRAW, f"draw_{name}.png", ICON, slanted(part), centred=True)
frame(DRAW, "draw_xp.png", ICON, eraser(), centred=True)

frame(DRAW, "draw_qbbc.png", SWATCH, pencil_swatch(), centred=True)
frame(DRAW, "draw_scb.png", (120, 120), light_swatch(), centred=True)
frame(DRAW, "draw_fbbc.png", SWATCH, chalk_swatch(), centred=True)
frame(DRAW, "draw_sscb1.png", SWATCH, circle(0, 0, 18, WHITE), centred=True)
frame(DRAW, "draw_sscb2.png", SWATCH,
      cut_out(circle(0, 0, 15), circle(0, 0, 27, TINT, stroke_width=3)), centred=True)

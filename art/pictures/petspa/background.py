"""The pet's bathroom: the kitten watches from a tub of foam, above the mat on which its paw is groomed.

The tub stays at the top of the screen, between the arrows, and a tall screen shows more mat below it.
"""

from kit import *
from pictures.handspa.backgrounds import bubbles

from .tools import paw_mark

SIDE = (0.5, 1)
LEFT, TOP, WIDTH, HEIGHT = bleed(SIDE)
BOTTOM = TOP + HEIGHT
# The mat's edge, and the tub that stands on it: high enough that the claw of the clipping close-up, whose
# tip reaches 330 down a 2:3 or a 3:4 screen, lies on the mat below the tub.
MAT_EDGE = 316
TUB = (320, 208)


def wall():
    prints = pattern(128, 128, paw_mark(32, 32, 1.1), paw_mark(96, 96, 1.1), patternTransform="rotate(-12)")
    return join(rect(*bleed(SIDE), linear("#DDF4FF", "#B5E2FB", box=(0, 0, *SCREEN))),
                rect(*bleed(SIDE), prints, opacity=0.6))


def mat():
    loops = pattern(16, 14, line("M2 8Q6 2 10 8", WHITE, 1.6, opacity=0.3))
    frill = [circle(x, MAT_EDGE, 22) for x in range(-40, 681, 40)]
    return join(group(frill, fill=WHITE, stroke=SKY.pale().outline, stroke_width=3),
                rect(LEFT - 10, MAT_EDGE, WIDTH + 20, BOTTOM - MAT_EDGE + 16,
                     linear("#A9EEDC", "#6FD6C0", box=(-10, MAT_EDGE, 660, 976 - MAT_EDGE)),
                     stroke=MINT.pale(0.3).outline),
                rect(LEFT, MAT_EDGE, WIDTH, BOTTOM - MAT_EDGE, loops),
                line(f"M-60 {MAT_EDGE + 20}H700", WHITE, 3, stroke_dasharray="10 10", opacity=0.85))


def kitten_in_tub():
    tub = "M-104 40H104Q102 112 56 116H-56Q-102 112-104 40Z"
    return join(shadow(0, 126, 120, 12), mirrored(path(capsule((-60, 108), (-70, 122), 11, 8), GOLD)),
                at(0, -22, kitten_head(), scale=0.9), at(6, -84, foam(), scale=0.42),
                mirrored(at(-76, 24, foam(), scale=0.62)),
                path(tub, PINK), rect(-114, 32, 228, 20, PEARL, 10),
                mirrored(ellipse(-34, 38, 17, 14, CREAM, stroke_width=3),
                         line("M-39 42v8M-29 42v8", CREAM.outline, 2.5)),
                shine("M-88 64Q-84 92-62 100", 5), paw_mark(0, 84, 1.05))


backdrop("ui_bgt_6.jpg", wall(), mat(), at(*TUB, kitten_in_tub(), scale=0.82),
         bubbles((186, 220, 0.9), (160, 262, 0.5), (456, 196, 0.7), (482, 246, 1), (52, 470, 0.9),
                 (84, 420, 0.5), (592, 760, 0.9), (44, 740, 0.7), (520, 420, 0.6), (306, 404, 0.7),
                 (338, 432, 0.4), (134, 424, 0.7),
                 (90, 1010, 0.8), (560, 1060, 0.6), (300, 1150, 1), (120, 1280, 0.6), (610, 1250, 0.9),
                 (420, 1380, 0.7), (40, 1440, 0.9)),
         side=SIDE)

"""The pet's boudoir of level 6, the paw's cushion, and the burst that greets a new nail shape."""

from kit import *
from kit.motifs.playthings import paw_print

VELVET = Material("#D9BEFF", "#A97BEE", "#8554D4", "#6039A6")
# The curtains hang from the top of the screen; a tall one shows more floor below them.
SIDE = (0.5, 1)
LEFT, TOP, WIDTH, HEIGHT = bleed(SIDE)
BOTTOM = TOP + HEIGHT


def boudoir():
    prints = [at(x, y, silhouette(WHITE, paw_print()), scale=0.36, rotate=turn, opacity=0.6)
              for x, y, turn in ((40, 40, -20), (120, 130, 20))]
    swags = [at(x, 96, path("M-64-100V0Q0 76 64 0V-100Z", PINK.pale(0.3)),
                line("M-50-8Q0 48 50-8M-36-34Q0 6 36-34", WHITE, 3, opacity=0.6))
             for x in range(-64, 768, 128)]
    tassels = [at(x, 100, heart(GOLD.pale(0.2)), scale=0.26, outline=2.5) for x in range(-128, 769, 128)]
    frill = [circle(x, 486, 22, WHITE, stroke=PINK.light, stroke_width=3) for x in range(-40, 681, 40)]
    cloth = pattern(64, 64, rect(0, 0, 32, 64, WHITE, opacity=0.3), rect(0, 0, 64, 32, WHITE, opacity=0.3))
    return join(rect(*bleed(SIDE), linear("#BDEFF0", "#E6FBF5", box=(0, 0, *SCREEN))),
                rect(LEFT, TOP, WIDTH, 500 - TOP, pattern(160, 180, prints)), swags, tassels, frill,
                rect(LEFT, 488, WIDTH, BOTTOM - 488, linear("#FFD3E6", "#FFB5D6", box=(0, 488, 640, 472))),
                rect(LEFT, 488, WIDTH, BOTTOM - 488, cloth),
                line("M-60 488H700", PINK.base, 4, opacity=0.6))


def cushion():
    outline = "M-270-300Q0-360 270-300Q316-20 270 256Q0 310-270 256Q-316-20-270-300Z"
    tassel = [path("M0 0L-15 40Q0 48 15 40Z", GOLD, stroke_width=3),
              line("M-4 20L-6 42M4 20L6 42", GOLD.outline, 2),
              circle(0, 0, 12, GOLD, stroke_width=3)]
    quilting = pattern(96, 96, line("M0 0L96 96M96 0L0 96", VELVET.outline, 2.5, opacity=0.22),
                       [circle(x, y, 4.5, GOLD.light)
                        for x, y in ((48, 48), (0, 0), (96, 0), (0, 96), (96, 96))])
    return join(blurred(9, at(2, 16, path(outline, SHADOW)), opacity=0.3), modelled(outline, VELVET, 26),
                glow(-70, -90, 240, 190, VELVET.light, opacity=0.6), path(outline, quilting),
                tube(outline, GOLD, 8, 3),
                line(outline, GOLD.shade, 8, stroke_dasharray="3 11", stroke_linecap="butt"),
                mirrored(at(-272, -300, tassel, rotate=30), at(-272, 256, tassel, rotate=24)))


backdrop("ui_bgt_9.jpg", boudoir(), side=SIDE)
picture("ui_bgt_7.png", (640, 700), cushion(), centred=True)

particle("jjy_spread.plist", "shape_burst.png",
         texture=[glow(0, 0, 30, opacity=0.6), at(0, 0, path(STAR_SHAPE, WHITE), scale=0.48)],
         capacity=70, duration=0.2, rate=350, life=1.1, lifeSpread=0.3, angle=90, angleSpread=180, speed=170,
         speedSpread=80, gravity=(0, -70), area=(24, 24), startSize=26, startSizeSpread=10, endSize=8,
         endSpin=180, endSpinSpread=180, startColor=[1, 0.72, 0.55, 1], startColorSpread=[0, 0.25, 0.4, 0],
         endColor=rgba(GOLD.light, 0))

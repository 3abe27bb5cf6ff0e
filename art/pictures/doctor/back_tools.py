"""The tools of the tray's second page, and what comes out of them.

The laser pen and the drip may not be lifted clear of the screen's bottom edge, so their leads are long enough
for their points to reach the top of the hand.
"""

from kit import *
from pictures.doctor.palm_tools import ICE, STEEL, tool


def lead(start, material, width):
    """Goes on from the end of the path `start`, wavering, to beyond the picture's lower edge."""
    bends = "".join(f"q{side * 14} 50 0 100" for side in (1, -1, 1, -1, 1, -1, 1))
    return tube(start + bends, material, width, 3)


def laser_pen():
    bolt = "M4-20L-10 3H-1L-4 20 10-4H1Z"
    return join(rect(-7, 3, 14, 20, CHERRY, 6, stroke_width=3), path("M-10 16H10L22 50H-22Z", STEEL),
                rect(-11, 160, 22, 26, STEEL, 6), rect(-24, 48, 48, 122, LILAC, 16),
                rect(-26, 46, 52, 14, GOLD, 6),
                circle(0, 80, 9, CHERRY, stroke_width=3),
                path(bolt, GOLD, stroke_width=2, transform="translate(0 126)"),
                shine("M-15 72V148"))


def laser_beam(length):
    return join(line(f"M0 14V{length}", CHERRY.base, 14, opacity=0.35),
                line(f"M0 14V{length}", CHERRY.base, 7),
                line(f"M0 14V{length}", WHITE, 2.5), glow(0, 16, 16, colour=CHERRY.base),
                at(0, 15, sparkle(), scale=0.7))


def spray_bottle(squeezed=False):
    """Its nozzle is at -52,16, where the game sprays from."""
    body = "M-4 56H24C26 76 50 82 50 110V160Q50 178 32 178H-12Q-30 178-30 160V110C-30 82-6 76-4 56Z"
    trigger = "M-20 30Q-18 56-8 66Q-8 48-4 30Z" if squeezed else "M-24 30Q-26 56-42 68Q-14 62-8 30Z"
    return join(path(trigger, ORANGE), path(body, LIME), circle(10, 130, 25, WHITE),
                line("M-3 130H23M10 117V143", LIME.shade, 10), shine("M-21 150V112Q-20 98-10 88"),
                rect(-8, 38, 36, 20, PEARL, 5), rect(-57, 7, 20, 19, GOLD, 5),
                path("M-40 3H18Q42 6 42 38H-6L-14 31H-40Z", ORANGE), shine("M-30 11H12", 3))


def gauze_roll():
    weave = pattern(9, 9, line("M0 4H9M4 0V9", PEARL.shade, 1.2))
    roll = "M-40 24V104C-40 128 48 128 48 104V24Z"
    loose_end = "M-30 40L-68 32-62 52-70 70-62 88-68 108-30 116Z"
    return join(path(loose_end, PEARL), path(loose_end, weave), path(roll, PEARL), path(roll, weave),
                circle(4, 80, 24, MINT, stroke_width=3), line("M-8 80H16M4 68V92", WHITE, 9),
                ellipse(4, 24, 44, 20, WHITE, stroke=PEARL.outline),
                ellipse(4, 24, 28, 12, "none", stroke=PEARL.shade, stroke_width=3),
                ellipse(4, 24, 12, 6, SKY.shade, stroke=PEARL.outline, stroke_width=3))


def drip_needle():
    """A butterfly needle, wings and all."""
    wing = [path("M0 74C-14 44-46 46-42 72C-46 104-14 106 0 84Z", SKY),
            circle(-25, 72, 7, WHITE, opacity=0.8)]
    return join(path("M-3 50V14L3 5V50Z", STEEL, stroke_width=2.5), mirrored(wing),
                rect(-9, 46, 18, 66, PINK, 9),
                rect(-12, 128, 24, 34, GOLD, 7), shine("M-2 56V96", 3))


def cotton_swab():
    tuft = Material(WHITE, WHITE, "#DDE3F5", PEARL.outline)
    return join(rect(-7, 54, 14, 116, GOLD, 7), line("M-4 92l8-6M-4 116l8-6M-4 140l8-6", CHERRY.base, 4),
                path(scalloped(9, 27, 0, 36), tuft), glow(0, 24, 21, 17, ORANGE.base),
                line("M-14 44q5 7 12 3M6 48q7 1 10-6", PEARL.shade, 3))


def drip_stand():
    """Reaches down behind the desk, so that the bag hangs from something on any screen. The needle's own
    tube comes up to the end of the drip chamber under the bag, so the bag draws none of its own."""
    bag = rect(-40, 150, 80, 116, ICE, 22)
    return join(tube("M-54 1420V132Q-54 108-27 108Q0 108 0 136", STEEL, 10, 3),
                rect(-10, 262, 20, 40, PINK, 7),
                rect(-14, 134, 28, 22, ICE, 8), bag,
                path("M-34 184Q-16 174 0 184T34 184V244Q34 260 18 260H-18Q-34 260-34 244Z", PINK.light),
                at(0, 216, tiny_face(), scale=0.72), shine("M-29 166V196"))


def puff():
    return circle(0, 0, 30, radial((0, WHITE), (0.6, WHITE, 0.8), (1, WHITE, 0)))


tool("jiguang1.png", (112, 760), lead("M0 180", LILAC, 7), laser_pen())
picture("jiguang2.png", (112, 760), glow(56, 18, 18, colour=CHERRY.light),
        glow(56, 80, 24, colour=GOLD.light))
picture("jiguang3.png", (40, 140), at(20, 0, laser_beam(140)))
tool("pengyaohu1.png", (140, 262), spray_bottle())
tool("pengyaohu2.png", (140, 262), spray_bottle(squeezed=True))
tool("shabu.png", (152, 132), gauze_roll())
# Past its bend the tube wavers about a line 111 pixels from the left edge: once the needle is in, the game
# aims that line at the bag's chamber and cuts the picture there.
tool("diaopin2.png", (128, 760), at(-17, 0, lead("M0 108V160C0 220 48 220 64 290", ICE, 6), drip_needle()))
# The bag hangs between the fingers, its hook below the banner on every screen, and its chamber ends at the
# point the game aims the needle's tube at.
picture("diaopin1.png", (240, 820), at(212, 48, drip_stand(), scale=0.55, outline=3))
tool("yaomian.png", (100, 176), cotton_swab())

particle("smoke.plist", "laser_smoke.png", texture=path(scalloped(7, 24), WHITE, stroke=PEARL.shade),
         capacity=12, duration=0.3, rate=36, life=0.7, lifeSpread=0.15, angle=90, angleSpread=35, speed=42,
         speedSpread=12, startSize=10, endSize=26, endSizeSpread=6, endSpinSpread=90, area=(4, 3),
         startColor=rgba(WHITE), endColor=rgba(PEARL.shade, 0))
particle("yaoji.plist", "medicine_mist.png", texture=puff(),
         capacity=50, duration=0.3, rate=150, life=0.4, lifeSpread=0.1, angle=185, angleSpread=30, speed=85,
         speedSpread=35, startSize=7, endSize=22, endSizeSpread=6, gravity=(0, -50),
         startColor=rgba(WHITE), endColor=rgba(MINT.light, 0))

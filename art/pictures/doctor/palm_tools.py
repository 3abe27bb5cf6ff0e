"""The tools of the tray's first page. Each is drawn with x=0 down its middle and y=0 at its picture's top.

The pictures' widths space the tools along the tray, and their heights set how high each lies.
"""

from kit import *

STEEL = Material("#FFFFFF", "#DDE3F5", "#A9B2D6", "#5F679C")
ICE = Material("#F2FCFF", "#B9EAFF", "#7CCBF5", "#3A8CCB")
MEDICINE = ORANGE


def tool(name, size, *art):
    picture(name, size, at(size[0] / 2, 0, drop_shadow(art, dy=3, blur=2)))


def ice():
    return join(path(rounded([(0, 2), (56, 28), (54, 102), (0, 132), (-54, 102), (-56, 28)], 14), ICE),
                path(rounded([(0, 8), (47, 29), (0, 52), (-47, 29)], 10), WHITE, opacity=0.75),
                shine("M-46 48V88", 5), at(0, 80, tiny_face(), scale=0.85), at(38, 14, sparkle(), scale=0.6))


def dropper():
    return join(path("M-14 58V116Q-14 128-5 138V152Q0 158 5 152V138Q14 128 14 116V58Z", ICE),
                path("M-9 88V116Q-9 126 0 137Q9 126 9 116V88Z", MEDICINE.base), shine("M-6 72V114", 3),
                line("M4 78H12M4 96H12M4 112H12", ICE.outline, 2),
                path("M-15 54C-30 30-24 4 0 4C24 4 30 30 15 54Z", CHERRY), gloss(-7, 20, 6, 11, 15),
                rect(-22, 50, 44, 15, GOLD, 6))


def band_aid():
    holes = "".join(f"M{x} {y}v0" for x in (-12, 0, 12) for y in (26, 39, 113, 126))
    return join(rect(-32, 3, 64, 143, MINT, 30), line(holes, WHITE, 5),
                rect(-24, 52, 48, 48, CREAM, 9, stroke=MINT.outline, stroke_width=3),
                at(0, 77, heart(), scale=0.38, outline=2), shine("M-23 30Q-22 14-8 11", 3))


def nail_file():
    grit = pattern(10, 10, circle(2, 2, 1.4, PINK.outline), circle(7, 7, 1.4, WHITE))
    return join(rect(-21, 3, 42, 126, PINK, 21), rect(-15, 10, 30, 106, grit, 15, opacity=0.65),
                rect(-16, 120, 32, 66, LILAC, 15), rect(-23, 114, 46, 14, GOLD, 6), shine("M-7 138V170"))


def tweezer_arm(gap, material=STEEL):
    """The left arm, with its point `gap` from the middle."""
    arm = f"M{-gap} 8Q{-gap - 9} 10{-gap - 15} 52Q{-gap - 20} 96-11 172H1Q{-gap - 1} 96{-gap - 1} 52Z"
    return join(path(arm, material),
                line(f"M{-gap - 13} 84h7M{-gap - 12} 96h7M{-gap - 10} 108h7", material.outline, 2))


def tweezer_grip():
    return join(rect(-17, 142, 34, 52, SKY, 15), at(0, 168, path(HEART_SHAPE, WHITE), scale=0.2))


def tweezers():
    return join(mirrored(tweezer_arm(13)), tweezer_grip())


def cast():
    """As wide as a finger, since the same picture is put on one."""
    return join(rect(-35, 10, 70, 114, PEARL, 18),
                line("M-33 44L33 30M-33 70L33 56M-33 96L33 82M-28 118L33 106", PEARL.shade, 4),
                rect(-38, 4, 76, 18, SKY, 9), rect(-38, 108, 76, 18, SKY, 9),
                at(0, 65, bone(), rotate=-35, scale=0.62))


def bone(material=GOLD):
    """84 long, lying down."""
    return path("M-22-8H22C22-26 46-22 39-6Q37 0 39 6C46 22 22 26 22 8H-22C-22 26-46 22-39 6Q-37 0-39-6"
                "C-46-22-22-26-22-8Z", material)


tool("bingkuai.png", (132, 140), ice())
tool("diguan1.png", (104, 160), dropper())
picture("diguan3.png", (32, 40), drop(MEDICINE), centred=True)
tool("chuangketie.png", (100, 152), band_aid())
tool("cuozi.png", (92, 192), nail_file())
tool("niezi1.png", (100, 220), tweezers())


# Where the game holds the tweezers, as a share of the picture's height from its foot.
TWEEZERS_ANCHOR = 0.871


def in_hand(name, *art):
    """The tray shows its tools at four fifths and the game shows these at full size, so they are drawn at four
    fifths around the anchor: the tweezers keep their size when they leave the tray."""
    grip = (50, 220 * (1 - TWEEZERS_ANCHOR))
    picture(name, (100, 220), at(*grip, at(-50, -grip[1], at(50, 0, drop_shadow(art, dy=3, blur=2))), scale=0.8))


# Pinched shut, in two layers: what they hold goes between the arms.
in_hand("niezi2.png", tweezer_arm(2), tweezer_grip())
in_hand("niezi3.png", at(0, 0, tweezer_arm(2), flip=True))
tool("shigao.png", (96, 132), cast())

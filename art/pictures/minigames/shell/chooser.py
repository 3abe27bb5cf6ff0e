"""The chooser and the how-to-play page, and the three backgrounds behind the mini-games' screens."""

from kit import *

from ..common import COMMON
from .pieces import common, knob, pill, sunburst

GAME_NAMES = ("Odd One Out", "Card Pairs", "Toy Sorter", "Coin Pop", "Sky Jump", "Little Flyer",
              "Gone Fishing", "Brick Bounce")


def wallpaper(top, bottom, motif):
    tile = pattern(160, 160, at(40, 40, motif, scale=0.34, rotate=-14),
                   at(120, 120, motif, scale=0.24, rotate=16),
                   circle(120, 36, 5, WHITE), at(36, 122, sparkle(), scale=0.6))
    return join(rect(0, 0, *SCREEN, linear(top, bottom)), rect(0, 0, *SCREEN, tile, opacity=0.42))


def meadow():
    """Far hills along the bottom, pale enough to play on."""
    blossoms = ((70, 925, PINK), (205, 942, GOLD), (450, 938, LILAC), (575, 918, PINK))
    return join(path("M0 850Q150 790 330 860T640 830V960H0Z", MINT.pale(0.55), stroke="none"),
                path("M0 905Q200 860 380 905T640 885V960H0Z", LIME.pale(0.45), stroke="none"),
                (at(x, y, flower(petals.pale(), GOLD.pale()), scale=0.42, outline=2)
                 for x, y, petals in blossoms))


def awning(height, material):
    """A fairground awning, 640 wide, hanging from the top of a picture of that height."""
    def stripe(index):
        cloth = PEARL.outlined(material.outline) if index % 2 else material
        return path(f"M{index * 57.8 + 2} 60V{height - 34}a28.9 24 0 0 0 57.8 0V60Z", cloth, stroke_width=3)

    return join(drop_shadow(map(stripe, range(11)), dy=3, blur=2),
                rect(2, -30, 636, height - 2, linear(material.base, material.shade), 14,
                     stroke=material.outline),
                shine("M16 8H624", 4, opacity=0.5))


def cell(pressed):
    sunk = 7 if pressed else 0
    frame_material = GOLD if pressed else PEARL.outlined(LILAC.outline)
    studs = (circle(x, y, 3.5, PINK.base) for along in range(-84, 85, 42)
             for x, y in ((along, -128), (along, 128), (-128, along), (128, along)))
    return join(rect(-138, -131, 276, 276, LILAC.shade, 46, stroke=LILAC.outline),
                at(0, sunk * 0.3, rect(-138, -138, 276, 276, frame_material, 46), studs))


picture(COMMON + "bg.png", SCREEN, wallpaper("#D9C2FF", "#FFD0E8", path(STAR_SHAPE, WHITE)))
picture(COMMON + "tsbg.png", SCREEN, wallpaper("#BDF3E4", "#C8EBFF", path(HEART_SHAPE, WHITE)),
        at(320, 480, sunburst(620), opacity=0.6), meadow())
picture(COMMON + "gamebg.png", SCREEN, wallpaper("#BFE6FF", "#FFE6F3", path(STAR_SHAPE, WHITE)),
        (at(x, y, cloud(), scale=scale, opacity=0.75) for x, y, scale in ((60, 330, 1), (590, 450, 0.85),
                                                                          (90, 700, 0.6))), meadow())

picture(COMMON + "bar1.png", (640, 120), awning(120, PINK))
common("hua1.png", (480, 84), at(-192, 0, icon("key", GOLD), scale=1.05),
       word("Win the key!", -146, 17, 54, PINK, "start"))
common("hua2.png", (480, 84), at(-186, 2, icon("pad", PINK), scale=1.05),
       word("Mini Games", -134, 17, 54, PINK, "start"))
knob(("x1.png", "x2.png"), "close", CHERRY)
common("gbar1.png", (288, 296), cell(pressed=False))
common("gbar2.png", (288, 296), cell(pressed=True))

picture(COMMON + "tsbar1.png", (640, 136), awning(136, LILAC))
common("gamenamebar.png", (420, 92),
       rect(-194, -34, 388, 72, CREAM, 36, stroke=LILAC.outline),
       rect(-185, -25, 370, 54, "none", 27, stroke="#F3C9A0", stroke_width=2, stroke_dasharray="6 7"))
for game, name in enumerate(GAME_NAMES, start=1):
    common(f"name{game}.png", (380, 72), text(name, 0, 18, 50, PINK.outline))
pill(("start.png", "start1.png"), "Play", (204, 90), LIME, "play")
common("tsbar.png", (620, 780), at(0, 4, panel(584, 724, PINK)))
common("tips.png", (460, 110), at(0, 4, ribbon("How to play", 440, SKY, height=68)))

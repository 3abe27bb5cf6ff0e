"""The chooser and the how-to-play page, and the three backgrounds behind the mini-games' screens."""

import random

from kit import *

from ..common import COMMON
from .pieces import common, knob, pill, sunburst

GAME_NAMES = ("Odd One Out", "Card Pairs", "Toy Sorter", "Coin Pop", "Sky Jump", "Little Flyer",
              "Gone Fishing", "Brick Bounce")


def wallpaper(top, bottom, motif, side=FLOOR):
    tile = pattern(160, 160, at(40, 40, motif, scale=0.34, rotate=-14),
                   at(120, 120, motif, scale=0.24, rotate=16),
                   circle(120, 36, 5, WHITE), at(36, 122, sparkle(), scale=0.6))
    return join(rect(*bleed(side), linear(top, bottom, box=(0, 0, *SCREEN))), rect(*bleed(side), tile, opacity=0.42))


def meadow(bottom=960):
    """Far hills along the bottom, pale enough to play on."""
    blossoms = ((70, 925, PINK), (205, 942, GOLD), (450, 938, LILAC), (575, 918, PINK),
                (120, 1060, GOLD), (380, 1030, PINK), (600, 1120, LILAC), (250, 1250, PINK), (520, 1330, GOLD),
                (60, 1400, LILAC))
    return join(path(f"M-60 850H0Q150 790 330 860T640 830H700V{bottom}H-60Z", MINT.pale(0.55), stroke="none"),
                path(f"M-60 905H0Q200 860 380 905T640 885H700V{bottom}H-60Z", LIME.pale(0.45), stroke="none"),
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


def picnic_blanket(top=318, bottom=1000, near=(-60, 700), far=(40, 600), columns=17, rows=15):
    """A gingham blanket on the grass, seen from the front, so that any grid has a table to lie on."""
    def edges(row):  # the left and right edge and the height of the line before a row; near rows are taller
        depth = (row / rows) ** 1.25
        return [a + (b - a) * depth for a, b in zip((far[0], far[1], top), (near[0], near[1], bottom))]

    def quad(column, row, width=1, height=1):
        (far_left, far_right, far_y), (near_left, near_right, near_y) = edges(row), edges(row + height)
        def x(left, right, at):
            return left + (right - left) * at / columns
        return polygon([(x(far_left, far_right, column), far_y), (x(far_left, far_right, column + width), far_y),
                        (x(near_left, near_right, column + width), near_y), (x(near_left, near_right, column), near_y)])

    outline = quad(0, 0, columns, rows)
    band = mix(PINK.light, PINK.base, 0.35)
    stripes = ([path(quad(column, 0, 1, rows), band, stroke="none", opacity=0.4) for column in range(1, columns, 2)]
               + [path(quad(0, row, columns, 1), band, stroke="none", opacity=0.4) for row in range(1, rows, 2)])
    # Light falls on the far end and fades towards the near one, so the cloth lies flat rather than stands.
    light = linear((0, WHITE, 0.35), (0.5, WHITE, 0), (1, PINK.shade, 0.08), absolute=True, start=(0, top),
                   end=(0, bottom))
    fringe = [line(f"M{far[0] + (far[1] - far[0]) * i / 40} {top}v-10", PINK.light, 4) for i in range(41)]
    return join(path(outline, LIME.outline, stroke="none", opacity=0.18, transform="translate(0 9)"),
                fringe, path(outline, "#FFFDFB", stroke="none"), clipped(outline, stripes, path(outline, light)),
                path(outline, "none", stroke=mix(PINK.base, PINK.shade, 0.5), stroke_width=3))


def picnic():
    """A sky, far hills and a meadow with the blanket on it: the ground of the games that lay out a grid."""
    rng = random.Random(7)
    blossoms = [(rng.uniform(10, 630), rng.uniform(330, 950), rng.choice((PINK, GOLD, LILAC, WHITE)))
                for _ in range(26)]
    grass = [line(f"M{x} {y}l-4-12M{x} {y}l5-13", LIME.shade, 3, opacity=0.5)
             for x, y in ((rng.uniform(0, 640), rng.uniform(340, 960)) for _ in range(40))]
    clouds = ((70, 210, 0.9), (560, 150, 0.7), (420, 250, 0.55))
    # What only other window shapes show: more sky above, and more meadow beside the blanket.
    high_clouds = ((250, 40, 0.6), (600, -60, 0.8), (110, -170, 0.7), (440, -280, 0.6), (200, -430, 0.8),
                   (620, -470, 0.5))
    beside = random.Random(8)
    grass += [line(f"M{x} {y}l-4-12M{x} {y}l5-13", LIME.shade, 3, opacity=0.5)
              for x, y in ((beside.choice((beside.uniform(-36, -8), beside.uniform(648, 676))),
                            beside.uniform(340, 960)) for _ in range(8))]
    field = linear(LIME.pale(0.55).base, LIME.pale(0.3).base, box=(0, 304, 640, 656))
    return join(rect(*bleed(), linear("#BFE6FF", "#E9F6FF", box=(0, 0, *SCREEN))),
                (at(x, y, cloud(), scale=scale, opacity=0.85) for x, y, scale in clouds + high_clouds),
                path("M-60 300H0Q120 240 270 290T640 270H700V400H-60Z", MINT.pale(0.45), stroke="none"),
                path("M-60 320H0Q180 290 340 318T640 304H700V960H-60Z", field, stroke="none"),
                grass,
                (at(x, y, flower(petals.pale(0.2), GOLD.pale()), scale=0.3, outline=2) for x, y, petals in blossoms
                 if not 40 < x < 600 or y < 340),
                picnic_blanket(),
                at(64, 928, flower(PINK, GOLD), scale=0.5, outline=3),
                at(590, 918, flower(LILAC, GOLD), scale=0.45, outline=3))


backdrop(COMMON + "bg.png", wallpaper("#D9C2FF", "#FFD0E8", path(STAR_SHAPE, WHITE)))
# The page hangs from the top, with its rays behind it; a tall screen shows more lawn below.
HOW_TO_SIDE = (0.5, 1)
backdrop(COMMON + "tsbg.png", wallpaper("#BDF3E4", "#C8EBFF", path(HEART_SHAPE, WHITE), HOW_TO_SIDE),
         at(320, 480, sunburst(620), opacity=0.6), meadow(bleed(HOW_TO_SIDE)[1] + BACKDROP[1]), side=HOW_TO_SIDE)
backdrop(COMMON + "gamebg.png", picnic())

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

"""The title screen: the salon, the logo, and the girl with her kitten."""

from kit import *

# Each letter's centre line, and the streak of light on it.
LETTERS = {
    "S": ("M50-80C34-98 2-90 4-68C6-44 52-50 52-22C52 4 14 6 0-12", "M1-74Q5-88 22-90"),
    "p": ("M0-54V28M0-28C4-66 48-62 48-28C48 6 4 8 0-26", "M-3-55V-38M18-57Q26-60 34-57"),
    "a": ("M46-54V0M46-28C42-66-2-62-2-28C-2 6 42 8 46-26", "M-4-38Q0-54 14-58"),
    "r": ("M0-54V0M0-26Q6-58 32-53", "M-3-55V-38"),
    "k": ("M0-88V0M36-54L4-28 38 0", "M-3-89V-66"),
    "l": ("M0-88V-14Q0 0 11 0", "M-3-89V-66"),
    "e": ("M0-27Q26-22 47-35C44-72-4-68-4-28C-4 6 26 10 45 1", "M-4-44Q2-59 16-62"),
    "o": ("M24-55C57-55 57 0 24 0C-9 0-9-55 24-55Z", "M-2-40Q3-55 16-58"),
    "n": ("M0-54V0M0-28C6-62 44-64 44-32V0", "M-3-55V-38M18-55Q24-58 32-57"),
}
# Letter, x, y and lean.
SPARKLE = (("S", 0, 8, -8), ("p", 86, -4, -5), ("a", 168, -9, -3), ("r", 248, -12, 0), ("k", 312, -11, 2),
           ("l", 383, -8, 4), ("e", 430, -4, 7))
SALON = (("S", 0, 4, -6), ("a", 86, 0, -3), ("l", 166, -2, 0), ("o", 210, -2, 3), ("n", 293, 1, 6))
FLOOR_TOP = 760
LEFT, TOP, WIDTH, HEIGHT = bleed()
GILT = Material("#FFF5C8", "#FFE9A6", "#FFDC84", "#DDA545")
PAINTED_WOOD = Material("#FFEAF3", "#FFD3E6", "#FFC4DF", "#DD7FAE")
PANELLING = "#8FDCCB"


def logo():
    def lettered(draw):
        return [at(left, baseline, (at(x, y, draw(*LETTERS[letter], material), rotate=lean)
                                    for letter, x, y, lean in letters), scale=scale)
                for letters, material, left, baseline, scale in ((SPARKLE, PINK, 92, 210, 0.95),
                                                                 (SALON, GOLD, 222, 306, 0.8))]

    backing = [path("M116 166H534V216L480 296H230V226H116Z", WHITE),
               lettered(lambda stroke, _light, _material: at(0, 3, line(stroke, WHITE, 60)))]
    return join(glow(326, 222, 310, 140),
                drop_shadow(backing, dy=12, blur=8, opacity=0.35, colour=PINK.outline),
                lettered(lambda stroke, light, material: [plump(stroke, material, 23, 4), shine(light, 6)]),
                at(556, 280, star(LILAC), rotate=15, scale=0.55, outline=3),
                at(586, 146, heart(CHERRY), rotate=18, scale=0.4, outline=3),
                sparkles((500, 108, 0.9), (262, 108, 0.8), (594, 222, 0.8), (40, 192, 1)))


def tiled_floor():
    rows = (0, 26, 60, 104, 160, 234)

    def corner(column, row):
        return 320 + column * (62 + rows[row] * 0.282), FLOOR_TOP + rows[row]

    tiles = (polygon([corner(column, row), corner(column + 1, row), corner(column + 1, row + 1),
                      corner(column, row + 1)])
             for row in range(len(rows) - 1) for column in range(-6, 6) if (column + row) % 2 == 0)
    return join(rect(LEFT, FLOOR_TOP, WIDTH, 200, linear("#D9C0F7", "#F3E8FF")),
                path(join(tiles), WHITE, opacity=0.65),
                rect(LEFT - 4, FLOOR_TOP - 12, WIDTH + 8, 14, WHITE, stroke="#C5ABEA", stroke_width=3))


def walls():
    paper = pattern(80, 96, rect(0, 0, 40, 96, WHITE, opacity=0.3),
                    circle(20, 72, 3.5, "#FF9CC8", opacity=0.6),
                    at(60, 24, path(HEART_SHAPE, WHITE), scale=0.16, opacity=0.8))
    panels = (rect(x, 636, 84, 96, "#D6FAF0", 12, stroke=PANELLING, stroke_width=3)
              for x in range(-136, 720, 106))
    # The wallpaper's shade runs over what a 2:3 window shows; above that the wall goes on in its top colour.
    shade = linear("#FFC9E2", "#FFEAF1", end=(0, 770), absolute=True)
    return join(rect(LEFT, TOP, WIDTH, 770 - TOP, shade), rect(LEFT, TOP, WIDTH, 770 - TOP, paper),
                rect(LEFT, 610, WIDTH, 150, "#BDF2E4"), panels,
                rect(LEFT - 4, 600, WIDTH + 8, 16, WHITE, stroke=PANELLING, stroke_width=3))


def mirror():
    def bulb(degrees):
        across, down = polar(1, degrees)
        return at(111 * across, 147 * down, glow(0, 0, 24),
                  circle(0, 0, 9, "#FFFBE0", stroke="#E0A030", stroke_width=2.5))

    return join(blurred(8, ellipse(6, 10, 124, 160, PINK.outline), opacity=0.18),
                ellipse(0, 0, 124, 160, GILT),
                ellipse(0, 0, 98, 134, linear("#F2FCFF", "#A9DFF8"), stroke=GILT.outline),
                shine("M-68-38L-6-104M-64-8L26-102", 12),
                mirrored(bulb(degrees) for degrees in range(26, 160, 26)),
                at(0, -148, bow(), scale=0.75, outline=3), sparkles((56, -52, 1)))


def vanity():
    side = [path("M-115 60Q-118 90-108 114H-96Q-86 90-89 60Z", GILT)]
    drawer = [rect(-115, 22, 108, 40, PAINTED_WOOD.light, 12, stroke="#EBA0C4", stroke_width=3),
              circle(-61, 42, 7, GOLD, stroke_width=2.5)]
    return join(shadow(0, 116, 160, 18), mirrored(side), rect(-130, 0, 260, 76, PAINTED_WOOD, 18),
                mirrored(drawer),
                rect(-144, -12, 288, 22, WHITE, 11, stroke=PAINTED_WOOD.outline),
                at(118, -34, bottle(CHERRY), scale=0.56, outline=3))


def shelf():
    return join(shadow(60, 20, 110, 12),
                rect(-12, 0, 176, 14, WHITE, 7, stroke=PAINTED_WOOD.outline, stroke_width=3),
                at(30, -28, lotion(MINT), scale=0.68, outline=3),
                at(80, -24, bottle(LILAC), scale=0.56, outline=3),
                at(128, -24, bottle(GOLD), scale=0.56, outline=3))


def chandelier():
    """Fills the wall above the logo on a tall screen; on others the logo hides it."""
    lamp = [glow(0, -22, 30), circle(0, -20, 11, "#FFFBE0", stroke=GILT.outline, stroke_width=2),
            path("M-14-10H14Q12 4 0 4T-14-10Z", PINK.pale(0.2), stroke_width=2)]
    arms = ([tube(f"M0 10C{x * 0.3} 50 {x} 50 {x} {y}", GILT, 4, 2), at(x, y, lamp),
             at(x * 0.72, 52, gem(material.pale(0.2)), scale=0.2, outline=1.5)]
            for x, y, material in ((-88, 8, SKY), (-44, -2, LILAC)))
    return join(line("M0-160V-30", GILT.outline, 4, stroke_dasharray="4 7"), mirrored(arms),
                path("M0-38C18-22 4-12 14 8Q18 30 0 38Q-18 30-14 8C-4-12-18-22 0-38Z", GILT,
                     stroke_width=2.5),
                at(0, 54, heart(PINK.pale(0.2)), scale=0.28, outline=2))


def awning():
    flap = "M0-4H64V34C64 72 0 72 0 34Z"
    pair = [path(flap, PINK), at(64, 0, path(flap, "#FFF6FA", stroke="#D9679F")), shine("M11 10V34", 5)]
    return join(blurred(8, rect(LEFT - 20, 20, WIDTH + 40, 50, PINK.outline), opacity=0.2),
                (at(x, 0, pair, stroke_width=3) for x in range(-128, 768, 128)))


def ceiling():
    """The wall above the awning, which only a tall window shows: a cornice and a chandelier hung from it."""
    cornice = [blurred(6, rect(LEFT, TOP + 30, WIDTH, 24, PINK.outline), opacity=0.18),
               rect(LEFT - 4, TOP, WIDTH + 8, 40, WHITE, stroke=PANELLING, stroke_width=3),
               (circle(x, TOP + 20, 7, "#FFD3E6", stroke="#EBA0C4", stroke_width=2.5) for x in range(-20, 680, 60))]
    return join(cornice, at(320, TOP + 215, chandelier(), scale=1.1),
                at(96, TOP + 300, heart(PINK.pale(0.3)), scale=0.3, rotate=-12, outline=2),
                at(548, TOP + 330, star(LILAC.pale(0.3)), scale=0.34, rotate=10, outline=2),
                sparkles((170, TOP + 220, 0.7), (470, TOP + 190, 0.8), (600, TOP + 420, 0.6), (40, TOP + 460, 0.6)))


backdrop("ui_bg_kj.jpg", walls(), tiled_floor(), at(480, 516, mirror()), at(480, 700, vanity()),
         at(0, 366, shelf()), at(320, 206, chandelier()), awning(), ceiling())
picture("ui_yw.png", (640, 372), logo())
picture("ui_rw.png", (640, 600), at(232, 196, girl(holding_kitten=True), scale=0.9, outline=4))

"""The tables that a hand rests on: a towel on tiles for the spa, a quilted cushion for the close-ups.

The hand lies at the bottom of the screen, so on a tall one there is more table above it. The flowers lie on
the towel, which they decorate: the tiles above it have only bubbles.
"""

from kit import *

# The spa's hand is held in the lower right corner, and its towel with it.
SPA_SIDE = (1, 0)


def tiles():
    tile = pattern(80, 80, rect(0, 0, 80, 80, "#EAFDF8"),
                   rect(2, 2, 76, 76, linear("#C9F7EE", "#A5EADF"), 12),
                   shine("M11 30V18Q11 11 18 11H30", 4))
    return rect(*bleed(SPA_SIDE), tile)


def spa_towel():
    loops = pattern(16, 14, line("M2 8Q6 2 10 8", WHITE, 1.6, opacity=0.28))
    return join(blurred(8, rect(42, 262, 564, 760, MINT.outline, 48), opacity=0.35),
                rect(36, 250, 568, 780, linear("#DCC6FF", "#C3A4F7"), 48, stroke="#9A74DC"),
                rect(36, 250, 568, 780, loops, 48),
                rect(54, 268, 532, 760, "none", 32, stroke=WHITE, stroke_width=3, stroke_dasharray="10 10",
                     opacity=0.8),
                line("M38 730H602M38 756H602", WHITE, 12, opacity=0.35, stroke_linecap="butt"))


def blossom(x, y, material, size, turn):
    return join(shadow(x + 3, y + 22 * size, 40 * size, 15 * size),
                at(x, y, leaf(), flower(material), scale=size, rotate=turn, outline=3))


def bubbles(*places):
    return join(at(x, y, bubble(), scale=size) for x, y, size in places)


def cushion():
    quilt = pattern(113, 113, rect(0, 0, 113, 113, radial("#FFEAF3", "#FFD0E5", radius=0.75)),
                    line("M0 0H113V113H0Z", WHITE, 5, stroke_dasharray="7 9.14", opacity=0.9),
                    patternTransform="rotate(45)")
    buttons = (at(x + row % 2 * 80, row * 80, heart(PINK.pale(0.35)), scale=0.2, outline=2)
               for row in range(-7, 13) for x in range(-160, 801, 160))
    vignette = radial((0.55, LILAC.base, 0), (1, LILAC.base, 0.4), radius=0.75, box=(0, 0, *SCREEN))
    return join(rect(*bleed(), quilt), buttons, rect(*bleed(), vignette))


backdrop("ui_bgt_2.jpg", tiles(), spa_towel(),
         blossom(140, 340, PEARL, 0.8, -40), blossom(562, 600, PINK, 1.15, -20), blossom(540, 664, PEARL, 0.6, 90),
         bubbles((548, 500, 1), (576, 452, 0.55), (88, 690, 1.1), (72, 640, 0.55), (146, 410, 0.55),
                 (500, 704, 0.7), (150, 170, 0.9), (186, 132, 0.5), (470, 140, 0.7),
                 (80, -110, 0.8), (290, -200, 0.6), (560, -70, 0.5), (250, -460, 0.9), (600, -430, 0.55)),
         side=SPA_SIDE)
backdrop("ui_bgt_3.jpg", cushion(),
         sparkles((80, 400, 0.9), (560, 480, 1.1), (160, 200, 0.7), (480, 290, 0.7), (76, 720, 0.7),
                  (400, -120, 0.8), (120, -300, 0.7), (560, -420, 0.9)))

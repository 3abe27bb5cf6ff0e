"""The rosette with its nine popping letters, and the dialog that offers a home-screen shortcut."""

from kit import *

ROSETTE_SIDE = 160
# The game sets the letters on an arc of 0.4 of the rosette's width, each overlapping the last by a fifth.
LETTERS = "*SPARKLE*"
LETTER_SIZE = (30, 36)


def rosette(pressed):
    material = Material(LILAC.base, LILAC.shade, LILAC.shade, LILAC.outline) if pressed else LILAC
    return at(0, 0, path(scalloped(18, 72), material),
              circle(0, 0, 47, CREAM, stroke=LILAC.outline, stroke_width=3),
              at(0, 6, kitten_head("smile" if pressed else "normal"), scale=0.52, outline=2.5),
              at(0, 55, bow(), scale=0.68, outline=3), scale=0.95 if pressed else 1)


def app_icon():
    """The game as it looks on a home screen, 120 across."""
    tile = rect(-58, -58, 116, 116, radius=28)
    return join(rect(-58, -58, 116, 116, PINK, 28),
                clipped(tile, glow(0, 0, 70), at(0, 14, girl_head(), scale=0.37, outline=2)),
                rect(-58, -58, 116, 116, "none", 28, stroke=PINK.outline))


def plus_badge():
    return join(circle(0, 0, 22, LIME, stroke_width=3), line("M-11 0H11M0-11V11", WHITE, 7))


def phone():
    """A home screen with one place still free, 190 by 270."""
    places = [(x, y) for y in (-72, -18, 36) for x in (-50, 0, 50)]
    others = (rect(x - 18, y - 18, 36, 36, material.pale(0.3), 10, stroke_width=2)
              for (x, y), material in zip(places[:4] + places[5:], CANDY))
    return join(shadow(0, 136, 110, 12), rect(-94, -134, 188, 268, SKY, 28),
                rect(-81, -110, 162, 204, linear("#F2FCFF", "#D5EFFF"), 12, stroke=SKY.outline,
                     stroke_width=3),
                others,
                rect(-19, -37, 38, 38, WHITE, 10, stroke=PINK.shade, stroke_width=3, stroke_dasharray="5 7"),
                line("M-18-122H18", SKY.outline, 5), circle(0, 113, 10, PEARL, stroke_width=3))


picture("ui_start.png", (ROSETTE_SIDE, ROSETTE_SIDE), rosette(pressed=False), centred=True)
picture("ui_start1.png", (ROSETTE_SIDE, ROSETTE_SIDE), rosette(pressed=True), centred=True)
for place, letter in enumerate(LETTERS, 1):
    art = at(0, 0, star(), scale=0.26, outline=2) if letter == "*" else word(letter, 0, 10, 30, LILAC)
    picture(f"vextu/{place}.png", LETTER_SIZE, art, centred=True)

picture("shortcut/add_2_screen.png", (96, 96), sticker(at(-2, -3, app_icon(), scale=0.6, outline=3), edge=4),
        at(28, 27, plus_badge(), scale=0.76), centred=True)
picture("shortcut/ui_tkt.png", (540, 640),
        at(0, -12, panel(490, 520)), at(0, -266, ribbon("Sparkle Salon", 380)),
        text("Add to your home screen?", 0, -186, 32),
        at(92, -30, phone(), scale=0.94, outline=4), glow(-118, -14, 110, colour=GOLD.light),
        at(-118, -14, sticker(app_icon()), rotate=-8), at(-66, 38, plus_badge()),
        tube("M-84-100Q-10-168 58-92", GOLD, 9, 3),
        at(66, -80, path(rounded([(0, 20), (-19, -12), (19, -12)], 5), GOLD, stroke_width=3), rotate=-36),
        sparkles((-186, -104, 0.8), (-176, 78, 0.6), colour=GOLD.shade), centred=True)
for name, state in (("shortcut/ui_btn_1.png", NORMAL), ("shortcut/ui_btn_2.png", PRESSED)):
    picture(name, (240, 100), pill_button("OK", (240, 100), LIME, state, "tick"), centred=True)

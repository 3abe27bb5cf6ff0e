"""The doodle screen's top bar and the keys on it."""

from kit import *
from pictures.draw.sheets import COMMON, DRAW, FOLDER

KEY = (100, 100)
CHOSEN = Material(WHITE, GOLD.light, GOLD.base, GOLD.outline)
PLAIN = Material(WHITE, WHITE, "#F1E4FF", "#A982DC")


def key(width, height, material, sunk=False, radius=20):
    """A rounded key that fills its canvas. A sunk one has lost its edge."""
    left, top = 3 - width / 2, 3 - height / 2
    if sunk:
        return rect(left, top + 2, width - 6, height - 8, material, radius)
    edge = mix(material.shade, material.outline, 0.4)
    return group(rect(left, top + 5, width - 6, height - 11, edge, radius, stroke=material.outline),
                 rect(left, top, width - 6, height - 12, material, radius), stroke_width=3)


def palette():
    board = "M-50 6C-56-26-20-42 12-38C44-34 58-12 52 8C47 24 28 14 22 24C18 34 8 40-12 37C-32 34-47 24-50 6Z"
    spots = zip(((-32, 8), (-27, -15), (-5, -24), (18, -21), (36, -6)), (CHERRY, GOLD, LIME, SKY, LILAC))
    return join(path(board, CREAM), circle(-4, 19, 7, LILAC.base, stroke=CREAM.outline, stroke_width=3),
                ([circle(x, y, 9, paint, stroke_width=2), gloss(x - 2, y - 3, 4, 3)]
                 for (x, y), paint in spots))


def bar():
    trim = (circle(x, 109, 1.8, WHITE) for x in range(8, 640, 16))
    return join(rect(0, 0, 640, 114, linear(LILAC.light, LILAC.base)), rect(0, 0, 640, 4, WHITE, opacity=0.6),
                rect(0, 104, 640, 10, PINK.base), line("M0 104H640M0 113H640", PINK.outline, 2), trim,
                line("M442 72c14-50 34-46 30-18s22 26 40-6", WHITE, 8, opacity=0.85),
                drop_shadow(at(566, 53, palette(), rotate=-8)),
                sparkles((446, 26, 0.5), (500, 84, 0.4), (624, 20, 0.4)))


picture(f"{FOLDER}/ui/draw_xdt.png", (640, 114), bar())
frame(DRAW, "draw_zjt1.png", KEY, key(*KEY, PLAIN), centred=True)
frame(DRAW, "draw_zjtd.png", KEY, key(*KEY, CHOSEN, sunk=True), centred=True)
frame(COMMON, "draw_zfh1.png", KEY, round_button("", LIME, size=100), centred=True)
frame(COMMON, "draw_zfh2.png", KEY, round_button("", LIME, PRESSED, size=100), centred=True)
frame(COMMON, "draw_jtz.png", (72, 72), at(0, -2, icon("back", LIME), scale=0.82), centred=True)

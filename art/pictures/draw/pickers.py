"""The panels that drop over the doodle screen, with their cells, segments and buttons."""

from kit import *
from kit.motifs import motif
from pictures.draw.bar import CHOSEN, PLAIN, key
from pictures.draw.pens import rainbow_pen
from pictures.draw.sheets import COMMON, DRAW, FOLDER

WIDTH = 580
CELL = Material(WHITE, WHITE, "#FFEFDD", "#DDB48C")
TAB = Material(WHITE, PINK.pale(0.6).light, PINK.light, PINK.shade)


def board(height, top, bottom, banner_y, paper=CREAM):
    """A panel between two heights of its canvas. The clear rest may hang below a short window."""
    return join(at(WIDTH / 2, (top + bottom) / 2, panel(WIDTH - 6, bottom - top, paper=paper)),
                at(WIDTH / 2, banner_y, ribbon(None, 500, height=height)))


def width_gauge():
    """The slider's track, which widens as the pen does, and the well in which the width shows."""
    return join(path(capsule((64, 656), (404, 656), 5, 19), SKY, stroke_width=3),
                shine("M150 653L398 645", 3),
                circle(490, 656, 35, LILAC.shade, stroke=LILAC.outline),
                line("M463 645A29 29 0 0 1 517 645", LILAC.outline, 6, opacity=0.3))


def segment(width, material, rounded_left=False, rounded_right=False, height=78):
    """One part of a row of tabs; only the row's two ends are round."""
    half, top = width / 2 - 1.5, -height / 2
    left, right = (26 if rounded_left else 5), (26 if rounded_right else 5)
    outline = (f"M{left - half} {top}H{half - right}q{right} 0 {right} {right}V{-top - right}"
               f"q0 {right} {-right} {right}H{left - half}q{-left} 0 {-left} {-left}V{top + left}"
               f"q0 {-left} {left} {-left}Z")
    return path(outline, material, stroke_width=3)


def segments(prefix, width):
    for name, ends in (("z", (True, False)), ("zj", (False, False)), ("y", (False, True))):
        for suffix, material in (("", TAB), ("d", CHOSEN)):
            frame(DRAW, f"{prefix}{name}{suffix}.png", (width, 108), segment(width, material, *ends),
                  centred=True)


def rainbow_card():
    """Stands in for the colour grid: this pen picks its own colours."""
    loops = "M-180 90C-120 110-70 20-110-10S-170 60-70 84S60-10 10-30S-30 70 70 70"
    colours = linear(*(hue.base for hue in RAINBOW), end=(1, 0))
    return join(rect(-236, -180, 472, 360, linear(SKY.light, WHITE), 30, stroke=SKY.base),
                at(-120, -104, motif("rainbow", 140)), line(loops, WHITE, 34), line(loops, colours, 22),
                drop_shadow(at(138, -6, rainbow_pen(), rotate=42, scale=2.1, outline=4)),
                sparkles((40, -120, 0.9), (180, 120, 0.8), (-20, 140, 0.5), colour=GOLD.base))


def speech_bubble():
    outline = "M-24-28H24Q36-28 36-16V8Q36 20 24 20H-2L-20 34-17 20H-24Q-36 20-36 8V-16Q-36-28-24-28Z"
    return join(path(outline, SKY), (circle(x, -4, 5, WHITE) for x in (-16, 0, 16)))


def friends():
    def friend(x, y, material):
        return at(x, y, path("M-22 30Q-22 4 0 4T22 30Z", material), circle(0, -12, 17, SKIN),
                  at(0, -12, tiny_face(), scale=0.4))

    return join(friend(16, -4, MINT), friend(-14, 4, PINK))


def photo():
    return join(rect(-34, -28, 68, 56, WHITE, 7, stroke=LILAC.outline), rect(-28, -22, 56, 44, SKY.light, 3),
                circle(14, -9, 7, GOLD.base), path("M-28 22V14L-12-6 2 12 11 4 28 18V22Z", LIME.base))


def paint_spots():
    return join(circle(x, y, 16, paint, stroke_width=3)
                for x, y, paint in ((0, -13, CHERRY), (-15, 12, GOLD), (15, 12, SKY)))


picture(f"{FOLDER}/ui/draw_uibg3.png", (WIDTH, 800), board(62, 52, 730, 71), width_gauge())
picture(f"{FOLDER}/ui/draw_uibg2.png", (WIDTH, 740), board(62, 34, 672, 47))
# Its stars stand as high as the stamp panel's, so its ribbon does too.
picture(f"{FOLDER}/ui/draw_uibg1.png", (WIDTH, 660), board(62, 34, 620, 47, paper=LILAC.shade))

frame(COMMON, "draw_gbbtn.png", (88, 88), round_button("close", CHERRY, size=88), centred=True)
# The row places the first star a little and the second well above the panel's ribbon, the second also over
# the title's middle. So each is drawn away from the middle of a larger frame: the second by the first, at the
# ribbon's left end, where even a long title leaves room.
STARS = ((40, GOLD, -14, (0, 24)), (26, MINT, 8, (-192, 54)), (34, SKY, 16, (0, 0)))
for index, (side, material, turn, (dx, dy)) in enumerate(STARS, 1):
    frame(COMMON, f"ui_xx{index}.png", (side + 2 * abs(dx), side + 2 * dy),
          at(dx, 1 + dy, star(material), scale=side / 112, rotate=turn, outline=2.5), centred=True)

frame(DRAW, "draw_tan.png", (72, 72),
      round_button(at(0, 2, path(HEART_SHAPE, WHITE), scale=0.5), PINK, size=72), centred=True)
frame(DRAW, "draw_cbd.png", (480, 368), rainbow_card(), centred=True)
for plain, chosen, size in (("xzd1", "xzd", (80, 100)), ("xkd", "xjd", (124, 92))):
    frame(DRAW, f"draw_{plain}.png", size, key(*size, CELL, radius=16), centred=True)
    frame(DRAW, f"draw_{chosen}.png", size, key(*size, CHOSEN, sunk=True, radius=16), centred=True)
segments("draw_ui", 106)
segments("draw_ui2", 178)

frame(DRAW, "draw_fxbg.png", (140, 140), key(140, 140, PLAIN, radius=30), centred=True)
for index, glyph in enumerate((photo(), speech_bubble(), friends(), icon("mail", PINK)), 1):
    frame(DRAW, f"draw_fx{index}.png", (112, 112), at(0, -3, glyph, scale=1.3, outline=3), centred=True)
for index, glyph in enumerate((paint_spots(), photo(), icon("camera", LILAC)), 1):
    frame(DRAW, f"draw_xzic{index}.png", (80, 72), glyph, centred=True)

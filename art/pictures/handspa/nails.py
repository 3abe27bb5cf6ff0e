"""The fingernail at close-up size: long, chipped, being clipped and neat; its hangnails; the big finger."""

from kit import *

from .hand import crease_colour
from .tools import clipper

NAIL_SIZE = (236, 600)
# Where the nail's canvas lies on the clipping frames, which start 120 above the screen.
NAIL_ON_FRAME = (203, 296)
FRAME_SIZE = (640, 960)

NAIL_BED = Material("#FFE9E6", "#FFC6C4", "#F9A3AA", "#C4706A")
# The hand shows nails at a sixth of this size, where an ordinary outline would vanish.
NAIL_OUTLINE = 9
_SIDES_AND_ROOT = "V470C222 548 176 584 118 584C60 584 14 548 14 470Z"
SHORT_NAIL = "M14 330C14 250 60 222 118 222C176 222 222 250 222 330" + _SIDES_AND_ROOT
LONG_NAIL = ("M14 330C12 260 14 190 30 142L58 132L72 104L104 116L130 96L156 120L186 116L204 148"
             "C220 196 224 260 222 330" + _SIDES_AND_ROOT)
# The nail after the first and the second snip, which go from left to right.
SNIPPED_ONCE = ("M14 330C14 262 44 232 88 224L92 112L104 116L130 96L156 120L186 116L204 148"
                "C220 196 224 260 222 330" + _SIDES_AND_ROOT)
SNIPPED_TWICE = ("M14 330C14 250 60 222 118 222Q140 222 158 227L160 120L186 116L204 148"
                 "C220 196 224 260 222 330" + _SIDES_AND_ROOT)
FINGER_SHAPE = "M124 980C128 850 130 700 130 590C130 460 210 385 320 385C430 385 510 460 510 590" \
               "C510 700 512 850 516 980Z"

# Where each finger's old polish has flaked off: (x, y, radius).
FLAKES = (((30, 150, 95), (215, 430, 52)),
          ((200, 150, 105), (24, 470, 48)),
          ((112, 104, 100), (170, 400, 36)),
          ((44, 170, 90), (200, 500, 50)),
          ((190, 170, 90), (150, 470, 34)))


def nail(shape, grubby=False):
    free_edge = linear("#F3E0B8", "#FFF9EA") if grubby else "#FFFBF5"
    return join(path(shape, lit(NAIL_BED)),
                clipped(shape, path("M0 90H236V340C210 240 26 240 0 340Z", free_edge),
                        ellipse(118, 590, 70, 74, WHITE, opacity=0.55)),
                line(shape, NAIL_BED.outline, NAIL_OUTLINE), shine("M52 345V440", 20), shine("M55 478v0", 18))


def old_polish(flakes):
    holes = [path(blob(radius, x + y, 11, 0.3, x, y)) for x, y, radius in flakes]
    return cut_out(holes, path(LONG_NAIL, CHERRY, stroke_width=NAIL_OUTLINE + 2), shine("M54 290V400", 22))


def clipping_frame(shape, jaws, lean, clipping=None):
    """The nail with the clipper at work above it, and perhaps a piece flying off: (x, y, turn)."""
    sliver = path("M-34 14L-26-14-4-8 12-22 32-10 34 16Q0 4-34 14Z", CREAM, stroke=NAIL_BED.outline)
    snap = line("M-78-4L-108 6M-80-34L-114-42M78-4L108 6M80-34L114-42", GOLD.base, 9)
    return at(*NAIL_ON_FRAME, nail(shape, grubby=True),
              at(*jaws, at(0, 0, clipper(closed=bool(clipping)), scale=0.84, rotate=180), clipping and snap,
                 rotate=lean),
              clipping and at(*clipping[:2], sliver, rotate=clipping[2]))


def close_up_finger(skin=SKIN):
    modelling = [blurred(22, at(-16, -6, line(FINGER_SHAPE, skin.shade, 70))),
                 glow(270, 860, 120, 220, skin.light), blush(320, 470, 230, 170, opacity=0.45),
                 blurred(7, rect(200, 470, 240, 304, skin.shade, 116), opacity=0.6)]
    return join(blurred(14, at(16, 16, path(FINGER_SHAPE, SHADOW)), opacity=0.28),
                path(FINGER_SHAPE, skin.base), clipped(FINGER_SHAPE, modelling),
                line("M250 900Q320 880 390 900M276 930Q320 918 364 930", crease_colour(skin), 6),
                line(FINGER_SHAPE, skin.outline, 6), shine("M160 600Q158 540 182 496M160 632v0", 11))


def hangnail():
    """A curl of dry skin that grows from 0,0 to the upper left."""
    return drop_shadow(path("M-17 8C-16-14-26-34-56-44C-26-66 20-42 17 8Q0 16-17 8Z", CREAM,
                            stroke=SKIN.outline),
                       line("M0 2Q0-26-20-42", SKIN.shade, 3), blur=2, dy=3)


def sore_spot():
    return join(blush(-4, -4, 50, 26, CHERRY.base), blush(-6, -20, 34, 44, CHERRY.base, opacity=0.7))


picture("szj_sb_cd_1.png", SCREEN, close_up_finger())
picture("tool_zjd_1.png", NAIL_SIZE, nail(LONG_NAIL, grubby=True))
picture("tool_zjd_9.png", NAIL_SIZE, nail(SHORT_NAIL), sparkles((170, 330, 1.7), (146, 388, 0.8)))
for count, flakes in enumerate(FLAKES, start=1):
    picture(f"tool_cl_{count}.png", NAIL_SIZE, old_polish(flakes))

picture("tool_zjd_2.png", FRAME_SIZE, clipping_frame(LONG_NAIL, (56, 150), -22))
picture("tool_zjd_3.png", FRAME_SIZE, clipping_frame(SNIPPED_ONCE, (124, 190), 0, (-50, 210, -40)))
picture("tool_zjd_4.png", FRAME_SIZE, clipping_frame(SNIPPED_TWICE, (190, 215), 12, (-10, 130, -15)))

# The game holds each by its root: (0.6, 0.2) of the left one's picture and (0.2, 0.1) of the right one's.
# The tweezers reach 0.3 of a picture's width, which is why there is so much room around them.
HANGNAIL_SIZE = (240, 200)
for piece, sore, root, flip in (("tool_dc_4.png", "tool_dc_3.png", (144, 160), False),
                                ("tool_dc_2.png", "tool_dc_1.png", (48, 180), True)):
    picture(piece, HANGNAIL_SIZE, at(*root, hangnail(), flip=flip))
    picture(sore, HANGNAIL_SIZE, at(root[0], root[1] - 4, sore_spot(), flip=flip))

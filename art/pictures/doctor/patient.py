"""The boy of levels 3 and 4, who peeps out from behind his own outstretched hand.

The game hangs hair, eyes and mouth on him by their top left corners, so each is a window on one drawing.
"""

from kit import *

HEAD = (398, 509)
HAIR_CORNER, EYES_CORNER, MOUTH_CORNER = (150, 8), (280, 330), (378, 526)
LIPS = "#7A2A2C"
CALM, RAISED, WORRIED = "M-62-18Q-46-28-28-22", "M-62-20Q-46-33-28-26", "M-62-13Q-42-14-26-27"


def on_head(corner, *art):
    return at(HEAD[0] - corner[0], HEAD[1] - corner[1], art, scale=0.8, rotate=-8, outline=4)


def body():
    """Hangs from the middle of the head down behind the desk."""
    reaching_arm = ("M-34 94C-72 94-84 130-90 190C-94 240-98 272-116 290L-280 380V470H-216"
                    "C-150 420-56 384-44 304C-36 250-34 200-34 150Z")
    return join(path("M-62 330L-68 470H78L72 330Z", SKY), line("M8 390V470", SKY.outline, 3),
                path(capsule((64, 200), (62, 322), 17, 15), TAN), ellipse(60, 334, 17, 20, TAN),
                path("M-14 84L-46 96Q-68 200-66 346Q0 362 62 346Q62 200 54 96L26 84Z", GOLD),
                line("M-60 306Q0 320 59 306", WHITE, 12, opacity=0.8, stroke_linecap="butt"),
                path("M44 92C74 98 82 140 82 296Q64 304 50 296Z", GOLD),
                at(12, 172, star(SKY), scale=0.55, outline=3), modelled(reaching_arm, GOLD),
                line("M-112 288Q-96 290-82 304M-104 270Q-88 268-72 276", GOLD.shade, 4),
                path("M-12 62V88Q8 110 28 88V62Z", TAN.shade, stroke=TAN.outline))


def brows(shape):
    return mirrored(line(shape, COCOA.outline, 6))


def open_eyes(squash=1):
    return at(0, 18, eyes(43.5, 0, "#B5702F"), scale=(1, squash))


def wince(pinch, tear_y):
    return join(brows(WORRIED), mirrored(line(f"M-62 {17 - pinch}L-28 18-62 {17 + pinch}", INK, 8)),
                at(72, tear_y, drop(), scale=0.8))


EYES = {
    1: [brows(CALM), open_eyes()],
    2: [brows(RAISED), mirrored(line("M-63 22Q-43-6-23 22", INK, 8))],
    3: wince(13, 48),
    4: wince(8, 60),
    5: [brows(CALM), at(0, 6, open_eyes(0.5))],
    6: [brows(CALM), mirrored(line("M-63 20Q-43 38-23 20", INK, 7))],
}
MOUTHS = {
    1: line("M-20 66Q0 82 20 66", LIPS, 6),
    2: at(0, 64, grin(), scale=1.2),
    3: [path("M-22 80C-24 54 24 54 22 80Q20 87 0 83Q-20 87-22 80Z", CHERRY.outline, stroke=LIPS),
        ellipse(0, 78, 11, 5, "#FF8FA8")],
}

picture("boy1.png", (504, 1060), at(*HEAD, body()), on_head((0, 0), boy_head(None)))
picture("boy1_hair.png", (352, 530), on_head(HAIR_CORNER, boy_hair()))
for index, art in EYES.items():
    picture(f"boy1_eye_{index}.png", (204, 244), on_head(EYES_CORNER, art))
for index, art in MOUTHS.items():
    picture(f"boy1_mouth_{index}.png", (64, 64), on_head(MOUTH_CORNER, art))

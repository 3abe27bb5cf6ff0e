"""The X-ray machine, the bones it shows and the four cracks it may find."""

from kit import *
from pictures.doctor.hand import (BACK_SIZE, FINGERS, INDEX, LITTLE, MIDDLE, OUTLINE_OF_HAND, RING, THUMB,
                                  as_back)
from pictures.doctor.palm_tools import bone

MACHINE_SIZE = (624, 608)
# Where the glass lies in the machine's picture. Held over the hand, the film fills it exactly.
GLASS = (14, 98, 540, 486)
FILM_SIZE = GLASS[2:]
FILM_TOP = 109
FILM = Material("#3B5BB5", "#22377F", "#172458", "#101A42")
BONE = Material(WHITE, "#EAF8FF", "#B5DDF7", "#7DB9EA")
# Where on each finger the cast goes, as a share of the way from its tip.
CRACKS = {1: (INDEX, 0.4), 2: (MIDDLE, 0.43), 3: (RING, 0.42), 4: (LITTLE, 0.3)}


def on_film(*art):
    return at((FILM_SIZE[0] - BACK_SIZE[0]) / 2, -FILM_TOP, as_back(art))


def long_bone(start, end, radius):
    shaft = polygon([start, end], closed=False)

    def shape(colour, grown):
        return join(line(shaft, colour, 2 * (radius * 0.72 + grown)),
                    (circle(*point, radius + grown, colour) for point in (start, end)))

    return join(shape(BONE.outline, 2.5), shape(BONE.base, 0))


def skeleton():
    joints = ((-0.03, 0.1), (0.25, 0.56), (0.71, 1.0))
    wrist = ((244, 660), (272, 650), (304, 650), (336, 656))
    return join((long_bone(finger.along(start), finger.along(end), 12) for finger in FINGERS for start,
                 end in joints),
                (long_bone(finger.along(1.17), end, 14) for finger, end in zip(FINGERS, wrist)),
                (long_bone(THUMB.along(start), THUMB.along(end), 14) for start,
                 end in ((0, 0.3), (0.58, 1.2))))


def film():
    flesh = path(OUTLINE_OF_HAND, FILM.light, stroke=SKY.base, opacity=0.8)
    grid = pattern(45, 45, line("M0 1H45M1 0V45", SKY.base, 1.5, opacity=0.16))
    return join(rect(0, 0, *FILM_SIZE, radial(FILM.base, FILM.shade, radius=0.7), 26),
                rect(0, 0, *FILM_SIZE, grid, 26),
                on_film(flesh, blurred(6, silhouette(SKY.base, skeleton())), skeleton()))


def crack():
    zigzag = "M-17-3L-8 5-2-6 5 6 10-4 17 2"
    return join(glow(0, 0, 40, colour=CHERRY.base, opacity=0.6),
                circle(0, 0, 31, "none", stroke=GOLD.base, stroke_width=5),
                line(zigzag, CHERRY.base, 10), line(zigzag, FILM.outline, 4.5))


def machine():
    """Only the panel on its right shows while it waits at the edge of the screen."""
    x, y, width, height = GLASS
    case = [rect(2, y - 14, 618, height + 34, SKY, 40), shine(f"M40 {y - 7}H330"),
            rect(562, 362, 48, 108, FILM, 16, stroke_width=3), at(586, 416, bone(BONE), rotate=90),
            (circle(586, 160 + index * 38, 13, lamp, stroke_width=3) for index,
             lamp in enumerate((CHERRY, GOLD, LIME))),
            line("".join(f"M572 {y + row}h28" for row in (12, 28, 404, 420, 436)), SKY.outline, 5,
                 opacity=0.5)]
    return join(cut_out(rect(x, y, width, height, radius=26), case),
                rect(x, y, width, height, "none", 26, stroke=SKY.outline))


def glass():
    pane = rect(*GLASS, FILM.light, 26, opacity=0.3)
    return join(pane, clipped(pane, line("M-20 330L220 60M30 350L290 60M380 620L600 370", WHITE, 22,
                                         opacity=0.25)))


picture("Xguangyi.png", MACHINE_SIZE, machine())
picture("Xguangyi2.png", MACHINE_SIZE, glass())
picture("Xguang1.png", FILM_SIZE, film())
for index, (finger, share) in CRACKS.items():
    picture(f"Xguang1_{index}.png", FILM_SIZE, on_film(finger.across(share, crack())))

"""The drawing of a child's hand, seen from the back on a whole screen, for any level that shows one."""

from collections import namedtuple

from kit import *

HAND_SHAPE = (
    "M178 980C184 900 188 840 184 802C180 765 148 735 129 690C112 650 111 610 100 570C94 550 87 532 83 517"
    "A33 33 0 0 1 143 489C156 512 168 540 178 566C183 580 197 580 198 564"                  # thumb
    "C199 540 197 500 195 460C190 400 183 340 182 273A32 32 0 0 1 246 267C255 335 263 400 265 488"  # index
    "C265 500 272 500 272 488C273 400 283 300 291 204A32 32 0 0 1 355 208C355 300 347 400 341 491"  # middle
    "C340 503 346 504 348 492C361 420 379 330 397 249A32 32 0 0 1 460 261C450 340 429 440 414 520"  # ring
    "C412 533 418 535 422 523C435 480 449 420 463 366A30 30 0 0 1 521 381C513 430 496 490 485 540"  # little
    "C478 575 483 620 475 665C466 720 430 760 428 805C427 850 432 910 439 980Z")

# The centre of the fingertip's round end, the middle joint, and the knuckle; `lean` is clockwise degrees.
Finger = namedtuple("Finger", "tip joint knuckle lean")
FINGERS = (Finger((114, 504), (141, 578), (166, 668), -20),
           Finger((214, 270), (224, 388), (236, 552), -5),
           Finger((323, 206), (313, 356), (304, 542), 4),
           Finger((428, 255), (403, 382), (370, 550), 11),
           Finger((492, 374), (469, 466), (436, 578), 15))

_WEBS = "M190 580Q194 625 216 662M269 500V524M344 503L341 526M417 534L411 552"


def crease_colour(skin):
    return mix(skin.shade, skin.outline, 0.25)


def _modelling(skin):
    """Soft light along each finger and on the back, warmth at the tips, shade between the fingers."""
    lights = (line(polygon([finger.tip, finger.joint, finger.knuckle], closed=False), skin.light, 24)
              for finger in FINGERS)
    return [blurred(8, at(-7, -2, line(HAND_SHAPE, skin.shade, 22)), at(-6, 0, lights),
                    line(_WEBS, skin.shade, 10, opacity=0.8),
                    line("M210 796Q305 822 404 796", skin.shade, 12, opacity=0.4)),
            glow(295, 640, 140, 150, skin.light, opacity=0.9),
            glow(285, 890, 80, 130, skin.light, opacity=0.8),
            (blush(*finger.tip, 44, 52, opacity=0.4) for finger in FINGERS),
            (blush(*place, 32, 24, opacity=0.28) for finger in FINGERS for place in finger[1:3])]


def _creases(skin):
    colour = crease_colour(skin)
    joint = line("M-15-3Q0-9 15-3M-10 7Q0 4 10 7", colour, 2.8)
    dimple = line("M-8 0Q0 6 8 0", colour, 3)
    return [(at(*finger.joint, joint, rotate=finger.lean) for finger in FINGERS),
            (at(*finger.knuckle, dimple, rotate=finger.lean) for finger in FINGERS[1:])]


def hand_back(skin=SKIN, *on_skin):
    """The hand without nails. `on_skin` is more art, which is cut to the hand and lies under its outline."""
    return join(path(HAND_SHAPE, skin.base), clipped(HAND_SHAPE, _modelling(skin), _creases(skin), on_skin),
                line(HAND_SHAPE, skin.outline),
                shine("M195 322L197 358M297 262L292 320M399 308L390 350M463 422L459 438"
                      "M121 602Q126 650 142 682", 5, opacity=0.7))


def hand_shadow(opacity=0.2):
    return blurred(8, at(9, 12, path(HAND_SHAPE, SHADOW)), opacity=opacity)

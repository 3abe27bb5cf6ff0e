"""The paw of levels 5 and 6, the toe behind their close-ups, and the hint that points at a claw."""

from kit import *
from pictures.pet.fur import COATS, PAW_MIDDLE, PAW_OUTLINE, PAW_SIZE, TOE_SIZE
from pictures.pet.fur import paw_features, paw_fur, toe_fur, toe_pad

picture("spa_body_cat_1.png", PAW_SIZE, paw_features())
picture("spa_body_cat_2.png", PAW_SIZE, paw_fur())
# Only the ornament level lays the paw on a cushion, where it casts this shadow.
picture("spa_body_cat_3.png", PAW_SIZE,
        blurred(9, at(PAW_MIDDLE + 8, 20, path(PAW_OUTLINE, SHADOW)), opacity=0.35))

for kind, coat in COATS.items():
    picture(f"espa_body_{kind}_1.png", TOE_SIZE, toe_pad(coat))
    picture(f"espa_body_{kind}_2.png", TOE_SIZE, toe_fur(coat))
    picture(f"szj_body_{kind}_2.png", TOE_SIZE, toe_fur(coat), toe_pad(coat))


def claw_hint():
    """A pointing hand. The game puts it below and left of a claw, so its fingertip is off-centre."""
    hand = ("M-11 14V-38C-11-54 11-54 11-38V-12C14-22 28-20 28-8C32-16 44-12 44-2C50-8 58-2 57 8"
            "C56 36 50 46 42 56H2C-10 46-22 30-30 16C-36 2-20-2-11 14Z")
    ripples = [circle(0, -42, radius, "none", stroke=colour, stroke_width=width)
               for radius in (20, 32) for colour, width in ((WHITE, 9), (PINK.shade, 4))]
    return join(ripples, drop_shadow(path(hand, PEARL, stroke=LILAC.outline),
                                     line("M11-12V4M28-8V6M44-2V8", LILAC.outline, 3),
                                     rect(-4, 52, 52, 17, PINK, 7)))


picture("ui_tap_2.png", (170, 160), at(20, 0, claw_hint()), centred=True)

"""What ails the boy's hand, drawn around 0,0: sore-looking, but never frightening.

A picture's box is what a tool has to touch, so small injuries have some clear room around them.
"""

from kit import *
from pictures.doctor.hand import BACK_SKIN, OUTLINE_OF_HAND, as_back

SORE = Material("#FFB3A8", "#FF7A70", "#F0504F", "#B8303C")
WOOD = Material("#E9B674", "#B9773A", "#8E5326", "#55300F")
SPOT = Material("#8B7391", "#5E4666", "#46304F", "#33203B")


def redness(rx, ry):
    return glow(0, 0, rx, ry, "#FF5A5F", opacity=0.75)


def burn(seed):
    flame = "M0 15C-15 15-16-1-8-8Q-7-1-3-2Q-7-13 3-20C3-9 14-7 13 4Q12 15 0 15Z"
    return join(at(0, 0, path(blob(25, seed, wobble=0.13), SORE, stroke_width=2.5), scale=(0.95, 1.25)),
                path(flame, ORANGE.base, stroke=GOLD.light, stroke_width=2),
                at(0, 7, path(flame, GOLD.light), scale=0.45))


def blister():
    return join(redness(34, 34), circle(0, 0, 21, Material("#FFFBE0", "#FFD9B0", "#FF9C8A", SORE.outline),
                                        stroke_width=3), gloss(-6, -9, 9, 6, -30), circle(9, 9, 2.5, WHITE))


def cut(course):
    return join(redness(20, 45), line(course, SORE.outline, 10), line(course, SORE.base, 4.5))


def callus():
    horn = Material("#FFF6C4", "#F2D67E", "#D9B04E", "#9C7428")
    return join(ellipse(0, 0, 23, 18, horn, stroke_width=3),
                line("M-13 3Q-14-10 1-10Q14-9 13 2M-5 8Q-8-3 1-3Q7-1 5 5", horn.outline, 2, opacity=0.6))


def splinter():
    """Sticks in the skin at 0,34."""
    return join(at(0, 24, redness(16, 14)),
                path("M0 32L-10-14-8-32-2-24 3-35 6-24 11-28 9-8Z", WOOD, stroke_width=3),
                line("M-3-16L0 12", WOOD.light, 2))


def black_spot(seed, radius):
    return join(path(blob(radius, seed, wobble=0.22), SPOT, stroke_width=2.5),
                gloss(-4, -6, 6, 3, -25, opacity=0.6),
                circle(radius + 3, 9, 3, SPOT.base), circle(-radius - 1, -11, 2.5, SPOT.base))


def bite():
    teeth = (at(0, 0, rect(-4.5, -28, 9, 12, SORE.outline, 4), rotate=side + step)
             for side in (0, 180) for step in (-52, -26, 0, 26, 52))
    return join(redness(36, 36), teeth)


def swelling():
    """See-through enough for the tooth marks beneath it."""
    bump = Material("#FFD0DC", "#FF7F9E", "#E8467A", "#B02C5E")
    return join(redness(50, 50), circle(0, 0, 39, bump, stroke_width=3, fill_opacity=0.62),
                gloss(-12, -21, 17, 9, -28))


def scrape(tilt):
    return at(0, 0, redness(46, 27), line("M-30-11H20M-36 0H34M-22 11H28", SORE.outline, 4.5, opacity=0.85),
              line("M29-11v0M-31 12v0M-8-19v0M8 19v0", SORE.outline, 4), rotate=tilt)


def vein():
    """Opaque in the middle, where it hides the needle's point."""
    skin = mix(BACK_SKIN.base, BACK_SKIN.light, 0.55)
    return join(ellipse(0, 0, 24, 20, radial((0.6, skin), (1, skin, 0))),
                line("M-6 22Q2 8-1 0Q-4-10-12-18M-1 0Q8-6 12-17", "#7FA6C9", 4.5, opacity=0.6))


def bandage():
    """Wound round the back of the hand, in that picture's coordinates."""
    band = "M200 462L490 490V622L214 584Q180 570 190 524Z"
    weave = pattern(9, 9, line("M0 4H9M4 0V9", PEARL.shade, 1, opacity=0.7))
    turns = "M204 504L490 534M192 542L490 578"
    hand = as_back(path(OUTLINE_OF_HAND, WHITE, stroke=WHITE, stroke_width=6))
    return masked(hand, path(band, PEARL), path(band, weave), line(turns, PEARL.outline, 3, opacity=0.6),
                  clipped(band, as_back(line(OUTLINE_OF_HAND, PEARL.outline, 6))),
                  at(340, 545, heart(), scale=0.5, rotate=10, outline=3))


CUTS = ("M-4-30L6-15-6-1 6 13-3 30", "M4-30L-5-10 5 8-4 30", "M-6-29L5-17-5-6 6 6-5 17 4 29")

for finger in (1, 2, 3, 4):
    picture(f"hongzhong{finger}.png", (72, 92), burn(finger), centred=True)
    picture(f"hongzhong{finger}_1.png", (72, 112), redness(31, 54), centred=True)
for index, shape in enumerate(CUTS, 1):
    picture(f"shangkou{index}.png", (52, 92), cut(shape), centred=True)
for index, radius in enumerate((15, 13, 17), 1):
    picture(f"heiban{index}.png", (64, 64), black_spot(index, radius), centred=True)
picture("hongpao.png", (84, 84), blister(), centred=True)
picture("laojian.png", (60, 52), callus(), centred=True)
picture("ci.png", (48, 76), splinter(), centred=True)
picture("yayin1.png", (92, 92), bite(), centred=True)
picture("yayin.png", (104, 104), swelling(), centred=True)
picture("cashang.png", (112, 84), at(0, 0, scrape(-18), scale=1.15), centred=True)
picture("cashang2.png", (96, 68), at(0, 0, scrape(12), scale=0.85), centred=True)
picture("zhezhao.png", (76, 68), vein(), centred=True)
# The game lays the strip's lower right corner on 476,640 of the back of the hand.
picture("shabu_2.png", (380, 200), at(-96, -440, bandage()))

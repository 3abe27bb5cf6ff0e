"""What comes and goes on the paw in the pet spa: mud, burrs, foam and drops of water."""

import random

from kit import *
from pictures.handspa.arm import MUD
from pictures.pet.fur import PAW_MIDDLE, PAW_OUTLINE

BURR = Material("#D9E88A", "#9DBB4A", "#718F33", "#4A5E22")
MATTED_FUR = Material(CREAM.base, "#F0D6AE", "#D9B283", "#96683E")
# The top left corners of the mud's and the foam's pictures, on the paw's.
MUD_CORNER = (132, 154)
FOAM_CORNER = (66, -10)


def on_paw(corner, *art):
    """Art drawn on the paw's canvas, kept inside its outline, for a picture that starts at `corner`."""
    inside = [path(PAW_OUTLINE, WHITE), line(PAW_OUTLINE, "#000", 8)]
    return at(-corner[0], -corner[1], masked(at(PAW_MIDDLE, 0, inside), art))


def splash(seed):
    """A flat splat of mud with droplets flung around it, 120 across."""
    chance = random.Random(seed)
    arms = 7
    runs = [path(capsule((0, 0), polar(chance.uniform(26, 44), index * 360 / arms + chance.uniform(-14, 14)),
                         17, chance.uniform(7, 13))) for index in range(arms)]
    droplets = [circle(*polar(chance.uniform(48, 58), (index + 0.5) * 360 / arms), chance.uniform(2, 5))
                for index in range(arms)]
    return join(group(path(blob(33, seed)), runs, droplets, fill=mix(MUD.light, MUD.base), opacity=0.92),
                blurred(4, path(blob(20, seed, x=3, y=3), MUD.shade), opacity=0.6),
                shine("M-19-6Q-17-17-6-19", 3.5, opacity=0.6))


def mud():
    splats = ((206, 226, 1.05), (430, 222, 1.1), (330, 326, 1.25), (222, 400, 1.05), (420, 446, 1.1),
              (300, 478, 0.8))
    dust = [path(blob(54 * size, seed, x=x, y=y), MUD.light) for seed, (x, y, size) in enumerate(splats)]
    tangles = "M172 318l8 20 8-16 9 18M444 290l7 20 9-17 8 16M326 408l6 20 9-16 8 17"
    return join(blurred(7, dust, opacity=0.3), line(tangles, MUD.shade, 3.5),
                (at(x, y, splash(seed), scale=size, rotate=seed * 9 - 20)
                 for seed, (x, y, size) in enumerate(splats)))


def lather(seed):
    """Covers the whole paw, so that the soap leaves foam wherever it goes."""
    chance = random.Random(seed)
    suds = radial(WHITE, WHITE, "#D3E9FF", centre=(0.42, 0.3), radius=0.72)
    places = [(x + row % 2 * 20 + chance.uniform(-9, 9), row * 32 + chance.uniform(-9, 9))
              for row in range(18) for x in range(50, 600, 40)]
    chance.shuffle(places)
    return join(rect(0, 0, 640, 560, "#E4F2FF"),
                (circle(x, y, chance.uniform(17, 30), suds, stroke="#B2D5F7", stroke_width=2)
                 for x, y in places),
                (at(x, y, bubble(), scale=chance.uniform(0.3, 0.75)) for x, y in places[:70]))


def burr():
    """A prickly little stowaway, 84 across."""
    return join(path(rounded(star_points(13, 43, 26), 3), BURR.shade, stroke=BURR.outline, stroke_width=3),
                circle(0, 0, 28, BURR, stroke_width=2.5), gloss(-10, -16, 9, 5, -30),
                at(0, 1, tiny_face(), scale=0.58))


def tuft():
    """The matted fur that holds a burr. It lies before some burrs and behind others."""
    lock = "M0 40Q-34 42-50 14Q-38 20-30 20Q-38 10-38-2Q-26 16-12 22Q-6 16 0 20Z"
    return mirrored(path(lock, MATTED_FUR.base), line(lock[:-1], MATTED_FUR.outline, 3),
                    line("M-8 33Q-20 33-28 27", MATTED_FUR.shade, 2.5))


picture("spa_tool_zw.png", (380, 386), on_paw(MUD_CORNER, mud()))
picture("spa_tool_pp_sz.png", (508, 550), on_paw(FOAM_CORNER, lather(4)))
picture("spa_tool_pp_wz.png", (508, 550), on_paw(FOAM_CORNER, lather(5)))
picture("spa_tool_mc_1.png", (100, 100), at(0, 2, drop_shadow(burr(), blur=2, dy=3)), centred=True)
# Its size is also how near the clipper must come to a burr.
picture("spa_tool_mc_2.png", (112, 136), at(0, 2, tuft()), centred=True)
picture("spa_tool_sd_1.png", (56, 72), drop_shadow(at(0, -2, drop(), scale=1.5), blur=2, dy=3), centred=True)

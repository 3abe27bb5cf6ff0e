"""Small things that turn up everywhere, as stickers, stamps and decoration.

Each is drawn around 0,0 and is about 100 across unless it says otherwise; at() places and scales it.
"""

from .faces import tiny_face
from .finish import blurred, gloss, shadow, shine
from .geometry import polar
from .palette import CHERRY, GOLD, LILAC, LIME, PEARL, PINK, SHADOW, SKY, WHITE
from .svg import at, circle, ellipse, group, join, line, mirrored, path, radial, rect

HEART_SHAPE = "M0 40C-20 28-46 8-46-14C-46-42-12-48 0-22C12-48 46-42 46-14C46 8 20 28 0 40Z"
STAR_SHAPE = ("M-5-45Q0-54 5-45L14-27Q16-23 20-22L40-19Q51-17 44-9L30 6Q27 9 28 13L30 34Q32 44 22 39L4 30"
              "Q0 28-4 30L-22 39Q-32 44-30 34L-28 13Q-27 9-30 6L-44-9Q-51-17-40-19L-20-22Q-16-23-14-27Z")
SPARKLE_SHAPE = "M0-20Q3-3 17 0Q3 3 0 20Q-3 3-17 0Q-3-3 0-20Z"
CLOUD_SHAPE = "M-62 22C-88 22-86-12-60-10C-60-36-30-42-18-26C-6-56 42-50 42-18C70-28 92 22 58 22Z"
SUDS = radial((0.55, WHITE), (1, "#D5E8FF"), centre=(0.4, 0.3), radius=0.7)

_FOAM_LUMPS = ((-52, 12, 10), (54, 14, 9), (-34, 4, 18), (38, 2, 16), (-12, -14, 21), (16, -16, 14),
               (-14, 20, 15), (26, 22, 13), (8, 6, 20), (-34, 24, 8), (4, 30, 8))
_FOAM_BUBBLES = ((30, -20, 13), (-30, -14, 9), (-4, 12, 8), (50, -12, 5), (-56, -8, 5))


def heart(material=PINK):
    return join(path(HEART_SHAPE, material), gloss(-23, -19, 14, 9, -35),
                shine("M35-10Q32 6 16 19", opacity=0.5))


def star(material=GOLD):
    return join(path(STAR_SHAPE, material), shine("M-34-11L-14-15-3-35", 5))


def sparkle(colour=WHITE):
    """A four-pointed twinkle, 40 high."""
    return path(SPARKLE_SHAPE, colour)


def sparkles(*places, colour=WHITE):
    """Twinkles at (x, y, scale) places."""
    return join(at(x, y, sparkle(colour), scale=scale) for x, y, scale in places)


def bubble():
    """A soap bubble, 42 across."""
    film = radial((0.55, WHITE, 0.08), (0.85, "#DDF4FF", 0.4), (1, "#FFE0F4", 0.8))
    return join(circle(0, 0, 20, film, stroke=WHITE, stroke_width=1.6, stroke_opacity=0.85),
                ellipse(-7, -9, 6, 3.5, WHITE, -38), shine("M13 5Q11 11 5 13", 2))


def foam():
    """A heap of lather, 130 by 80."""
    lumps = [circle(*lump) for lump in _FOAM_LUMPS]
    film = radial((0, "#F4FBFF"), (0.6, "#CDEBFF"), (1, "#F2CFFA"), centre=(0.4, 0.35), radius=0.65)
    bubbles = ([circle(x, y, radius, film, stroke="#8DBDEB", stroke_width=1.8),
                ellipse(x - radius * 0.3, y - radius * 0.4, radius * 0.4, radius * 0.23, WHITE, -35)]
               for x, y, radius in _FOAM_BUBBLES)
    return join(blurred(3, at(2, 6, lumps, fill=SHADOW), opacity=0.18),
                group(lumps, fill=WHITE, stroke="#9CC4EA", stroke_width=5), group(lumps, fill=SUDS), bubbles)


def cloud():
    """160 by 70."""
    return path(CLOUD_SHAPE, SUDS)


def drop(material=SKY):
    """A drop of water, 28 by 38."""
    return join(path("M0-20C-16 4-12 16 0 16C12 16 16 4 0-20Z", material, stroke_width=3),
                circle(-4, 5, 3.2, WHITE))


def bow(material=PINK):
    """90 by 50."""
    loop = [path("M0 0C-14-26-42-32-43-8C-48 26-20 28 0 0Z", material),
            line("M-8-2L-22-7M-8 3L-21 7", material.outline, 2.5), shine("M-35-10Q-33-19-24-16")]
    return join(mirrored(loop), ellipse(0, 0, 10, 11, material), circle(-3, -4, 3, WHITE))


def flower(material=PINK, centre=GOLD):
    """64 across."""
    petals = (circle(*polar(17, index * 72), 13, material) for index in range(5))
    return join(petals, circle(0, 0, 10, centre), circle(-3, -3, 3, WHITE))


def leaf(material=LIME):
    """Grows from 0,0 to the upper right, 64 long."""
    return join(path("M0 0Q10-40 52-38Q48 2 0 0Z", material),
                line("M6-4L36-26", material.outline, 2, opacity=0.4))


def gem(material=SKY):
    cut = "M-24-28H24L42-6 0 38-42-6Z"
    return join(path(cut, material), path("M-24-26L-14-6H-40ZM0-26L14-6H-14Z", WHITE, opacity=0.55),
                path("M14-6H40L0 36ZM24-26L14-6 0-26Z", material.shade, opacity=0.8),
                line("M-40-6H40M-24-26L-14-6 0 35 14-6 24-26M-14-6L0-26 14-6", WHITE, 1.8, opacity=0.8),
                line(cut, material.outline), sparkles((-15, -13, 0.55)))


def bottle(material=PINK):
    """Nail polish, from -72 to its foot at 42."""
    return join(shadow(0, 42, 40, 9), rect(-12, -24, 24, 14, GOLD, 3),
                path("M-14-22L-10-66Q0-74 10-66L14-22Z", PEARL), shine("M-5-60L-7-30"),
                path("M-16-13H16C38-8 40 26 26 38Q22 41 16 41H-16Q-22 41-26 38C-40 26-38-8-16-13Z", material),
                shine("M-24 20Q-28 2-16-4", 6), shine("M-16 34H16", 3, opacity=0.6),
                at(3, 14, path(HEART_SHAPE, WHITE), scale=0.26, opacity=0.9))


def lotion(material=SKY):
    """A pump bottle, from -52 to its foot at 40."""
    pump = "M0-30V-46H-14"
    return join(shadow(0, 40, 32, 7), line(pump, PEARL.outline, 13), line(pump, PEARL.base, 5),
                rect(-11, -34, 22, 14, GOLD, 3), rect(-24, -22, 48, 62, material, 16),
                ellipse(2, 12, 13, 15, WHITE, opacity=0.85), shine("M-16 18V-6"))


def strawberry():
    leaves = ("M0-38Q-12-48-26-40L-18-32Q-28-28-30-20Q-16-16-9-23Q-6-14 0-11Q6-14 9-23Q16-16 30-20"
              "Q28-28 18-32L26-40Q12-48 0-38Z")
    seeds = "M-22 0v3M-8 2v3M8 2v3M23 0v3M-15 17v3M0 18v3M15 17v3M-6 32v2M7 32v2"
    return join(path("M0 46C-18 42-40 12-38-12C-36-34-14-34 0-30C14-34 36-34 38-12C40 12 18 42 0 46Z",
                     CHERRY),
                line(seeds, GOLD.light, 4), shine("M-31-8Q-31 4-27 12"), path(leaves, LIME, stroke_width=3))


def butterfly(upper=SKY, lower=LILAC, body=PINK):
    spots = [ellipse(-33, -20, 10, 8, WHITE, 30, opacity=0.85), circle(-25, 20, 7, GOLD.light),
             circle(-16, -9, 3, WHITE)]
    return join(path("M0 0C-30-4-50 14-40 32C-28 48-6 34 0 8C6 34 28 48 40 32C50 14 30-4 0 0Z", lower),
                path("M0-2C-10-40-52-52-54-22C-54-4-34 4 0 2C34 4 54-4 54-22C52-52 10-40 0-2Z", upper),
                mirrored(spots, line("M-3-22Q-6-38-14-42", body.outline, 3)),
                ellipse(0, 8, 7, 22, body, stroke_width=3), circle(0, -16, 11, body, stroke_width=3),
                at(0, -17, tiny_face(), scale=0.27))


def ring(stone=PINK):
    return join(path("M0-22A32 32 0 1 0 .1-22ZM0-10A21 21 0 1 1-.1-10Z", GOLD, fill_rule="evenodd"),
                shine("M-26 6Q-28 22-15 32", 3.5), mirrored(circle(-22, -18, 8, PEARL, stroke_width=3)),
                at(0, -26, heart(GOLD), scale=0.56, outline=3),
                at(0, -26, heart(stone), scale=0.41, outline=2))


def tiara(material=GOLD, jewel=PINK):
    """120 by 64."""
    return join(path("M-46 30L-54-2-28 10 0-22 28 10 54-2 46 30Q0 16-46 30Z", material),
                shine("M-42 20L-45 9", 3),
                mirrored(circle(-54, -4, 6, PEARL, stroke_width=3)), circle(0, -24, 7, PEARL, stroke_width=3),
                at(0, 6, heart(jewel), scale=0.24, outline=2.4))


def sun():
    return join(circle(0, 0, 42, GOLD, stroke=GOLD.shade), at(0, -2, tiny_face(), scale=0.8))

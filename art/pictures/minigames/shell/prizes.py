"""The little stage of the prize boxes, and a box from shut to shining."""

from kit import *

from .pieces import common, sunburst

BOX_SIZE = (310, 380)


def curtain():
    cloth = "M-280-340H-150C-160-200-210-80-252-20C-226 60-226 130-232 180H-280Z"
    return join(path(cloth, PINK), line("M-190-300Q-206-160-258-40M-236-300Q-240-160-266-50M-256 20V166",
                                        PINK.shade, 5, opacity=0.7),
                rect(-286, -32, 44, 20, GOLD, 10, stroke_width=3))


def stage():
    opening = dict(x=-275, y=-335, width=550, height=640, radius=27)
    scene = [rect(**opening, fill=radial("#FFFDF0", "#FFE9C4", centre=(0.5, 0.5), radius=0.7)),
             sunburst(400, GOLD.base), rect(-280, 160, 560, 156, linear(LILAC.light, LILAC.base)),
             line("M-280 160H280", LILAC.shade, 3), mirrored(curtain()),
             sparkles((-130, -70, 0.9), (140, -40, 0.7), (96, -110, 0.5), (-170, 30, 0.5))]
    return join(at(0, -15, panel(580, 670)), clipped(rect(**opening), scene),
                rect(**opening, fill="none", stroke=LILAC.outline, stroke_width=3))


def lid():
    return join(at(0, -46, bow(GOLD), scale=1.75, outline=6),
                rect(-132, -22, 264, 58, PINK, 16, stroke_width=6),
                rect(-24, -22, 48, 58, GOLD, 4, stroke_width=6), shine("M-112-6H-50", 8))


def gift_box(lift=0, tilt=0, light=0):
    """The lid is `lift` above the box; `light` (0 to 1) is how brightly the prize shines out of it."""
    dots = (circle(x, y, 11, WHITE, opacity=0.75) for x, y in ((-84, 70), (-54, 122), (84, 70), (54, 122)))
    rays = [at(0, 0, sunburst(160 * light, GOLD.shade, 10)), glow(0, 0, 130 * light, colour=GOLD.light)]
    twinkles = sparkles((-104, -50, 1.6 * light), (112, -28, 1.2 * light), (-30, -40, light),
                        colour=GOLD.base)
    return join(shadow(0, 156, 150, 22), light and rays,
                lift and path("M-114 14L-94-12H94L114 14Z", PINK.outline, stroke=PINK.outline,
                              stroke_width=6),
                rect(-114, 10, 228, 146, PINK, 16, stroke_width=6), dots,
                rect(-22, 10, 44, 146, GOLD, 4, stroke_width=6), light and twinkles,
                at(0, -lift, lid(), rotate=tilt, scale=1 - lift / 500))


common("boxBar.png", (640, 760), stage())
common("choose.png", (520, 130), at(0, -4, ribbon("Pick a box!", 510, SKY, height=76)))
for step, pose in enumerate(((0, 0, 0), (40, -7, 0), (84, 10, 0), (96, 14, 0.6), (104, 17, 0.95)), start=1):
    common(f"xz{step}.png", BOX_SIZE, gift_box(*pose))
common("congrat.png", (500, 110), word("You got the key!", 0, 22, 54, PINK))
# The empty box fades away, so a friend stays behind to say that it was only bad luck.
common("sorry.png", (500, 560), word("Empty! Try again", 0, 22, 52, LILAC),
       at(0, 170, at(0, 0, path(CLOUD_SHAPE, SUDS, stroke=SKY.shade, stroke_width=2), scale=1.9),
          at(0, -8, tiny_face("sad"), scale=1.35), at(-44, 76, drop()), at(40, 84, drop(), scale=0.8)))

"""The hand spa's tools and their step icons. A tool's working end lies where the game tests it."""

from kit import *

STEEL = Material(WHITE, "#DDE3F5", "#A9B2D6", "#666C9F")
ICON_SIZE = (132, 132)


def emblem(x, y, size):
    return at(x, y, path(HEART_SHAPE, WHITE), scale=size, opacity=0.9)


def soap():
    """130 by 100."""
    return at(0, 8, rect(-58, -24, 116, 60, PINK, 26), rect(-58, -36, 116, 58, PINK, 26),
              rect(-40, -24, 80, 34, "none", 16, stroke=PINK.outline, stroke_width=2.5, opacity=0.35),
              emblem(0, -6, 0.26), shine("M-49-10Q-47-28-28-29", 5), at(30, -36, foam(), scale=0.45),
              rotate=-8)


def shower():
    """The head is around 0,0 and faces up and left; the handle reaches 175 to the right.

    It is chrome and pearl, like the towel and the remover, because each waits its turn tinted dark: what
    is white then turns an even grey in which its outline and holes still show what it is."""
    holes = [circle(*polar(radius, angle), 3.6) for radius, step in ((0, 360), (14, 60), (27, 30))
             for angle in range(0, 360, step)]
    handle = [path(capsule((20, 0), (158, 0), 13, 17), STEEL), rect(58, -19, 14, 38, SKY, 5, stroke_width=3),
              line("M96 0H142", STEEL.shade, 5), shine("M86-7L148-9"), emblem(152, 3, 0.16)]
    head = [ellipse(7, 0, 43, 48, STEEL), ellipse(-3, 0, 40, 47, PEARL),
            at(-4, 0, circle(0, 0, 37, SKY.pale(0.55), stroke=STEEL.outline, stroke_width=2.5),
               group(holes, fill=SKY.shade), scale=(0.84, 1)),
            gloss(-14, -24, 12, 6, rotate=-40)]
    return at(0, 0, handle, head, rotate=12)


TERRY = Material(WHITE, "#F7FBFF", "#D5E4F5", "#6E8DB8")


def _terry(shape):
    loops = pattern(12, 10, line("M2 6Q5 1 8 6", TERRY.shade, 1.4, opacity=0.7))
    return join(path(shape, TERRY), path(shape, loops))


def folded_towel():
    """140 by 110."""
    lower = "M-58-20H62Q66 10 64 38Q0 44-62 38Q-64 10-58-20Z"
    upper = "M-44-48Q6-54 50-48Q66-44 64-24L58 16Q-4 26-68 14L-62-28Q-60-46-44-48Z"
    fringe = "".join(f"M{x} 38v13" for x in range(-55, 60, 14))
    return join(tube(fringe, PEARL.outlined(TERRY.outline), 5, outline=3), _terry(lower), _terry(upper),
                clipped(lower, line("M-70 26Q0 32 70 26", SKY.light, 9)),
                clipped(upper, line("M-70-6Q-4 5 64-4", SKY.light, 10), line("M-70 8Q-4 19 64 10", SKY.base, 3)),
                line(upper, TERRY.outline), at(0, -24, heart(), scale=0.38, outline=3))


def open_towel():
    """The same towel shaken out, 150 by 150."""
    cloth = "M-60-62Q-28-74 2-64Q34-54 62-66Q74-4 66 56Q36 72 2 60Q-30 50-64 64Q-74 0-60-62Z"
    bands = "M-70-42Q-28-58 2-47Q34-37 70-50M-72 48Q-30 32 2 43Q36 55 72 38"
    return join(_terry(cloth), clipped(cloth, line(bands, SKY.light, 11), line(bands, SKY.base, 3)),
                line(cloth, TERRY.outline), line("M-42-22Q-47 0-43 20M44-18Q48 4 44 24", TERRY.shade, 3),
                at(0, -1, heart(), scale=0.5, outline=3))


def cream_tube():
    """Nozzle up, 90 by 172."""
    body = "M-24-54H24Q31-52 32-42L41 68H-41L-32-42Q-31-52-24-54Z"
    return join(path("M-8-68L-5-84H5L8-68Z", PEARL, stroke_width=3), rect(-16, -70, 32, 18, GOLD, 4),
                path(body, MINT), rect(-43, 66, 86, 17, MINT, 4),
                line("".join(f"M{x} 71v7" for x in range(-32, 33, 8)), MINT.outline, 2, opacity=0.5),
                ellipse(1, 14, 26, 32, WHITE, opacity=0.92), at(1, 14, flower(), scale=0.66, outline=2.5),
                shine("M-23-40L-26-14", 5))


def swab():
    """A cotton swab with its working end around 0,0, reaching 160 down."""
    puff = Material(WHITE, WHITE, "#FFD6EA", "#C9709F")
    return join(path(capsule((0, 10), (0, 130), 6), GOLD, stroke_width=3),
                line("".join(f"M-4 {y}l8-5" for y in range(52, 116, 15)), PINK.base, 4),
                path(capsule((0, 126), (0, 142), 8, 12), puff, stroke_width=3),
                path(capsule((0, 3), (0, 28), 18, 10), puff, stroke_width=3),
                line("M-10 8Q0 14 11 3M-7 21Q0 25 8 18", puff.shade, 2.5))


def remover_bottle():
    """96 by 150. Its label shows a nail coming clean."""
    body = "M-14-38H14V-30C44-24 46-6 46 14V52Q46 70 28 70H-28Q-46 70-46 52V14C-46-6-44-24-14-30Z"
    nail = capsule((0, 14), (0, 32), 13)
    liquid = Material(WHITE, mix(PINK.light, WHITE, 0.35), PINK.light, PINK.shade)
    return join(path(body, PEARL), clipped(body, path("M-50-4Q-24-14 0-5T50-8V72H-50Z", lit(liquid))),
                line(body, STEEL.outline), rect(-20, -70, 40, 34, STEEL, 8),
                line("M-9-62v18M1-62v18M11-62v18", STEEL.outline, 2, opacity=0.5),
                circle(1, 24, 30, WHITE, stroke=PINK.light, stroke_width=3),
                path(nail, PINK.light), clipped(nail, path("M-16 34L16 14V50H-16Z", CHERRY.base)),
                line(nail, CHERRY.outline, 2.5), sparkles((15, 7, 0.5), colour=GOLD.shade),
                shine("M-37 40V8Q-36-8-28-14", 5))


def clipper(closed=False):
    """The jaws are at 0,0 and face up; 130 by 380."""
    lever = [path("M-20 0H20L36 250Q36 286 0 286Q-36 286-36 250Z", PINK), shine("M-11 40L-21 220", 7),
             emblem(2, 240, 0.42), (circle(2, y, 5, WHITE, opacity=0.8) for y in (130, 160, 190))]
    return join(path("M-56-14Q0 12 56-14L60 40Q48 90 44 150L38 330Q36 362 0 362Q-36 362-38 330L-44 150"
                     "Q-48 90-60 40Z", STEEL, stroke_width=5),
                line("M-52 8Q0 32 52 8", STEEL.outline, 4 if closed else 11), shine("M-46 34L-36 84", 7),
                at(0, 58, lever, rotate=0 if closed else -9),
                circle(0, 62, 19, GOLD), circle(-5, 56, 5, WHITE))


def tweezers():
    """The tips meet near 0,0, and the rest reaches 270 down."""
    arm = [path("M-5 0L-27 70Q-35 130-16 250H2Q-14 130-11 74Z", STEEL),
           path("M-31 96Q-35 140-26 190H-4Q-12 140-9 96Z", LILAC), shine("M-22 110Q-23 140-19 170", 4)]
    return join(mirrored(arm), at(0, 246, heart(), scale=0.62, outline=4))


def step_icon(*art):
    return join(shadow(0, 52, 54, 12), path(scalloped(14, 54), GOLD, stroke_width=3),
                circle(0, 0, 48, WHITE, stroke=GOLD.shade, stroke_width=3), art)


# Several tools are shown at a half or a third of their size, so they are drawn that much larger.
picture("tool_fz.png", (290, 240), at(0, 0, drop_shadow(soap()), scale=2), centred=True)
picture("tool_pt.png", (340, 260), at(49, 51, drop_shadow(shower())))
picture("tool_mj_1.png", (460, 460), at(0, 0, drop_shadow(folded_towel()), scale=2.85), centred=True)
picture("tool_mj_2.png", (460, 460), at(0, 0, drop_shadow(open_towel()), scale=2.85), centred=True)
picture("tool_hss_1.png", (230, 420), at(0, 0, drop_shadow(cream_tube()), scale=2.2), centred=True)
picture("tool_xjy2.png", (330, 330), at(38, 33, drop_shadow(swab()), scale=1.7, rotate=-20))
picture("tool_xjy.png", (220, 180), shadow(48, 70, 56, 12), at(48, 0, remover_bottle()), centred=True)
# The game cuts 0.3 of the height above the centre of a clipper shown at 0.84, whose home is below the screen.
picture("tool_zjd.png", (190, 960), at(88, 480 - 0.3 * 960 / 0.84, drop_shadow(clipper())))
picture("tool_qsp.png", (170, 270), at(6, 5, drop_shadow(tweezers()), scale=0.92, rotate=-25))

STEP_PICTURES = (at(0, 0, soap(), scale=0.62), at(-14, -9, shower(), scale=0.4, rotate=30),
                 at(0, 0, folded_towel(), scale=0.56), at(0, 0, cream_tube(), scale=0.47, rotate=25),
                 [at(10, 0, remover_bottle(), scale=0.52), at(-27, -22, swab(), scale=0.4, rotate=-8)])
for count, art in enumerate(STEP_PICTURES, start=1):
    picture(f"tsb_spa_{count}.png", ICON_SIZE, step_icon(art), centred=True)

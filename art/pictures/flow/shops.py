"""The six places of the town map. Each is drawn up from its doorstep at 0,0 and carries its level's sign."""

from kit import *
from pictures.flow.emblems import sign

GLASS = linear("#F2FCFF", "#8FD6F8")
WALL = Material(WHITE, "#FFFAF0", "#FDE8D2", "#C48E62")


def walls(width, height, material=WALL):
    return join(shadow(4, 0, width * 0.68, 15), rect(-width / 2, -height, width, height, material, 6),
                rect(-width / 2 - 4, -9, width + 8, 10, PEARL, 4))


def door(material, x=0, width=32, height=48):
    half = width / 2
    return at(x, 0,
              path(f"M{-half} 0V{half - height}A{half} {half} 0 0 1 {half} {half - height}V0Z", material),
              circle(0, half - height + 1, half * 0.45, GLASS, stroke=material.outline, stroke_width=2),
              circle(half * 0.5, -height * 0.36, 2.6, GOLD.base),
              rect(-half - 5, -3, width + 10, 7, STONE, 3.5))


def window(x, y, width, height, frame, radius=6):
    return at(x, y, rect(-width / 2, -height / 2, width, height, GLASS, radius, stroke=frame.outline),
              shine(f"M{-width * 0.24} {height * 0.06}L{width * 0.06} {-height * 0.24}", 3))


def flower_box(x, y, material):
    return at(x, y, (at(dx, -4, flower(material), scale=0.2, outline=1.2) for dx in (-10, 0, 10)),
              rect(-17, 0, 34, 9, TAN, 3, stroke_width=2))


def awning(y, width, material, flaps=7):
    step = width / flaps

    def flap(index):
        left = index * step - width / 2
        d = (f"M{left * 0.9} 0H{(left + step) * 0.9}L{left + step} 17"
             f"a{step / 2} {step * 0.42} 0 0 1 {-step} 0Z")
        return path(d, WHITE if index % 2 else material.base, stroke=material.outline, stroke_width=2.2)

    return at(0, y, drop_shadow(map(flap, range(flaps)), dx=0, blur=2))


def signboard(x, y, level, material, radius=41):
    return at(x, y, drop_shadow(circle(0, 0, radius, material), blur=2),
              circle(0, 0, radius - 6, CREAM.base, stroke=material.outline, stroke_width=1.5),
              at(0, 0, sign(level), scale=radius / 58))


def roof(d, material):
    """A roof of rounded tiles."""
    tiling = pattern(18, 24, line("M0 2a9 9 0 0 0 18 0M-9 14a9 9 0 0 0 18 0a9 9 0 0 0 18 0", material.outline,
                                  1.5,
                                  opacity=0.3))
    return join(path(d, material), path(d, tiling))


def hand_spa():
    suds = (at(x, y, bubble(), scale=scale)
            for x, y, scale in ((62, -168, 0.5), (76, -192, 0.35), (-66, -160, 0.4)))
    return join(walls(140, 84), mirrored(window(-45, -36, 28, 28, MINT, 14), flower_box(-45, -20, PINK)),
                door(PINK),
                roof("M-76-82C-76-166 76-166 76-82Z", MINT), awning(-88, 164, MINT),
                signboard(0, -138, 1, MINT), suds)


def nail_studio():
    display = (at(x, -27, bottle(material), scale=0.23, outline=1.3) for x, material in ((-44, CHERRY),
                                                                                         (-27, LILAC),
                                                                                         (-10, GOLD)))
    return join(walls(132, 90, PINK.pale(0.6).outlined("#D9679F")), window(-27, -36, 60, 40, PINK), display,
                door(LILAC, 34), roof(rounded([(-76, -84), (-56, -142), (56, -142), (76, -84)], 9), PINK),
                awning(-88, 156, PINK), signboard(0, -136, 2, GOLD),
                at(0, -178, bow(CHERRY), scale=0.45, outline=2))


def clinic():
    wing = [window(-63, -34, 30, 28, SKY), rect(-94, -72, 62, 14, CHERRY, 6)]
    return join(walls(176, 62, PEARL), mirrored(wing), rect(-42, -100, 84, 100, PEARL, 6),
                roof(rounded([(-58, -92), (0, -148), (58, -92)], 9), CHERRY), window(0, -23, 46, 44, SKY),
                line("M0-44V-2", SKY.outline, 2.5), rect(-30, -3, 60, 7, STONE, 3.5),
                signboard(0, -94, 3, MINT))


def laboratory():
    flask = [path("M-7-48V-30L-22-6Q-25 0-17 0H17Q25 0 22-6L7-30V-48Z", PEARL, stroke_width=2.5),
             path("M-12-18L-19-6Q-21-2-16-2H16Q21-2 19-6L12-18Z", LIME.base),
             rect(-10, -52, 20, 6, PEARL, 3, stroke_width=2),
             circle(3, -61, 4.5, LIME, stroke_width=1.5), circle(-4, -72, 3, LIME, stroke_width=1.5)]
    return join(at(70, -56, flask, scale=0.85), walls(172, 56, LILAC.pale(0.6).outlined(LILAC.shade)),
                roof("M-70-56C-70-138 46-138 46-56Z", LILAC), rect(-92, -62, 184, 13, LILAC, 6),
                (window(x, -28, 24, 24, LILAC, 12) for x in (-58, 28, 62)), door(MINT, -12, 30, 42),
                signboard(-12, -90, 4, SKY, 39))


def kitten_spa():
    ear = [path("M-70-128Q-82-176-66-194Q-36-186-20-160Z", SKY),
           path("M-62-150Q-69-172-62-183Q-47-178-38-166Z", PINK.light)]
    return join(walls(144, 92), mirrored(window(-46, -40, 28, 32, SKY), flower_box(-46, -22, GOLD)),
                door(ORANGE),
                mirrored(ear), roof("M-80-90C-92-196 92-196 80-90Z", SKY), awning(-94, 170, SKY),
                signboard(0, -136, 5, PINK))


def paw_palace():
    tower = [rect(-104, -90, 42, 90, WALL, 5), window(-83, -56, 18, 30, ORANGE, 9),
             line("M-83-136V-160", TAN.outline, 2.5),
             path("M-83-160l-22 6 22 8Z", CHERRY, stroke_width=2),
             roof(rounded([(-114, -84), (-83, -146), (-52, -84)], 7), ORANGE),
             rect(-108, -9, 50, 10, PEARL, 4)]
    battlements = (rect(x, -90, 16, 20, WALL, 3) for x in (-58, -36, 20, 42))
    return join(shadow(4, 0, 140, 15), battlements, walls(130, 78),
                mirrored(tower, window(-42, -34, 18, 26, ORANGE, 9)),
                door(PINK, 0, 40, 50), signboard(0, -98, 6, ORANGE),
                at(0, -148, tiara(), scale=0.46, outline=2))


SHOPS = (hand_spa, nail_studio, clinic, laboratory, kitten_spa, paw_palace)

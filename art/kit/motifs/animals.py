"""Little animals for stickers, stamps and cards. Each is drawn around 0,0 and fits 108 across."""

from ..faces import dot_eye, round_eye, tiny_face
from ..finish import blush, gloss, shine, tube
from ..geometry import rounded
from ..palette import (CHERRY, COCOA, CREAM, GOLD, INK, LILAC, LIME, MINT, ORANGE, PEARL, PINK, SKY, TAN,
                       WHITE,
                      Material)
from ..svg import at, circle, clipped, ellipse, join, line, mirrored, path

SOOT = Material("#8C7CA6", "#5E4E7A", "#493A63", "#35264A")


def _beads(spread, y, scale=0.72):
    return [at(x, y, dot_eye(), scale=scale) for x in (-spread, spread)]


def _cheeks(spread, y):
    return mirrored(blush(-spread, y, 10, 7))


def _snout(y, nose=INK):
    return [line(f"M-9 {y + 8}Q-4 {y + 14} 0 {y + 5}Q4 {y + 14} 9 {y + 8}", INK, 2.6),
            path(f"M-6 {y - 3}Q0 {y - 6} 6 {y - 3}Q4 {y + 4} 0 {y + 5}Q-4 {y + 4}-6 {y - 3}Z", nose)]


def _beak(y):
    return path(rounded([(-9, y), (0, y - 5), (9, y), (0, y + 10)], 3), ORANGE, stroke_width=2.5)


def puppy():
    ear = path("M-22-36C-44-44-56-12-50 10C-44 22-32 12-28-6Z", COCOA)
    return join(ellipse(0, 2, 41, 40, CREAM), ellipse(18, -6, 14, 16, TAN.base, -15), mirrored(ear),
                _beads(17, -4), _cheeks(27, 17),
                path("M-6 23Q-7 38 0 38Q7 38 6 23Z", PINK, stroke_width=2), _snout(13))


def bunny():
    ear = [ellipse(-18, -24, 12, 28, PEARL, -10), ellipse(-18, -24, 5, 19, PINK.light, -10)]
    return join(mirrored(ear), ellipse(0, 20, 38, 31, PEARL), _beads(16, 16, 0.65), _cheeks(26, 28),
                _snout(26, PINK.shade))


def bear():
    ear = [circle(-31, -28, 16, TAN), circle(-31, -28, 8, CREAM.shade)]
    return join(mirrored(ear), ellipse(0, 6, 45, 39, TAN), ellipse(0, 21, 18, 15, CREAM.base), _beads(19, 1),
                _cheeks(31, 18), _snout(15))


def panda():
    patch = [ellipse(-19, 3, 12, 15, SOOT.base, 28), circle(-18, 2, 6.5, WHITE), circle(-17, 2, 4.2, INK)]
    return join(mirrored(circle(-32, -27, 15, SOOT)), ellipse(0, 6, 45, 39, PEARL), mirrored(patch),
                _cheeks(31, 22), _snout(19))


def piglet():
    hide = PINK.pale(0.3).outlined(PINK.outline)
    return join(mirrored(path("M-38-10Q-52-34-42-42Q-24-44-12-30Z", PINK)), ellipse(0, 6, 44, 39, hide),
                _beads(20, -2), _cheeks(31, 16), ellipse(0, 18, 17, 12, PINK, stroke_width=3),
                line("M-6 16v4M6 16v4", PINK.outline, 4.5))


def frog():
    head = "M-40-10C-50-46-8-50-7-22H7C8-50 50-46 40-10C62 18 40 40 0 40C-40 40-62 18-40-10Z"
    return join(path(head, LIME), [at(x, -21, round_eye(LIME.outline), scale=0.82) for x in (-24, 24)],
                path("M-22 10Q0 16 22 10C16 34-16 34-22 10Z", CHERRY.outline),
                ellipse(0, 23, 9, 4.5, PINK.base),
                _cheeks(35, 10), line("M-4 0v0M4 0v0", LIME.outline, 3))


def chick():
    return join(line("M-13 40v9m-6 0h12M13 40v9m-6 0h12", ORANGE.shade, 5),
                line("M0-34Q-2-46-10-48M0-34Q4-48 12-47", GOLD.outline),
                mirrored(ellipse(-39, 8, 9, 16, GOLD, -40)), circle(0, 3, 38, GOLD),
                gloss(-12, -21, 14, 7, -20),
                _beads(15, -3, 0.65), _cheeks(25, 10), _beak(7))


def owl():
    body = "M-36-46L-18-36Q0-41 18-36L36-46C48-10 48 46 0 46C-48 46-48-10-36-46Z"
    return join(path(body, LILAC), ellipse(0, 24, 22, 18, CREAM.base),
                line("M-13 19q4 6 8 0M5 19q4 6 8 0M-4 29q4 6 8 0", LILAC.shade, 2.5),
                mirrored(path("M-39 0Q-20 12-30 36Q-50 24-39 0Z", LILAC.shade, stroke=LILAC.outline),
                         ellipse(-13, 46, 8, 4.5, ORANGE, stroke_width=2.5)),
                [at(x, -13, round_eye(LILAC.outline), scale=1.08) for x in (-17, 17)], _beak(2))


def fox():
    head = "M0-28C24-28 40-14 51 12C34 30 14 42 0 42C-14 42-34 30-51 12C-40-14-24-28 0-28Z"
    ear = [path("M-40-4Q-48-34-38-47Q-18-40-8-24Z", ORANGE),
           path("M-35-16Q-39-30-35-37L-21-26Z", COCOA.shade)]
    return join(mirrored(ear), path(head, ORANGE),
                clipped(head, mirrored(path("M-54 8Q-16 0 0 28V46H-54Z", CREAM.base))),
                line(head, ORANGE.outline),
                _beads(19, 4, 0.65), _cheeks(29, 19), ellipse(0, 28, 6.5, 5, INK))


def penguin():
    bib = "M0-18C-10-40-34-26-26-2C-36 24-20 40 0 40C20 40 36 24 26-2C34-26 10-40 0-18Z"
    return join(mirrored(ellipse(-39, 12, 8, 21, SOOT, 28), ellipse(-16, 46, 13, 6, ORANGE, stroke_width=3)),
                ellipse(0, -1, 37, 46, SOOT), path(bib, WHITE), _beads(13, -11, 0.58), _cheeks(19, 2),
                _beak(-1))


def unicorn():
    mane = ((-34, 22, SKY), (-36, 2, LILAC), (34, 22, MINT), (36, 2, SKY))
    ear = [path("M-32-4Q-44-26-36-34Q-20-30-14-16Z", PEARL), path("M-31-14L-34-26-23-19Z", PINK.base)]
    return join([circle(x, y, 14, hue, stroke_width=3) for x, y, hue in mane], mirrored(ear),
                ellipse(0, 15, 33, 35, PEARL), ellipse(0, 35, 22, 13, PINK.light),
                path("M-9-16L0-52 9-16Z", GOLD, stroke_width=3),
                line("M-6-26L5-30M-3-37L3-39", GOLD.outline, 2),
                path("M4-20C-16-28-34-12-29 2Q-6 4 4-20Z", PINK, stroke_width=3),
                path("M2-20C16-26 30-14 27-2Q10-2 2-20Z", LILAC, stroke_width=3),
                _beads(15, 14, 0.6), line("M-7 34v0M7 34v0", PINK.outline, 4))


def ladybird():
    return join(mirrored(line("M-9-38Q-12-48-21-47", INK, 3.5), circle(-22, -47, 4.5, INK)),
                ellipse(0, -21, 26, 21, SOOT), path("M0-14C56-34 56 48 0 48C-56 48-56-34 0-14Z", CHERRY),
                line("M0-14V48", CHERRY.outline, 3),
                mirrored(circle(-15, 3, 6, INK), circle(-29, 17, 6, INK), circle(-14, 31, 7, INK),
                         circle(-10, -28, 6, WHITE), circle(-9, -27, 3.4, INK)),
                shine("M-35 3Q-32-8-22-11"))


def bee():
    body, wing = "M-40 14C-40-22 48-26 48 14C48 52-40 50-40 14Z", SKY.pale(0.6).outlined(SKY.shade)
    return join(ellipse(-20, -25, 14, 20, wing, -25), ellipse(4, -28, 14, 21, wing, 12),
                path("M-38 7L-52 15-38 21Z", INK), line("M28-8Q30-24 40-26", INK, 3), circle(41, -26, 4, INK),
                path(body, GOLD), clipped(body,
                                          line("M-22-20Q-32 14-22 48M-2-20Q-12 14-2 48", SOOT.shade, 10)),
                line(body, GOLD.outline), at(25, 11, tiny_face(), scale=0.52))


def whale():
    body = ("M-50 14C-50-26 8-28 20 8Q30 14 32-2Q18-8 20-20Q32-20 37-12Q42-22 52-20Q54-6 44-1"
            "C44 30 22 42-12 42C-38 42-50 34-50 14Z")
    return join(line("M-16-18Q-16-44-32-36M-16-18Q-16-48 0-40", MINT.shade, 5), path(body, SKY),
                clipped(body, path("M-52 24Q-10 36 30 28V46H-52Z", WHITE, opacity=0.75)),
                line(body, SKY.outline),
                gloss(-26, -5, 12, 5, -20), at(-17, 11, tiny_face(), scale=0.62))


def turtle():
    return join([ellipse(x, 27, 9, 12, LIME) for x in (-30, 6)], path("M-42 12L-53 20-38 21Z", LIME),
                circle(33, 2, 18, LIME), path("M-45 18C-48-44 24-44 22 18Q-12 28-45 18Z", MINT),
                line("M-22-12H-2L4 4-12 14-28 4ZM-22-12L-27-22M-2-12L3-22M4 4H20M-28 4H-43M-12 14V22",
                     MINT.outline, 2.5), at(36, 0, tiny_face(), scale=0.38))


def octopus():
    arms = "M-22 10Q-36 32-45 17M-12 14Q-14 46-29 39M12 14Q14 46 29 39M22 10Q36 32 45 17M0 14V42"
    return join(tube(arms, PINK, 10), ellipse(0, -13, 35, 33, PINK), gloss(-12, -32, 13, 7, -20),
                at(0, -10, tiny_face(), scale=0.72))


def snail():
    return join(line("M30-12L26-32M40-12L46-32", GOLD.outline), circle(26, -33, 4.5, PINK.shade),
                circle(46, -33, 4.5, PINK.shade),
                path("M-51 38Q-36 22 16 20C10-28 54-26 51 6C50 30 44 40 20 40Z", GOLD),
                circle(-13, 0, 31, LILAC), shine("M-37-8Q-33-22-20-25"),
                line("M-13 2C-6-4-16-12-22-4C-30 10-10 20-2 8C8-8-8-22-20-17", LILAC.outline, 3.5),
                at(35, 0, tiny_face(), scale=0.36))


def crab():
    side = [line("M-28 22L-46 26M-24 30L-39 40M-28 6Q-40 0-38-14M-12-2V-18", CHERRY.outline, 5),
            path("M-38-10C-56-14-54-40-42-42L-38-27-30-40C-20-32-24-12-38-10Z", CHERRY, stroke_width=3)]
    return join(mirrored(side), ellipse(0, 17, 34, 24, CHERRY), gloss(-12, 4, 12, 5, -12),
                [at(x, -17, round_eye(CHERRY.outline), scale=0.66) for x in (-12, 12)],
                line("M-10 19Q0 30 10 19", INK, 3.5))

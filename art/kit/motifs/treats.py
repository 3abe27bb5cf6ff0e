"""Fruit and sweet things for stickers, stamps and cards. Each is drawn around 0,0 and fits 108 across."""

from ..faces import tiny_face
from ..finish import gloss, shine, tube
from ..geometry import polar
from ..props import leaf
from ..palette import CANDY, CHERRY, COCOA, CREAM, GOLD, INK, LIME, MINT, ORANGE, PEARL, PINK, SKY, TAN, WHITE
from ..svg import at, circle, clipped, ellipse, join, line, mirrored, path, rect


def cherries():
    fruit = ([circle(x, y, 21, CHERRY), gloss(x - 7, y - 8, 8, 5, -35)] for x, y in ((-25, 21), (23, 27)))
    return join(line("M-23 2Q-16-26 4-38Q18-18 21 8", LIME.outline, 5), fruit,
                at(4, -36, leaf(), scale=0.68, rotate=32, outline=3))


def watermelon():
    return at(0, 0, path("M-49-18H49A49 49 0 0 1-49-18Z", LIME),
              path("M-42-18H42A42 42 0 0 1-42-18Z", CREAM.base),
              path("M-37-18H37A37 37 0 0 1-37-18Z", CHERRY, stroke_width=3),
              line("M-23-8l-1 3M-12 4v3M0-8v3M12 4v3M23-8l1 3", INK, 4.5), rotate=-18)


def apple():
    return join(line("M0-24Q0-40-7-46", COCOA.base, 6), at(1, -30, leaf(), scale=0.55, rotate=10, outline=3),
                path("M0-24C-50-48-56 24-20 45Q-10 49 0 44Q10 49 20 45C56 24 50-48 0-24Z", LIME),
                gloss(-21, -13, 11, 7, -40), at(0, 10, tiny_face(), scale=0.72))


def pineapple():
    body = "M0-18C40-18 42 50 0 50C-42 50-40-18 0-18Z"
    lattice = (line(f"M{x - 40}-20l80 80M{x + 40}-20l-80 80", ORANGE.shade, 2.5) for x in range(-40, 41, 20))
    return join(path("M-10-12L-30-32-14-31-18-47-6-39 0-52 6-39 18-47 14-31 30-32 10-12Z", LIME,
                     stroke_width=3),
                path(body, GOLD), clipped(body, lattice), line(body, GOLD.outline),
                shine("M-23 12Q-22-4-11-10"))


def carrot():
    tops = (ellipse(*polar(17, turn, 0, -26), 7, 15, LIME, turn, stroke_width=3) for turn in (-38, 38, 0))
    return at(0, 0, tops, path("M0-28C36-28 12 34 0 56C-12 34-36-28 0-28Z", ORANGE),
              line("M-18-6h11M16 8H6M-11 22h8", ORANGE.outline, 3), shine("M-11-15Q-8-21-2-21"), rotate=35)


def cupcake():
    icing = "M-34 12C-52 8-44-14-29-13C-32-30-12-34 0-32C12-34 32-30 29-13C44-14 52 8 34 12Q0 20-34 12Z"
    return join(path("M-35 8L-26 45Q0 52 26 45L35 8Z", SKY),
                line("M-17 18L-13 44M0 18V46M17 18L13 44", WHITE, 3),
                path(icing, PINK), line("M-29-13Q-6-4 16-11", PINK.outline, 2.5),
                line("M-27 0l5 2M-6 5l5-2M20 2l5-3M-12-21l5-2M10-22l5 2", WHITE, 3.5),
                circle(0, -39, 10, CHERRY, stroke_width=3), circle(-3, -42, 3, WHITE))


def ice_cream():
    cone = "M-25 0L0 52 25 0Z"
    scoop = "M-29-12C-36-62 36-62 29-12C42 4 20 12 13 3Q6 16-4 4C-14 14-42 6-29-12Z"
    wafer = line("M-20 6L10 36M-4 4L16 24M20 6L-10 36M4 4L-16 24", TAN.outline, 2)
    return join(path(cone, TAN), clipped(cone, wafer), path(scoop, MINT), gloss(-10, -37, 10, 5, -25),
                at(0, -20, tiny_face(), scale=0.56))


def lollipop():
    swirl = "M0-16C8-22-2-30-9-23C-20-10 0 2 11-9C24-24 6-44-11-36C-26-28-28-6-14 5"
    return at(0, 0, tube("M0 10V52", PEARL, 5, 3), circle(0, -17, 33, PINK), line(swirl, WHITE, 6),
              mirrored(path("M0 25L-16 17V33Z", SKY, stroke_width=3)), rotate=22)


def doughnut():
    sprinkles = (at(*polar(27, index * 45 + 10), line("M-3 0h6", hue.light, 4.5), rotate=index * 70)
                 for index, hue in enumerate(CANDY))
    hole = "M0-13A13 13 0 1 0 .1-13Z"
    icing = ("M0-41Q18-44 28-30Q44-22 39-3Q45 16 28 25Q22 42 3 36"
             "Q-14 44-25 28Q-43 22-39 2Q-45-18-29-28Q-20-43 0-41Z")
    return join(path("M0-47A47 47 0 1 0 .1-47Z" + hole, TAN, fill_rule="evenodd"),
                path(icing + hole, PINK, fill_rule="evenodd", stroke_width=3), sprinkles)


def sweet():
    twist = path("M-22 0L-46-20Q-54-10-47 0Q-54 10-46 20Z", GOLD)
    stripes = line("M-20-26Q-6 0-22 26M0-26Q14 0-2 26M20-26Q32 0 18 26", WHITE, 7)
    return at(0, 0, mirrored(twist), ellipse(0, 0, 29, 24, ORANGE), clipped(ellipse(0, 0, 27, 22), stripes),
              rotate=-25)


def toadstool():
    cap = "M-48 2C-48-60 48-60 48 2Q48 12 0 12Q-48 12-48 2Z"
    spots = [circle(*spot, WHITE) for spot in ((-27, -14, 9), (3, -28, 10), (30, -10, 9), (0, -2, 6))]
    return join(rect(-22, 0, 44, 47, CREAM, 17), path(cap, CHERRY), spots, at(0, 26, tiny_face(), scale=0.5))

"""Toys, weather and flowers for stickers, stamps and cards. Each is drawn around 0,0 and fits 108 across."""

from ..faces import tiny_face
from ..finish import gloss, shine, tube
from ..geometry import polar, rounded, scalloped, star_points
from ..props import CLOUD_SHAPE, HEART_SHAPE, drop, heart, leaf, sparkles, star
from ..palette import CHERRY, CREAM, GOLD, LILAC, LIME, MINT, ORANGE, PEARL, PINK, SKY, TAN, WHITE
from ..svg import at, circle, clipped, ellipse, join, line, mirrored, path, rect


def _around(count, *art):
    return [at(0, 0, art, rotate=index * 360 / count) for index in range(count)]


def rainbow():
    bands = (line(f"M{-radius} 18V8A{radius} {radius} 0 0 1 {radius} 8V18", hue.base, 8)
             for radius, hue in ((41, CHERRY), (34, GOLD), (27, LIME), (20, SKY)))
    puff = at(-29, 27, path(CLOUD_SHAPE, PEARL), scale=(0.3, 0.42), outline=2.6)
    return join(line("M-30.5 18V8A30.5 30.5 0 0 1 30.5 8V18", LILAC.outline, 35), bands, mirrored(puff))


def sunshine():
    return join(path(rounded(star_points(10, 55, 33), 5), ORANGE, stroke_width=3), circle(0, 0, 32, GOLD),
                at(0, -2, tiny_face("smile"), scale=0.68))


def moon():
    return join(path("M4-46A46 46 0 1 0 44 22C4 34-22-14 4-46Z", GOLD), shine("M-37-10Q-33-28-18-36"),
                at(-18, 14, tiny_face("asleep"), scale=0.52, rotate=20),
                at(27, -14, star(LILAC), scale=0.38, outline=3))


def rain_cloud():
    return join([at(x, y, drop(), scale=0.62) for x, y in ((-26, 32), (0, 39), (26, 32))],
                at(0, -4, path(CLOUD_SHAPE, PEARL), scale=(0.64, 0.85), outline=3.4),
                at(2, -10, tiny_face(), scale=0.6))


def snowflake():
    arm = "M0 0V-47M0-27L-12-38M0-27L12-38"
    return join(_around(6, line(arm, SKY.outline, 12)), _around(6, line(arm, SKY.light, 6)),
                path(rounded(star_points(6, 20, 12), 2), WHITE, stroke=SKY.shade, stroke_width=2.5))


def daisy(petal=PEARL):
    return join(_around(9, ellipse(0, -31, 11, 19, petal, stroke_width=3)),
                circle(0, 0, 21, GOLD, stroke_width=3),
                at(0, -2, tiny_face(), scale=0.46))


def tulip(material=PINK):
    return join(tube("M0 0V48", LIME, 4, 3), mirrored(at(1, 46, leaf(), scale=0.72, outline=3)),
                path("M-14-28Q-8-44 0-49Q8-44 14-28V-10H-14Z", material.shade, stroke=material.outline),
                path("M-27-43Q-8-38 0-22Q8-38 27-43C38 22-38 22-27-43Z", material),
                shine("M-21-28Q-22-12-14-5"))


def rose(material=CHERRY):
    petals = "M-2-2C6-6 2-14-6-11C-18-4-8 12 5 8C20 2 14-22-4-22C-28-20-28 12-8 19C12 26 30 8 20-12"
    return join(mirrored(at(6, 18, leaf(), scale=0.72, rotate=62, outline=3)),
                at(0, -6, path(scalloped(6, 34), material), line(petals, material.outline, 3),
                   shine("M-31-10Q-30-18-25-22", 3)))


def clover():
    lobe = at(0, -22, path(HEART_SHAPE, LIME), line("M0 30V-4", LIME.light, 6), scale=0.52, outline=3)
    return join(tube("M0 0Q0 34 12 48", LIME, 4, 3), at(0, -5, _around(4, lobe), rotate=45))


def shell(material=PINK):
    fan = ("M0 40L-42 6C-56-6-44-26-33-22C-34-40-16-44-12-35C-8-48 8-48 12-35"
           "C16-44 34-40 33-22C44-26 56-6 42 6Z")
    return join(rect(-19, 24, 38, 20, material, 7), path(fan, material),
                line("M-33-22L-5 30M-12-35L-2 28M12-35L2 28M33-22L5 30", material.outline, 2.5, opacity=0.6),
                shine("M-24-28L-17-10"))


def balloon():
    return join(line("M0 26Q-10 36 0 42T-4 52", LILAC.outline, 3),
                path("M0 18L-7 30H7Z", CHERRY, stroke_width=3),
                path("M0 22C-46 6-42-50 0-50C42-50 46 6 0 22Z", CHERRY), gloss(-13, -33, 11, 7, -40))


def rocket():
    hull = "M0-56C26-34 24 6 15 28H-15C-24 6-26-34 0-56Z"
    return at(0, 0, path("M-11 26Q-14 44 0 58Q14 44 11 26Z", GOLD, stroke=ORANGE.shade, stroke_width=3),
              mirrored(path("M-16-2Q-38 12-32 38L-12 24Z", CHERRY)), path(hull, PEARL),
              clipped(hull, rect(-30, -60, 60, 28, CHERRY.base)), line(hull, PEARL.outline),
              circle(0, -9, 11, SKY, stroke_width=3), circle(-3, -12, 3, WHITE), rotate=40)


def boat():
    return join(path("M-4-46Q-16-10-40 10H-4Z", PEARL), path("M5-36Q32-18 38 10H5Z", GOLD),
                line("M0-48V20", TAN.outline, 5), path("M-48 19H48Q42 44 24 44H-24Q-42 44-48 19Z", SKY),
                line("M-20 31v0M0 31v0M20 31v0", WHITE, 8))


def notes():
    return join(path("M-22-30Q-22-35-17-36L35-47Q41-48 41-42V20C41 44 2 46 3 26C4 14 20 9 31 13V-22L-12-13V31"
                     "C-12 53-50 54-49 36C-48 24-33 19-22 23Z", LILAC),
                shine("M-13-28L14-34M-41 35Q-39 30-33 29M11 26Q13 21 19 20"))


def wand():
    return join(tube("M-40 44L4-6", PINK, 7, 3), at(12, -14, star(), scale=0.74, rotate=18, outline=4),
                sparkles((-34, -26, 0.7), (38, 34, 0.6), colour=LILAC.shade))


def crown():
    points = [(-37, 34), (-45, -20), (-20, 2), (0, -32), (20, 2), (45, -20), (37, 34)]
    return join(path(rounded(points, 4), GOLD), rect(-40, 26, 80, 13, GOLD, 6),
                [circle(x, y, 7, SKY, stroke_width=3) for x, y in points[1::2]],
                at(0, 9, heart(CHERRY), scale=0.27, outline=2.5), shine("M-33 18L-36-2"))


def paw_print(material=PINK):
    toes = (ellipse(*polar(43, turn, 0, 14), 11, 15, material, turn * 0.6) for turn in (-60, -21, 21, 60))
    return join(toes, path("M0-4C16-4 20 10 29 20C38 42 16 46 0 39C-16 46-38 42-29 20C-20 10-16-4 0-4Z",
                           material),
                gloss(-7, 10, 10, 6, -35))


def bone():
    shape = "M-24-10H24C28-32 56-22 45 0C56 22 28 32 24 10H-24C-28 32-56 22-45 0C-56-22-28-32-24-10Z"
    return at(0, 0, path(shape, CREAM), at(0, 0, path(HEART_SHAPE, PINK.base), scale=0.15), rotate=-35)


def yarn():
    threads = ("M-40-14Q0-14 24 30M-34-28Q10-24 34 18M-20-40Q22-30 40 2"
               "M-42 8Q-30-6-22-12M-34 24Q-22 2-9-6M-18 36Q-10 12 3 2")
    return join(line("M10 34Q30 52 40 38T50 44", MINT.outline),
                at(-4, -4, circle(0, 0, 40, MINT), clipped(circle(0, 0, 39), line(threads, MINT.outline, 3)),
                   shine("M-28-18Q-22-28-10-32")))

"""The germ and the fish, drawn around 0,0. Fish swim to the right."""

from .faces import eyes, grin, round_eye
from .finish import blush, gloss, shine, tube
from .geometry import polar, polygon
from .palette import CHERRY, GOLD, INK, LILAC, LIME, ORANGE, PINK, WHITE
from .svg import at, circle, ellipse, join, line, mirrored, path


def germ(material=LIME, knobs=LILAC):
    """More cheeky than scary, 140 across."""
    feelers = ([tube(polygon([(0, 0), polar(60, degrees)], closed=False), material, 5),
                circle(*polar(62, degrees), 8, knobs, stroke_width=3)]
               for degrees in (-115, -72, -26, 22, 68, 112))
    return join(feelers, mirrored(ellipse(-20, 56, 16, 9, material)),
                path("M0-48C30-50 50-26 50 2C54 36 30 54 0 54C-30 54-54 36-50 2C-50-26-30-46 0-48Z",
                     material),
                line("M32-26v0M38 30v0M-36 32v0M22-36v0", material.shade, 8, opacity=0.7),
                gloss(-14, -34, 19, 8, -18), eyes(18.5, -6, knobs.shade, 0.66), at(0, 25, grin(), scale=0.72),
                mirrored(blush(-34, 16, 12, 8)))


def _fin(x, y, material, scale=1):
    return at(x, y, path("M0 0C-10-14-30-12-30 0C-30 14-10 14 0 0Z", material, stroke_width=3),
              line("M-10-2L-21-4M-10 3L-20 5", material.outline, 2, opacity=0.5), rotate=-20, scale=scale)


def _profile(x, y, material):
    return at(x, y, round_eye(material.outline), line("M4 22q7 8 15 1", INK, 3), blush(-9, 22, 11, 8))


def striped_fish(body=ORANGE):
    return join(path("M-46 0C-60-22-80-34-88-24Q-92-10-84 0Q-92 12-88 24C-80 34-60 22-46 0Z", body),
                line("M-60-4L-78-16M-60 4L-78 16", body.outline, 2.5, opacity=0.5),
                path("M-30-30C-32-58 6-66 26-38Z", body), path("M-18 34C-20 56 4 58 14 38Z", body),
                path("M62 2C60-28 30-44 0-42C-26-40-46-20-54 0C-46 22-24 40 4 40C34 40 62 26 62 2Z", body),
                path("M8-42Q-6 0 10 40L24 37Q8 0 23-38ZM-30-29Q-38 0-29 29L-16 36Q-26 0-17-37Z", WHITE,
                     stroke=body.outline, stroke_width=2.5),
                gloss(4, -26, 30, 9), _fin(2, 14, body), _profile(36, -8, body))


def puffer_fish(body=GOLD, fins=ORANGE):
    spines = (at(0, 0, path("M-7-45L0-61 7-45Z", fins, stroke_width=3), rotate=degrees)
              for degrees in range(-60, 241, 30))
    return join(path("M-42 0Q-62-28-74-18Q-68 0-74 18Q-62 28-42 0Z", fins), spines, circle(0, 0, 50, body),
                path("M-45 16Q0 2 46 14C32 58-32 58-45 16Z", "#FFFBE6", opacity=0.85),
                line("M-30-14v0M-20-28v0M-36-2v0", body.shade, 7), gloss(-4, -33, 25, 10),
                (at(x, -8, round_eye(body.outline)) for x in (-1, 31)),
                ellipse(17, 17, 6, 7, CHERRY.shade, stroke=CHERRY.outline, stroke_width=2.5),
                blush(-10, 14, 12, 8), _fin(-24, 18, fins, 0.85))


def angel_fish(body=PINK, fins=LILAC):
    return join(path("M14-36C0-66-30-84-56-80C-42-62-38-40-36-18ZM14 36C0 64-26 78-50 76C-40 58-38 40-36 18Z"
                     "M-38 0Q-58-28-76-26Q-66 0-76 26Q-58 28-38 0Z", fins),
                line("M-10-46L-34-68M-10 46L-30 64M-50 0H-64", fins.outline, 2.5, opacity=0.45),
                path("M51-3C36-32 10-46-12-42C-32-36-42-16-44 0C-42 18-32 38-12 42"
                     "C12 46 38 32 51 9Q54 3 51-3Z", body),
                shine("M-24-29Q-34 0-24 29M-6-36Q-18 0-6 36", 7), gloss(4, -26, 19, 8, 25),
                _profile(20, -6, body), _fin(0, 14, fins, 0.8))


def long_fish(body=LIME, fins=GOLD):
    return join(path("M-60 0Q-78-34-102-32Q-94-14-86 0Q-94 14-102 32Q-78 34-60 0Z"
                     "M-24-24Q-26-48-14-52Q14-46 28-28Z", fins),
                path("M84 2C84-24 46-34 10-32C-26-30-54-14-68 0C-52 18-24 32 12 32C50 32 84 26 84 2Z", body),
                path("M-52 10Q10 8 80 10C70 36-14 38-52 10Z", WHITE, opacity=0.55),
                line("M-34-10q-7 6 0 12M-18-16q-7 6 0 12M-2-16q-7 6 0 12", body.outline, 2.5, opacity=0.5),
                gloss(16, -20, 36, 6, 3), _fin(18, 8, fins), _profile(53, -9, body))


def veil_fish(body=CHERRY, fins=PINK):
    return join(path("M-32 0C-46-40-80-56-102-38C-92-28-100-14-80 0C-102 12-90 28-100 42C-76 56-46 36-32 0Z"
                     "M-20-30C-28-60 8-62 20-34Z", fins),
                shine("M-46-6Q-62-28-84-34M-46 6Q-62 28-82 36M-48 0H-68", 3), ellipse(0, 0, 46, 39, body),
                line("M-26-12q-7 6 0 12M-26 4q-7 6 0 12M-12-20q-7 6 0 12", fins.light, 2.5),
                gloss(-2, -25, 25, 9), _fin(-2, 16, fins, 0.9), _profile(19, -7, body),
                line("M12-20l-4-6M20-22v-7", INK, 2.5))


FISH = (striped_fish, puffer_fish, angel_fish, long_fish, veil_fish)

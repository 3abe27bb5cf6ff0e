"""The little characters of the odd picture game, each about 96 across, and how their look-alikes differ."""

from kit import *


def bunny(fur=PEARL, flopped=False, mood="normal", extra=None):
    ear = [ellipse(0, -20, 10, 23, fur), ellipse(0, -18, 4.5, 15, PINK.light)]
    return join(at(-14, -6, ear, rotate=-8), at(12, -8, ear, rotate=72 if flopped else 8),
                ellipse(0, 18, 36, 28, fur), at(0, 15, tiny_face(mood), scale=0.72),
                ellipse(0, 20, 3.5, 2.5, PINK.shade), extra)


def bear(fur=TAN, ears=TAN, extra=None, mood="normal"):
    return join(mirrored(circle(-28, -24, 14, ears), circle(-28, -24, 6.5, PINK.light)),
                ellipse(0, 6, 41, 36, fur), ellipse(0, 19, 16, 13, CREAM.base), gloss(-12, -19, 14, 6, -15),
                at(0, 5, tiny_face(mood), scale=0.92), ellipse(0, 12, 5.5, 4, INK), extra)


def frog(skin=LIME, extra=None, asleep=False):
    lids = mirrored(line("M-31-14Q-23-7-15-14", INK, 3.5))
    return join(mirrored(circle(-23, -13, 17, skin)), ellipse(0, 16, 44, 28, skin),
                mirrored(circle(-23, -12, 14.5, skin.base), blush(-29, 20, 11, 8)),
                lids if asleep else [at(x, -13, round_eye(skin.outline), scale=0.8) for x in (-23, 23)],
                line("M-17 18Q0 34 17 18", INK, 3.5), extra)


def owl(feathers=LILAC, asleep=False, extra=None):
    body = "M-32-42L-14-32Q0-36 14-32L32-42Q44 0 36 22C28 52-28 52-36 22Q-44 0-32-42Z"
    lids = mirrored(line("M-25-10Q-16-1-7-10", INK, 3.5))
    return join(path(body, feathers), ellipse(0, 26, 20, 16, CREAM.base),
                line("M-11 23q4 6 8 0M3 23q4 6 8 0M-4 32q4 6 8 0", feathers.shade, 2.5),
                mirrored(circle(-16, -9, 16, WHITE), ellipse(-36, 16, 8, 18, feathers, 8)),
                lids if asleep else [at(x, -9, dot_eye()) for x in (-15, 15)],
                path("M-6 1H6L0 12Z", ORANGE, stroke_width=2), extra)


def chick(down=GOLD, hatching=False, waving=False):
    shell = "M-39 12L-26 22-13 11 0 23 13 11 26 22 39 12C38 56-38 56-39 12Z"
    return join(line("M-11 36v9h-6M11 36v9h6", ORANGE.shade, 4), line("M0-30Q-2-42-9-43M0-30Q4-42 10-41",
                                                                      down.outline, 3.5),
                mirrored(ellipse(-39, -14, 8, 17, down, -32) if waving
                         else ellipse(-35, 14, 8, 16, down, 18)),
                circle(0, 3, 35, down), gloss(-10, -20, 14, 6, -18), at(0, -5, tiny_face(), scale=0.75),
                path("M-8 3L0-2 8 3 0 11Z", ORANGE, stroke_width=2), hatching and path(shell, PEARL))


def cupcake(topping, icing=PINK, case=SKY):
    cream = "M-32 12C-48 8-42-10-28-10C-30-30 30-30 28-10C42-10 48 8 32 12Q0 20-32 12Z"
    return join(path(rounded([(-33, 8), (33, 8), (25, 46), (-25, 46)], 7), case), path(cream, icing),
                shine("M-20-12Q-14-20-4-20"), at(0, 27, tiny_face(), scale=0.52),
                line("M-24 2l4 2M-4-2l4-3M18 2l4-2M10-12l3 2", WHITE, 3), at(0, -31, topping))


def ice_cream(*scoops):
    """The scoops are given from the bottom up."""
    scoop = "M-24 6C-30-30 30-30 24 6Q27 16 15 13Q8 19 0 14Q-8 19-15 13Q-27 16-24 6Z"
    height = 22 * (len(scoops) - 1)
    return at(0, height / 2 - 14, path(rounded([(-21, 8), (21, 8), (0, 56)], 6), TAN),
              line("M-13 22L6 38M13 22L-6 38", TAN.outline, 2, opacity=0.5),
              (at(0, -22 * level, path(scoop, flavour), shine("M-15-6Q-12-14-4-16", 3))
               for level, flavour in enumerate(scoops)),
              at(0, -height - 1, tiny_face(), scale=0.48))


def _small(art, x=0, y=0, scale=0.4, **placing):
    return at(x, y, art, scale=scale, outline=3, **placing)


_CHERRY = join(line("M0-4Q2-14 9-17", LIME.outline, 3), circle(0, 2, 10, CHERRY), circle(-3, -1, 2.5, WHITE))
_CANDLE = join(rect(-4, -4, 8, 18, MINT, 2, stroke_width=2.5), _small(drop(GOLD), 0, -10, 0.42))

# Each set: the crowd that is hard to tell from the odd one, the crowd that is easy, and the odd one.
# The odd one always differs in shape, so that it never takes an eye for colour to find it.
SETS = (
    (bunny(), bunny(PINK, mood="smile", extra=_small(flower(GOLD, ORANGE), -24, -4, 0.5)),
     bunny(flopped=True)),
    (bear(), bear(PEARL, LILAC, mood="asleep"), bear(extra=_small(bow(CHERRY), 17, -28, 0.55, rotate=20))),
    (frog(), frog(SKY, _small(bow(PINK), 0, 39, 0.45), asleep=True),
     frog(extra=_small(tiara(), 0, -34, 0.42))),
    (owl(), owl(ORANGE, extra=_small(bow(SKY), 0, -35, 0.5)), owl(asleep=True)),
    (chick(), chick(PINK, hatching=True), chick(waving=True)),
    (cupcake(_CHERRY), cupcake(_CANDLE, COCOA, GOLD), cupcake(_small(star(), 0, -1, 0.36))),
    (ice_cream(MINT, PINK), ice_cream(LILAC), at(0, 3, ice_cream(MINT, GOLD, PINK), scale=0.86)),
    (_small(striped_fish(), 7, 0, 0.62), _small(angel_fish(), 7, 1, 0.6),
     _small(striped_fish(), -7, 0, 0.62, flip=True)),
)

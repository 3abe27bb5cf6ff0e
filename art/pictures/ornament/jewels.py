"""Cut stones and the brooches made of them, for gem stickers, rings and bracelets. Each fits 108 across."""

import math

from kit import *

_ICE = Material("#FFFFFF", "#DFF4FF", "#A9D4F5", "#5C86C4")
_NACRE = Material("#FFFFFF", "#FFDDF0", "#C9A6EE", "#8A68B8")


def _regular(corners, rx, ry=None, turn=0):
    return [(x, y * (ry or rx) / rx) for x, y in (polar(rx, turn + index * 360 / corners)
                                                  for index in range(corners))]


def _symmetric(*right_half):
    return [*right_half, *((-x, y) for x, y in reversed(right_half) if x)]


# Corners run clockwise.
CUTS = {
    "round": _regular(12, 44, turn=15),
    "heart": _symmetric((0, -24), (13, -39), (32, -40), (47, -24), (45, 0), (26, 24), (0, 45)),
    "star": star_points(5, 52, 26, y=4),
    "drop": _symmetric((0, -50), (20, -20), (34, 10), (30, 34), (12, 48)),
    "emerald": _symmetric((20, -46), (35, -31), (35, 31), (20, 46)),
    "marquise": _symmetric((0, -52), (20, -28), (27, 0), (20, 28), (0, 52)),
    "triangle": _symmetric((8, -42), (47, 26), (39, 39)),
    "square": _regular(4, 50),
    "oval": _regular(10, 34, 48),
    "hexagon": _regular(6, 47, turn=30),
    "kite": _symmetric((0, -50), (35, -16), (0, 52)),
    "twinkle": star_points(4, 52, 21),
}


def stone(cut, material):
    """Facets slope from a flat table to the rim, each as bright as it faces the upper left."""
    rim = CUTS[cut]
    table = [(x * 0.54, y * 0.54) for x, y in rim]
    facets = []
    for index, (start, end) in enumerate(zip(rim, rim[1:] + rim[:1])):
        facing = math.cos(math.atan2(end[1] - start[1], end[0] - start[0]) + math.radians(40))
        tone = mix(material.base, material.light if facing > 0 else darker(material.shade, 0.1), abs(facing))
        corners = [start, end, table[(index + 1) % len(rim)], table[index]]
        facets.append(path(polygon(corners), tone, stroke=material.light, stroke_width=1.2))
    return join(facets, path(polygon(table), lit(material), stroke=WHITE, stroke_width=1.6),
                line(polygon(rim), material.outline), sparkles((-12, -13, 0.7)))


def set_at(x, y, cut, material, scale, turn=0):
    return at(x, y, stone(cut, material), scale=scale, rotate=turn, outline=2.6)


def pearl(x, y, radius, material=PEARL):
    return join(circle(x, y, radius, material, stroke_width=min(3, radius / 3.5)),
                circle(x - radius * 0.32, y - radius * 0.36, radius * 0.26, WHITE))


def _rosette(count, cut, material, scale, centre, reach=28, turn=180):
    petals = (set_at(*polar(reach, angle), cut, material, scale, angle + turn)
              for angle in (index * 360 / count for index in range(count)))
    return join(petals, centre)


def _haloed(cut, material, beads):
    return join([pearl(x * 0.94, y * 0.94, 9, beads) for x, y in _regular(14, 46)], circle(0, 0, 36, GOLD),
                set_at(0, 0, cut, material, 0.7))


def _butterfly():
    wings = [set_at(-21, 21, "drop", PINK, 0.44, 40), set_at(-25, -15, "drop", LILAC, 0.58, 122),
             line("M0-14Q-4-36-12-42", GOLD.outline, 3)]
    return join(mirrored(wings), [pearl(0, y, 7.5, GOLD) for y in (17, 3, -11)])


def _dragonfly():
    wings = [set_at(-26, -22, "marquise", _ICE, 0.48, 105), set_at(-24, -1, "marquise", MINT, 0.42, 70)]
    return join(mirrored(wings), [pearl(0, y, 6.5, SKY) for y in range(44, -24, -12)], pearl(0, -30, 10, SKY))


def _crown():
    return join(path("M-38 34L-44-14-20 6 0-24 20 6 44-14 38 34Z", GOLD), set_at(0, -32, "kite", SKY, 0.34),
                mirrored(pearl(-43, -18, 8), set_at(-24, 21, "round", MINT, 0.17)),
                set_at(0, 15, "heart", CHERRY, 0.3))


JEWELS = {
    "diamond": at(0, -4, gem(_ICE), scale=1.15, outline=4),
    **{cut: stone(cut, material) for cut, material in (
        ("heart", CHERRY), ("star", GOLD), ("drop", SKY), ("emerald", LIME), ("round", PINK),
        ("marquise", LILAC),
        ("triangle", ORANGE), ("square", MINT), ("oval", CHERRY), ("hexagon", GOLD), ("kite", LILAC),
        ("twinkle", _ICE))},
    "blossom": _rosette(5, "drop", PINK, 0.46, pearl(0, 0, 12, GOLD)),
    "butterfly": _butterfly(),
    "bow": join(mirrored(set_at(-14, 27, "kite", LILAC, 0.36, 205),
                         set_at(-27, -6, "heart", LILAC, 0.54, -90)),
                pearl(0, -6, 12)),
    "pearl": join(path(scalloped(10, 42), GOLD), pearl(0, 0, 33, _NACRE), gloss(-8, -15, 17, 10, -30),
                  shine("M24 6Q20 21 5 25")),
    "crown": _crown(),
    "paw": join([set_at(*polar(43, turn, 0, 12), "oval", PINK, 0.31, turn) for turn in (-62, -21, 21, 62)],
                set_at(0, 20, "heart", PINK, 0.6, 180)),
    "clover": _rosette(4, "heart", LIME, 0.5, pearl(0, 0, 7, GOLD), reach=26, turn=0),
    "halo": _haloed("round", SKY, PEARL),
    "sun": _rosette(10, "kite", ORANGE, 0.28, set_at(0, 0, "round", GOLD, 0.62), reach=37),
    "snowflake": _rosette(6, "marquise", _ICE, 0.42, set_at(0, 0, "hexagon", SKY, 0.3), reach=30),
    "cherries": join(line("M-24 6Q-16-28 4-40Q20-18 24 10", GOLD.shade, 5),
                     set_at(22, -36, "marquise", LIME, 0.34, 100),
                     set_at(-25, 20, "round", CHERRY, 0.52), set_at(25, 26, "round", CHERRY, 0.52)),
    "fish": join(set_at(-34, 0, "triangle", GOLD, 0.46, 90), set_at(14, 0, "oval", ORANGE, 0.76, 90),
                 at(32, -5, dot_eye(), scale=0.55)),
    "dragonfly": _dragonfly(),
    "rainbow": join(set_at(*polar(41, turn, 0, 18), "round", hue, 0.27)
                    for turn, hue in zip(range(-90, 91, 36), RAINBOW)),
    "grapes": join(set_at(14, -38, "marquise", LIME, 0.36, 70),
                   [pearl(x, y, 14, LILAC) for x, y in ((0, 36), (-14, 12), (14, 12), (-27, -13), (27, -13),
                                                        (0, -13))]),
    "pendant": join(pearl(0, -42, 8), set_at(0, -19, "square", PINK, 0.34),
                    set_at(0, 24, "drop", MINT, 0.54)),
    "comet": join([line(f"M16-16Q{x + 8} {y - 30} {x} {y}", hue.base, 7)
                   for x, y, hue in ((-46, 18, PINK), (-36, 40, GOLD), (-12, 47, SKY))],
                  set_at(17, -17, "star", GOLD, 0.64, 15)),
}


def jewel(name, size):
    return at(0, 0, JEWELS[name], scale=size / 112)

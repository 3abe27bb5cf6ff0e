"""All-over prints for nails. Each covers a nail's canvas and leaves gaps for the polish to show through."""

import random

from kit import *
from kit.motifs.playthings import paw_print

_WIDTH, _HEIGHT = 236, 600


def _scattered(step, *things, sway=0):
    """Things in staggered rows around the nail's middle, taking turns, each tilted a little."""
    chance = random.Random(step)
    reach = int(_WIDTH / step / 2) + 1
    return join(at(_WIDTH / 2 + (column + row % 2 / 2) * step, row * step * 0.8,
                   things[(column + row * 2 + row // 2) % len(things)], rotate=chance.uniform(-sway, sway))
                for row in range(int(_HEIGHT / step / 0.8) + 2) for column in range(-reach, reach + 1))


def _rows(step, *things):
    return join(at(0, y, things[index % len(things)]) for index, y in enumerate(range(-120, 720, step)))


def _small(art, scale):
    return at(0, 0, art, scale=scale, outline=2.6)


def _leopard():
    spots = ([path(blob(17, seed), ORANGE.base),
              line(blob(18, seed), COCOA.shade, 9, stroke_dasharray="26 15")] for seed in range(3))
    return _scattered(72, *spots, sway=180)


def _zebra():
    left = path("M-4 0Q70-22 160 22Q70 8-4 30Z", INK)
    return _rows(42, left, at(_WIDTH, 0, left, flip=True))


def _tartan():
    def bars(width, colour, offset, opacity):
        return join(rect(offset, 0, width, 76, colour, opacity=opacity),
                    rect(0, offset, 76, width, colour, opacity=opacity))
    return rect(0, 0, _WIDTH, _HEIGHT, pattern(76, 76, bars(32, WHITE, 0, 0.55),
                                               bars(7, CHERRY.shade, 50, 0.8),
                                               patternTransform="rotate(45)"))


def _scales():
    scales = ([at(x + shift, 0, path("M-28-14V0A28 28 0 0 0 28 0V-14", material, stroke_width=3))
               for x in range(-22, 290, 56)]
              for shift, material in ((0, MINT), (28, SKY), (0, LILAC), (28, SKY)))
    # Laid from the root upwards, so that each row overlaps the one below.
    rows = list(scales)
    return join(at(0, y, rows[index % len(rows)]) for index, y in enumerate(range(620, -40, -32)))


def _glitter():
    chance = random.Random(4)
    flecks = [circle(chance.uniform(0, _WIDTH), chance.uniform(0, _HEIGHT), chance.uniform(2.5, 8),
                     chance.choice((WHITE, GOLD.base, GOLD.light, GOLD.shade))) for _ in range(330)]
    return join(flecks, _scattered(110, sparkle(), sway=15))


def _argyle():
    diamonds = (path("M0-44L30 0 0 44-30 0Z", hue.base, stroke=WHITE, stroke_width=3)
                for hue in (SKY, GOLD, PINK))
    return _scattered(84, *diamonds)


def _vine():
    stem = line("M118 0Q168 50 118 100T118 200", LIME.outline, 6)
    return _rows(200, [stem, at(136, 30, leaf(), rotate=30, scale=0.9), at(100, 130, leaf(), flip=True),
                       at(76, 44, flower(PINK), outline=3), at(164, 150, flower(PEARL), outline=3)])


def _motifs(step, size, *names):
    return _scattered(step, *(motif(name, size) for name in names), sway=22)


def _waves(colour):
    return line("M-20 0q23-30 46 0t46 0 46 0 46 0 46 0 46 0", colour, 13)


def _chevron(colour):
    return line("M-10 60L118-10 246 60", colour, 20)


PRINTS = {
    "dots": _scattered(62, circle(0, 0, 15, WHITE, stroke=PINK.light, stroke_width=2)),
    "hearts": _scattered(74, _small(heart(CHERRY), 0.46), _small(heart(PEARL), 0.34), sway=25),
    "stars": _scattered(74, _small(star(), 0.48), _small(star(PEARL), 0.3), sway=40),
    "rainbow": _rows(34, *(line("M-20 100L256 0", hue.base, 21) for hue in RAINBOW)),
    "daisies": _scattered(84, _small(flower(PEARL), 0.86), sway=40),
    "leopard": _leopard(),
    "scales": _scales(),
    "glitter": _glitter(),
    "paws": _scattered(80, _small(paw_print(PEARL), 0.48), _small(paw_print(COCOA), 0.44), sway=35),
    "zebra": _zebra(),
    "tartan": _tartan(),
    "fish": _motifs(92, 72, "fish"),
    "chevrons": _rows(46, _chevron(WHITE), _chevron(GOLD.base)),
    "cherries": _motifs(88, 60, "cherries"),
    "snow": _motifs(86, 60, "snowflake"),
    "argyle": _argyle(),
    "waves": _rows(38, _waves(WHITE), _waves(SKY.shade)),
    "vine": _vine(),
    "bows": _scattered(92, _small(bow(SKY), 0.7), _small(bow(PINK), 0.7), sway=25),
    "sprinkles": _scattered(42, *(line("M-9 0h18", hue, 10) for hue in
                                  (WHITE, CHERRY.base, GOLD.base, SKY.shade, LIME.shade)), sway=90),
}

# A colour that sets each print off, for its icon and as the ground of a French pattern.
GROUNDS = {
    "dots": CHERRY, "hearts": PINK, "stars": Material.of("#5A5FD6"), "rainbow": PEARL, "daisies": MINT,
    "leopard": GOLD, "scales": MINT, "glitter": LILAC, "paws": ORANGE, "zebra": PEARL, "tartan": LIME,
    "fish": SKY, "chevrons": PINK, "cherries": CREAM, "snow": LILAC, "argyle": LILAC, "waves": SKY,
    "vine": GOLD, "bows": CREAM, "sprinkles": PINK.pale(),
}


def filled_print(name):
    """The print on its own ground, to fill a nail's tip."""
    return join(rect(0, 0, _WIDTH, _HEIGHT, GROUNDS[name].base), PRINTS[name])

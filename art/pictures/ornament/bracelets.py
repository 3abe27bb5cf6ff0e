"""Twenty bracelets for the hand and twenty anklets for the paw, as worn and as picked."""

from kit import *
from pictures.ornament.jewels import jewel, pearl, set_at
from pictures.ornament.sizes import BRACELET_SHEET, GRID_ICON
from pictures.ornament.strands import Course, band, beads, chain, fluffy, garland, lace, layered, rope
from pictures.ornament.strands import shifted, stack, stones, string, studded, vine, woven

# Each is placed by its top left corner, and is as wide as it must be to lie centred on the wrist or the leg.
BRACELET_SIZE = (274, 140)
ANKLET_SIZE = (352, 176)


def hanging(charm):
    return join(at(0, 42, charm), circle(0, 13, 6, "none", stroke=GOLD.outline, stroke_width=6),
                circle(0, 13, 6, "none", stroke=GOLD.base, stroke_width=2.6))


def dangles(*charms):
    return shifted(22, string(56, "", *charms, ""))


def watch():
    return join(circle(0, 0, 33, GOLD), circle(0, 0, 25, WHITE, stroke=GOLD.outline, stroke_width=2),
                [circle(*polar(19, turn), 2, PINK.shade) for turn in range(0, 360, 30)],
                line("M0-14V0L10 6", INK, 3.5))


def bell():
    return join(circle(0, 0, 23, GOLD, stroke_width=3), line("M-22-5Q0 2 22-5M0 10V22", GOLD.outline, 3),
                circle(0, 9, 4.5, GOLD.outline), gloss(-7, -13, 8, 4, -20))


def medal(art):
    return join(circle(0, 0, 26, GOLD, stroke_width=3), art)


BRACELETS = (
    (beads(12, PEARL), hanging(jewel("heart", 56))),
    (chain(GOLD), hanging(jewel("star", 60))),
    (garland(LIME, 38, "daisy"), ""),
    (lace(PINK), motif("bow", 96)),
    (stack(*RAINBOW[:5]), ""),
    (stones("round", SKY, PEARL), jewel("halo", 68)),
    (studded(PINK, circle(0, 0, 3, PINK.outline)), watch()),
    (vine(LIME), motif("rose", 76)),
    (beads(13, *CANDY), hanging(motif("sweet", 64))),
    (band(GOLD, 28), jewel("crown", 76)),
    (woven(MINT, GOLD), hanging(motif("shell", 56))),
    (stones("heart", CHERRY, PINK, scale=0.34), ""),
    (rope(LILAC, PEARL), jewel("butterfly", 84)),
    (layered(chain(PEARL), dangles(motif("moon", 42), motif("star", 42), motif("sunshine", 44))), ""),
    (fluffy(PINK.pale()), motif("bunny", 76)),
    (garland(LIME, 42, "strawberry", "cherries"), ""),
    (layered(shifted(-9, beads(8, SKY)), shifted(9, beads(8, PEARL))), jewel("snowflake", 74)),
    (studded(LILAC, at(0, 0, path(STAR_SHAPE, GOLD.base), scale=0.2)), motif("unicorn", 86)),
    (stones("square", LIME, GOLD), hanging(jewel("drop", 58))),
    (rope(GOLD), jewel("dragonfly", 88)),
)
ANKLETS = (
    (studded(CHERRY, pearl(0, 0, 5, GOLD)), hanging(bell())),
    (lace(SKY), at(0, 0, bow(SKY), scale=1.05)),
    (chain(PEARL), hanging(jewel("fish", 64))),
    (beads(12, MINT, PEARL), hanging(jewel("paw", 60))),
    (garland(LIME, 40, "flower", "daisy"), ""),
    (woven(SKY, PEARL), hanging(motif("bone", 66))),
    (stones("star", GOLD, LILAC, scale=0.34), ""),
    (rope(MINT, PINK), hanging(motif("yarn", 58))),
    (fluffy(PEARL), jewel("heart", 60)),
    (stack(GOLD, PEARL, GOLD), jewel("sun", 76)),
    (vine(MINT), motif("ladybird", 64)),
    (beads(12, *RAINBOW), hanging(motif("rainbow", 66))),
    (studded(LILAC, set_at(0, 0, "square", MINT, 0.17)), hanging(medal(motif("paw_print", 36)))),
    (layered(band(GOLD, 8), dangles(*[at(0, -2, bell(), scale=0.8)] * 3)), ""),
    (garland(SKY, 38, "shell", "star"), ""),
    (rope(CHERRY, PEARL), motif("lollipop", 80)),
    (stones("oval", CHERRY, PEARL, scale=0.3), motif("crown", 72)),
    (woven(ORANGE, GOLD), motif("butterfly", 82)),
    (layered(shifted(-8, chain(GOLD)), shifted(10, beads(7, LIME))), hanging(jewel("clover", 58))),
    (lace(LILAC), jewel("pearl", 62)),
)


def worn(size, strand, centrepiece):
    scale = size[0] / BRACELET_SIZE[0]
    return drop_shadow(at(size[0] / 2, 58 * scale, strand(Course.worn(117, 24)), centrepiece, scale=scale),
                       dy=3, blur=2)


def laid_out(strand, centrepiece):
    """A loop seen from above, with the centrepiece in front."""
    return join(at(0, -14, strand(Course.loop(68, 44)), scale=0.62), at(0, 13, centrepiece, scale=0.64))


for number, parts in enumerate(BRACELETS, 1):
    picture(f"xzt_sht_sht_{number}.png", BRACELET_SIZE, worn(BRACELET_SIZE, *parts))
    frame(BRACELET_SHEET, f"sl_sht_sht_{number}.png", GRID_ICON, laid_out(*parts), centred=True)

for number, parts in enumerate(ANKLETS, 1):
    picture(f"hz_xzt_jl_jl_{number}.png", ANKLET_SIZE, worn(ANKLET_SIZE, *parts))
    picture(f"hz_sl_jl_jl_{number}.png", GRID_ICON, laid_out(*parts), centred=True)

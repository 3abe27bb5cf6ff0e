"""French tips, and the brushes that paint the first eight of them on fingernails and claws alike."""

from kit import *
from pictures.ornament.brush import TOOL_OUTLINE, TOOL_SIZE, WIDE_BRISTLES, bristle_finish, ferrule
from pictures.ornament.edges import EDGES, dotted, tip_area
from pictures.ornament.nail import NAIL_SIZE, sample_nail
from pictures.ornament.sizes import GRID_ICON, IN_A_ROW, NAIL_SHEET
from pictures.pet.claw import CLAW_SIZE

NIGHT = Material.of("#5A5FD6")


def tip(edge, material, trim, *extras):
    paint = linear(material.light, material.base, material.shade, start=(0, 0), end=(0, 300), absolute=True)
    return material, join(path(tip_area(edge), paint), line(EDGES[edge], material.outline, 13),
                          line(EDGES[edge], trim, 8), extras)


def bands(edge, *materials):
    stripes = (at(0, -26 * index, path(tip_area(edge), material.base, stroke=WHITE, stroke_width=3))
               for index, material in enumerate(materials))
    return materials[0], join(stripes)


def badge(name, y, size=84):
    return at(118, y, motif(name, size))


SEEDS = line("M70 170v10M118 140v10M166 170v10M118 204v10", INK, 11)
TIPS = (
    tip("smile", PEARL, WHITE),
    tip("vee", GOLD, WHITE, dotted("vee", GOLD.shade, 13, 24)),
    tip("scallops", PINK, WHITE, dotted("straight", WHITE, 15, -36)),
    tip("drips", COCOA, COCOA.light, line("M66 166l14-8M150 150l14 8", PINK.base, 10),
        line("M112 176l14 6M104 130l12-8M176 186l10-8", MINT.base, 10)),
    bands("slant", LILAC, SKY, LIME, GOLD, ORANGE, CHERRY),
    tip("flames", ORANGE, GOLD.base),
    tip("wave", SKY, WHITE, at(140, 176, bubble()), at(100, 134, bubble(), scale=0.6)),
    tip("dome", CHERRY, LIME.base, at(0, 12, line(EDGES["dome"], LIME.shade, 16)), SEEDS),
    tip("heart", CHERRY, WHITE),
    tip("zigzag", MINT, WHITE),
    tip("clouds", NIGHT, WHITE, badge("moon", 190)),
    tip("peak", LILAC, GOLD.base, badge("gem", 190, 60)),
    tip("steps", LIME, GOLD.light),
    tip("castle", STONE, PINK.base, badge("crown", 160, 72)),
    tip("petals", PINK, GOLD.light, sparkles((118, 170, 1.4))),
    tip("straight", NIGHT, PINK.base, badge("bow", 240, 130)),
    bands("zigzag", GOLD, COCOA, GOLD, COCOA, GOLD),
    tip("drips", SKY.pale(), WHITE, badge("snowflake", 150, 72)),
    bands("smile", PINK, PEARL, LILAC, PEARL, SKY),
    tip("slant", LIME, WHITE, at(60, 262, flower(PEARL)), at(172, 198, flower(PINK))),
)


def tip_brush(material, design):
    """The handle is a card that shows the tip which the brush paints."""
    return join(path(WIDE_BRISTLES, lit(material)), bristle_finish(WIDE_BRISTLES, material.outline),
                ferrule(38, 210, GOLD), rect(12, 186, 236, 322, material.pale(0.6), 70,
                                             stroke=material.outline,
                                             stroke_width=TOOL_OUTLINE),
                at(130, 348, sample_nail(92, design), scale=3))


for number, (material, design) in enumerate(TIPS, 1):
    if number <= IN_A_ROW:
        # A design shorter than the nail is placed against its top, so the claw's size serves both.
        picture(f"ty_jf_jf_{number}.png", CLAW_SIZE, design)
        picture(f"ty_csz_jf_{number}.png", TOOL_SIZE, tip_brush(material, design))
    picture(f"xzt_jft_jft_{number}.png", NAIL_SIZE, design)
    picture(f"szj_xzt_jf_jf_{number}.png", CLAW_SIZE, design)
    frame(NAIL_SHEET, f"sl_jft_jft_{number}.png", GRID_ICON, sample_nail(112, design), centred=True)
    picture(f"szj_sl_jf_jf_{number}.png", GRID_ICON, sample_nail(112, design, shape="almond"), centred=True)

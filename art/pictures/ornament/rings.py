"""The twenty rings, as worn and as picked, and the box that they are taken from."""

from kit import *
from pictures.ornament.jewels import jewel
from pictures.ornament.sizes import GRID_ICON, RING_SHEET
from pictures.ornament.strands import Course, band, beads, chain, rope, stack, stones, vine, woven

# The fingers are spaced for this canvas, and it is also the area in which a dropped ring stays on.
RING_SIZE = (112, 80)
BAND_SCALE = 0.62

RINGS = (
    (band(GOLD), jewel("diamond", 54)),
    (rope(GOLD), jewel("heart", 52)),
    (beads(9, PEARL), jewel("pearl", 50)),
    (stack(PEARL, PEARL), jewel("star", 54)),
    (vine(LIME), motif("rose", 58)),
    (band(PEARL, 12), jewel("butterfly", 64)),
    (band(GOLD, 22), jewel("crown", 60)),
    (beads(9, PINK, PEARL), motif("bow", 66)),
    (chain(GOLD), jewel("emerald", 52)),
    (band(MINT), motif("kitten", 62)),
    (stack(PINK, GOLD, SKY), motif("rainbow", 58)),
    (rope(PEARL, SKY), jewel("drop", 54)),
    (band(GOLD, 10), jewel("blossom", 58)),
    (vine(MINT), motif("ladybird", 52)),
    (woven(LILAC, GOLD), motif("unicorn", 64)),
    (beads(9, *RAINBOW), motif("cupcake", 54)),
    (stones("round", SKY, scale=0.22), jewel("snowflake", 60)),
    (rope(CHERRY, PEARL), motif("strawberry", 52)),
    (chain(PEARL), motif("moon", 54)),
    (beads(8, MINT, GOLD), motif("shell", 52)),
)


def worn_ring(strand, setting):
    return drop_shadow(at(0, 4, strand(Course.worn(50, 11)), scale=BAND_SCALE), setting, dy=2, blur=1.5)


def standing_ring(strand, setting):
    return join(at(0, 18, strand(Course.loop(44, 42)), scale=0.72), at(0, -22, setting, scale=1.14))


def no_ring():
    """A crossed-out ghost of a ring: it takes all rings off."""
    ghost = greyed(standing_ring(*RINGS[0]), opacity=0.55)
    return join(ghost, at(26, 26, circle(0, 0, 27, CHERRY), at(0, 0, icon("close", CHERRY), scale=0.72)))


def ring_box():
    """The game keeps the lower 150 pixels below the screen and lays the ring at 100,130. Its lid lies open
    behind it, so that nothing stands up beside the ring: a bracelet runs close above its right half."""
    return join(rect(6, 98, 188, 256, CHERRY, 30), shine("M24 112Q40 103 72 103", 5),
                rect(20, 108, 160, 66, LILAC.pale(0.3), 24, stroke_width=3),
                line("M46 134H154", LILAC.outline, 7, opacity=0.6), sparkles((36, 122, 0.45), (166, 126, 0.4)),
                line("M9 196H191", GOLD.outline, 14), line("M9 196H191", GOLD.base, 8),
                rect(84, 185, 32, 28, GOLD, 9, stroke_width=3), at(100, 250, heart(GOLD), scale=0.36, outline=2.5))


picture("xzt_jzt_jzt_0.png", RING_SIZE)
picture("sl_jzt_jzt_0.png", GRID_ICON, no_ring(), centred=True)
picture("tool_zjh.png", (200, 360), ring_box())
for number, ring_parts in enumerate(RINGS, 1):
    picture(f"xzt_jzt_jzt_{number}.png", RING_SIZE, worn_ring(*ring_parts), centred=True)
    frame(RING_SHEET, f"sl_jzt_jzt_{number}.png", GRID_ICON, standing_ring(*ring_parts), centred=True)

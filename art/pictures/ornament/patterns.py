"""Patterns stamped over a whole nail, and French patterns stamped through the shape of a tip."""

from kit import *
from pictures.ornament.edges import dotted, tip_area
from pictures.ornament.fabrics import GROUNDS, PRINTS, filled_print
from pictures.ornament.nail import NAIL_MIDDLE, NAIL_SIZE, sample_nail
from pictures.ornament.sizes import GRID_ICON, IN_A_ROW, NAIL_SHEET, ROW_ITEM
from pictures.pet.claw import CLAW_SIZE

PATTERN_DROP = 15  # a pattern is stamped this much lower than its mask, which cannot clip what sticks out
FRENCH_RAISE = 60  # and the picker stamps a French pattern this much higher


def leading(*names):
    """All the prints, beginning with the eight of a tool row."""
    return [*names, *(name for name in PRINTS if name not in names)]


NAIL_PATTERNS = leading("dots", "hearts", "stars", "rainbow", "daisies", "leopard", "scales", "glitter")
NAIL_FRENCH = leading("sprinkles", "tartan", "snow", "zebra", "cherries", "waves", "argyle", "chevrons")
NAIL_EDGES = ("drips", "slant", "clouds", "vee", "scallops", "wave", "petals", "heart")
CLAW_PATTERNS = leading("paws", "fish", "zebra", "hearts", "bows", "vine", "sprinkles", "snow")
CLAW_FRENCH = leading("dots", "leopard", "stars", "scales", "rainbow", "glitter", "daisies", "tartan")
CLAW_EDGES = ("scallops", "flames", "clouds", "dome", "zigzag", "drips", "petals", "slant")
BEADED_EDGES = ("slant", "vee", "dome")  # too plain by themselves


def stamp(file, size, name):
    picture(file, size, clipped(rect(0, 0, size[0], size[1] - PATTERN_DROP), PRINTS[name]))


def french_stamp(file, size, name):
    """Cut so short that, centred and raised, it lands where a row puts it: against the nail's top."""
    picture(file, (size[0], size[1] - 2 * FRENCH_RAISE), filled_print(name))


def tip_mask(edge):
    return join(path(tip_area(edge), WHITE), edge in BEADED_EDGES and dotted(edge, WHITE, 11, 20))


def pattern_icon(name, height):
    """The print is magnified, or its motifs would be mere specks on a button."""
    magnified = at(NAIL_MIDDLE, 245, at(-NAIL_MIDDLE, -245, PRINTS[name]), scale=1.5)
    return sample_nail(height, magnified, polish=GROUNDS[name].base)


def french_icon(name, edge, height):
    return sample_nail(height, at(0, 30, masked(tip_mask(edge), filled_print(name))))


def row_item(file, icon):
    picture(file, ROW_ITEM, drop_shadow(at(0, -2, icon, scale=(1.16, 1)), dy=2, blur=1.5), centred=True)


for number, name in enumerate(NAIL_PATTERNS[:IN_A_ROW], 1):
    stamp(f"szj_zj_tp_{number}.png", NAIL_SIZE, name)
    row_item(f"sl_tt_tt_{number}.png", pattern_icon(name, 74))

for number, name in enumerate(NAIL_PATTERNS[:14], 1):
    stamp(f"xzt_tat_tat_{number}.png", NAIL_SIZE, name)
    frame(NAIL_SHEET, f"sl_tat_tat_{number}.png", GRID_ICON, pattern_icon(name, 112), centred=True)

for number, (name, edge) in enumerate(zip(NAIL_FRENCH, NAIL_EDGES), 1):
    picture(f"xzt_fjt_fjt_{number}.png", NAIL_SIZE, tip_mask(edge))
    french_stamp(f"xzt_btp_btp_{number}.png", NAIL_SIZE, name)
    row_item(f"sl_btp_btp_{number}.png", french_icon(name, edge, 74))

# In the picker, two patterns in a row share a tip shape.
for number, name in enumerate(NAIL_FRENCH[:16], 1):
    french_stamp(f"xzt_bta_bta_{number}.png", NAIL_SIZE, name)
    frame(NAIL_SHEET, f"sl_bta_bta_{number}.png", GRID_ICON,
          french_icon(name, NAIL_EDGES[(number - 1) // 2], 112), centred=True)

for number, name in enumerate(CLAW_PATTERNS, 1):
    stamp(f"szj_xzt_ta_ta_{number}.png", CLAW_SIZE, name)
    row_item(f"szj_sl_ta_ta_{number}.png", pattern_icon(name, 74))

for number, edge in enumerate(CLAW_EDGES, 1):
    picture(f"szj_xzt_fsz_fsz_{number}.png", CLAW_SIZE, tip_mask(edge))

for number, name in enumerate(CLAW_FRENCH, 1):
    shape = number if number <= IN_A_ROW else min((number + 1) // 2, len(CLAW_EDGES))
    french_stamp(f"szj_xzt_fs_fs_{number}.png", CLAW_SIZE, name)
    row_item(f"szj_sl_fs_fs_{number}.png", french_icon(name, CLAW_EDGES[shape - 1], 74))

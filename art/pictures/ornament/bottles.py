"""The polish bottles and their strokes. A bottle is clear glass over a white liquid that the game tints."""

from kit import *
from pictures.ornament.brush import THIN_BRISTLES, TOOL_OUTLINE, TOOL_SIZE, WIDE_BRISTLES
from pictures.ornament.brush import bristle_finish, ferrule
from pictures.ornament.sizes import GRID_ICON

GLASS_EDGE = "#6B4A86"
ROUND_FLASK = "M84 250H176C250 276 270 420 218 492Q208 506 188 506H72Q52 506 42 492C-10 420 10 276 84 250Z"
SLIM_FLASK = "M100 250H160C170 330 224 400 224 466Q224 506 186 506H74Q36 506 36 466C36 400 90 330 100 250Z"


def liquid(flask, bristles):
    return join(path(flask, WHITE), path(bristles, WHITE))


def glass(flask, bristles, neck, streak):
    depth = clipped(flask, blurred(12, at(-14, -10, line(flask, SHADOW, 40)), opacity=0.3),
                    line(flask, WHITE, 34, opacity=0.45))
    return join(bristle_finish(bristles, GLASS_EDGE), depth, line(flask, GLASS_EDGE, TOOL_OUTLINE),
                shine(streak, 18), ferrule(neck, 232, PEARL),
                rect(112 - neck, 222, 2 * neck + 36, 34, PEARL, 12, stroke_width=TOOL_OUTLINE))


def gold_collar(neck):
    return rect(112 - neck, 222, 2 * neck + 36, 34, GOLD, 12, stroke_width=TOOL_OUTLINE)


WIDE_LIQUID = liquid(ROUND_FLASK, WIDE_BRISTLES)
WIDE_GLASS = join(glass(ROUND_FLASK, WIDE_BRISTLES, 40, "M50 410Q44 330 84 296"),
                  at(136, 392, path(HEART_SHAPE, WHITE), scale=1.1))
THIN_LIQUID = liquid(SLIM_FLASK, THIN_BRISTLES)
THIN_GLASS = join(glass(SLIM_FLASK, THIN_BRISTLES, 22, "M72 446Q80 396 106 346"),
                  at(142, 432, path(STAR_SHAPE, WHITE), scale=0.8))

picture("tool_zjy_5.png", TOOL_SIZE, WIDE_GLASS)
picture("tool_zjy_6.png", TOOL_SIZE, WIDE_LIQUID)
picture("tool_zjy_7.png", TOOL_SIZE, THIN_GLASS)
picture("tool_zjy_8.png", TOOL_SIZE, THIN_LIQUID)

# The fingernail picker tints the middle one of three layers. Of the round bottle that is the glass, so
# its heart and cap take the colour.
picture("tool_zjy_1.png", TOOL_SIZE, gold_collar(40), shine("M50 410Q44 330 84 296", 18))
picture("tool_zjy_3.png", TOOL_SIZE, path(ROUND_FLASK, lit(CREAM)), path(WIDE_BRISTLES, lit(CREAM)))
picture("tool_zjy_10.png", TOOL_SIZE, THIN_GLASS, gold_collar(22))
picture("tool_zjy_14.png", TOOL_SIZE, THIN_LIQUID)
picture("tool_zjy_15.png", TOOL_SIZE, shadow(130, 498, 128, 22))

# The claw picker shows its bottles unscaled.
for number, layer in enumerate((WIDE_GLASS, WIDE_LIQUID, THIN_GLASS, THIN_LIQUID), 1):
    picture(f"szj_sl_zjy_zjy_{number}.png", GRID_ICON, at(30, 0, layer, scale=0.23))

# One dab is stamped for each touch event, and the wide one at half its size.
for name, radius in (("wide.png", 96), ("thin.png", 18)):
    picture(name, (2 * radius, 2 * radius), circle(0, 0, radius, radial((0.86, WHITE, 1), (1, WHITE, 0))),
            centred=True)

"""The eight nail shapes and the eight claw cuts: three layers each, and an icon to pick them by."""

from kit import *
from pictures.ornament.nail import NAIL_SIZE, SHAPES, bare_nail, nail_finish, nail_outline, polish_layer
from pictures.ornament.nail import sample_nail
from pictures.ornament.sizes import GRID_ICON, NAIL_SHEET
from pictures.pet.claw import CLAW_MIDDLE, CLAW_SIZE, CUTS, LEANS, bare_claw, claw_finish, claw_outline


def layers(prefix, number, size, finish, bare, outline):
    for offset, art in enumerate((finish, bare, polish_layer(outline))):
        picture(f"{prefix}_{3 * number - 2 + offset}.png", size, art)


def shape_icon(shape, material):
    finger = path("M-42 62V26C-42-28 42-28 42 26V62", SKIN, stroke_width=3)
    return masked(rect(-60, -60, 120, 120, linear((0.88, WHITE), (1, "#000"))),
                  finger, at(0, -7, sample_nail(102, shape=shape, polish=lit(material))))


def cut_icon(cut, material):
    outline = claw_outline(cut, LEANS["b"])
    claw = at(-CLAW_MIDDLE, -250, path(outline, material),
              shine(f"M{CLAW_MIDDLE - 50} 370Q62 300 92 220", 16))
    toe = path("M-38 56Q-40 34-26 30L-18 37-10 30 0 38 10 30 18 37 26 30Q40 34 38 56Z", CREAM, stroke_width=3)
    return join(at(0, -3, claw, scale=(0.29, 0.235), outline=3.4), toe)


for number, (shape, material) in enumerate(zip(SHAPES, CANDY), 1):
    outline = nail_outline(shape)
    layers("zzt_zj", number, NAIL_SIZE, nail_finish(outline), bare_nail(outline), outline)
    frame(NAIL_SHEET, f"sl_lx_lx_{number}.png", GRID_ICON, shape_icon(shape, material), centred=True)

# The close-up measures this one to place the nail on the finger.
picture("tool_zjd_7.png", NAIL_SIZE, bare_nail(nail_outline()), nail_finish(nail_outline()))

for number, (cut, material) in enumerate(zip(CUTS, CANDY), 1):
    for letter, lean in LEANS.items():
        outline = claw_outline(cut, lean)
        layers(f"szj_zj_{letter}_{letter}", number, CLAW_SIZE, claw_finish(outline, lean), bare_claw(outline),
               outline)
    picture(f"szj_sl_zj_zj_{number}.png", GRID_ICON, cut_icon(cut, material), centred=True)

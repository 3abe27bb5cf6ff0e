"""The buttons, bars and panels of the ornament levels."""

from kit import *
from pictures.ornament.fabrics import PRINTS
from pictures.ornament.jewels import jewel
from pictures.ornament.nail import sample_nail
from pictures.ornament.sizes import ROW_ITEM, TOOL_BAR
from pictures.ornament.strands import Course, beads
from pictures.pet.claw import CLAW_MIDDLE, claw_outline

# The edit panel is shown at 0.9 between Done and Undo. Any wider and a finger that just misses the bin
# would press Undo, which wipes the whole nail; its buttons are then as wide as their places allow.
EDIT_PANEL = (440, 100)
EDIT_BUTTON = (54, 80)


def button_pair(normal, pressed, glyph, material, size=96):
    for name, state in ((normal, NORMAL), (pressed, PRESSED)):
        picture(name, (size, size), round_button(glyph, material, state, size), centred=True)


def nail_glyph():
    return [at(x, y, sample_nail(height, shape=shape, polish=lit(hue)), rotate=x * 0.9)
            for x, y, height, shape, hue in ((-19, 5, 52, "square", GOLD), (19, 5, 52, "heart", SKY),
                                             (0, -2, 68, "almond", CHERRY))]


def claw_glyph():
    return [at(x, y, at(-CLAW_MIDDLE, -250, path(claw_outline(cut), hue)), scale=scale, rotate=x, outline=3)
            for x, y, scale, cut, hue in ((-20, 5, 0.11, "crown", GOLD), (20, 5, 0.11, "heart", SKY),
                                          (0, -2, 0.145, "natural", CHERRY))]


def bracelet_glyph(charm):
    return [at(0, -8, beads(6.5, PEARL)(Course.loop(27, 20))), at(0, 19, charm)]


def edit_button(glyph, material, state):
    width, height = EDIT_BUTTON
    half, tall = width / 2 - 4, height - 14
    sunk = 5 if state == PRESSED else 0
    face = material.shade if sunk else lit(material)
    return join(rect(-half, -tall / 2 + 3, 2 * half, tall, material.shade, 18, stroke=material.outline,
                     stroke_width=3),
                at(0, sunk - 3, rect(-half, -tall / 2, 2 * half, tall, face, 18, stroke=material.outline,
                                     stroke_width=3),
                   not sunk and gloss(0, -tall / 2 + 15, 15, 9), at(0, 1, glyph, scale=0.62)))


def edit_panel():
    width, height = EDIT_PANEL
    return join(rect(3, 3, width - 6, height - 6, WHITE, 32, fill_opacity=0.72, stroke=PINK.shade),
                rect(width * 0.13 - 44, 8, 88, height - 16, PINK.light, 26, stroke=PINK.base,
                     stroke_width=2.5))


def tool_bar():
    width, height = TOOL_BAR
    return join(rect(2, 3, width - 4, height + 40, linear("#FFF4F9", "#FFC9E2"), 24, stroke=PINK.shade),
                line(f"M28 10H{width - 28}", WHITE, 4))


def grid_cell(material, rim):
    return join(shadow(0, 64, 68, 10), rect(-70, -68, 140, 138, rim.shade, 32, stroke=rim.outline,
                                            stroke_width=3),
                rect(-70, -72, 140, 136, material, 32, stroke=rim.outline, stroke_width=3))


def question_board():
    """Shows, for a child who cannot read the question, a decorated nail turning into a bare one."""
    decorated = [sample_nail(96, PRINTS["stars"], polish=PINK.base), sparkles((-50, -24, 0.6), (48, 22, 0.5),
                                                                              colour=GOLD.shade)]
    return join(at(0, 18, panel(548, 524)), rect(-170, -296, 340, 120, CREAM, 50, stroke=LILAC.outline),
                at(-92, -236, decorated), at(0, -236, icon("next", LILAC)),
                at(92, -236, sample_nail(102, shape="almond")))


button_pair("ui_zjq1.png", "ui_zjq2.png", nail_glyph(), PINK)
button_pair("ui_wst1.png", "ui_wst2.png", edged(motif("butterfly", 68), width=3), ORANGE)
button_pair("ui_jzt1.png", "ui_jzt2.png", at(0, 3, ring(), scale=0.74), SKY)
button_pair("ui_sht1.png", "ui_sht2.png", bracelet_glyph(jewel("heart", 34)), LILAC)
# The paw's three are shown at 0.7.
button_pair("ui_zjj_1.png", "ui_zjj_2.png", claw_glyph(), PINK, 160)
button_pair("ui_tt_1.png", "ui_tt_2.png", edged(motif("star", 66), width=4), SKY, 160)
button_pair("ui_jl_1.png", "ui_jl_2.png", bracelet_glyph(jewel("heart", 34)), LILAC, 160)

button_pair("ui_button_cx1.png", "ui_button_cx2.png", "undo", ORANGE)
button_pair("ui_cx_1.png", "ui_cx_2.png", "undo", ORANGE)
button_pair("ui_dws_1.png", "ui_dws_2.png", "tick", LIME)
picture("ui_yes.png", (112, 112), round_button("tick", LIME, size=112), centred=True)
picture("ui_no.png", (112, 112), round_button("close", CHERRY, size=112), centred=True)
picture("ui_tck.png", (560, 600), question_board(), centred=True)

picture("ui_xzk_1.png", (152, 152), grid_cell(linear(WHITE, "#FFEAF3"), PINK), centred=True)
picture("ui_xzk_2.png", (152, 152), grid_cell(linear(GOLD.light, GOLD.base), GOLD), centred=True)
picture("ui_db.png", TOOL_BAR, tool_bar())
picture("ui_dbh_1.png", ROW_ITEM, rect(-37, -37, 74, 74, WHITE, 22, stroke=PINK.base, stroke_width=2.5),
        centred=True)

picture("ui_ztl_1.png", EDIT_PANEL, edit_panel())
EDIT_BUTTONS = ((icon("plus", LIME), LIME), (icon("minus", SKY), SKY),
                (at(0, 0, icon("restart", LILAC), flip=True), LILAC), (icon("restart", LILAC), LILAC),
                (icon("bin", CHERRY), CHERRY))
for number, (glyph, material) in enumerate(EDIT_BUTTONS, 2):
    picture(f"ui_ztl_{number}.png", EDIT_BUTTON, edit_button(glyph, material, NORMAL), centred=True)
    picture(f"ui_ztl_{number}_1.png", EDIT_BUTTON, edit_button(glyph, material, PRESSED), centred=True)

"""The round buttons of the title, the map, the result displays and the levels' corners."""

from kit import *

# Normal picture, pressed picture (None when the game reuses the normal one), glyph, material, side.
BUTTONS = (
    ("ui_left_1.png", "ui_left_2.png", "back", SKY, 96),
    ("ui_right_1.png", "ui_right_2.png", "next", LIME, 96),
    ("ui_next1.png", "ui_next2.png", "tick", LIME, 96),
    ("ui_rws_1.png", "ui_rws_2.png", "tick", LIME, 96),
    ("ui_gift.png", "ui_gift_1.png", "gift", PINK, 96),
    ("x1.png", "x2.png", "close", CHERRY, 88),
    ("ui_cancel.png", "ui_cancel_2.png", "close", CHERRY, 88),
    ("shortcut/ui_gb.png", "shortcut/ui_gb_2.png", "close", CHERRY, 88),
    # Title and map
    ("ui_start_1.png", "ui_start_2.png", "play", LIME, 200),
    ("pt_play4.png", "pt_play5.png", "pad", SKY, 144),
    ("ui_music_1.png", "ui_music_2.png", "music", LILAC, 104),
    ("ui_music_3.png", None, "music_off", STONE, 104),
    ("ui_btnn_1.png", "ui_btnn_2.png", "grid", ORANGE, 104),
    ("anniu8.png", "anniu9.png", "home", PINK, 104),
    # Level cards
    ("ui_tsjm_button_1.png", "ui_tsjm_button_2.png", "back", SKY, 120),
    ("ui_tsjm_button_3.png", None, "play", LIME, 120),
    # Result displays
    ("ui_done_1.png", "ui_done_2.png", "tick", LIME, 112),
    ("ui_home_1.png", "ui_home_2.png", "home", PINK, 96),
    ("ui_rep.png", "ui_rep_1.png", "restart", ORANGE, 96),
    ("ui_save_1.png", "ui_save_2.png", "camera", SKY, 96),
    ("ui_button_xc.png", "ui_button_xca.png", "camera", SKY, 96),
    ("ui_mail_1.png", "ui_mail_2.png", "mail", ORANGE, 96),
    ("ui_button_yj.png", "ui_button_yja.png", "mail", ORANGE, 96),
)
# Most of these sit flush in a corner of the screen, so the picture brings its own breathing room.
MARGIN = 0.03

for normal, pressed, glyph, material, side in BUTTONS:
    for name, state in ((normal, NORMAL), (pressed, PRESSED)):
        if name:
            art = round_button(glyph, material, state, side * (1 - 2 * MARGIN))
            picture(name, (side, side), art, centred=True)

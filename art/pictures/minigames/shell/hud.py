"""The bar over every game, the start overlays and the pause screen."""

from kit import *

from ..common import COMMON, game_clock, pointing_hand
from .pieces import bunting, common, digit_set, knob, pill, plaque

# The strip behind the host's banner, and the frill under it. The frill hangs on a backing that reaches
# down behind the game bar past the middle of its band, so that nothing of play shows between the banner and
# the bar, nor beside the bar's round ends.
STRIP = "#F6E6FF"
picture(COMMON + "ui_ad.png", (640, 100),
        rect(0, 0, 640, 100, linear(LILAC.light, STRIP)),
        at(320, 10, bunting(628, 11, sag=22)))
picture(COMMON + "ui_add.png", (640, 96),
        rect(0, 0, 640, 96, STRIP),
        (circle(18 + index * 31.8, 14, 15.9, WHITE, stroke=LILAC.base, stroke_width=2.5)
         for index in range(20)),
        rect(-4, 1, 648, 15, LILAC.base, stroke=LILAC.shade, stroke_width=2),
        line("M18 8.5H624", WHITE, 5, stroke_dasharray="0 15.9"))

# The bar's lower quarter is clear: the target's tab hangs there, and the top row of bricks shows through.
picture(COMMON + "gamebar1.png", (640, 120),
        drop_shadow(at(320, 48, plaque(632, 62, LILAC))),
        rect(18, 28, 604, 44, LILAC.outline, 22, opacity=0.55))
knob(("pause1.png", "pause2.png"), "pause", PINK, size=96)
# The pause screen's way back into the game. It plays on, so it shows play: a cross would say "leave".
knob(("resume1.png", "resume2.png"), "play", LIME)
common("clock.png", (84, 80), at(2, 0, game_clock()))
common("sc.png", (80, 80), at(0, -5, star(), at(0, 2, tiny_face(), scale=0.55), scale=0.68, outline=3.5))
digit_set("time_", (30, 42), GOLD)
# It stands on the game bar, flat side down, between the bar and the advert above: any taller, and the
# advert would cover it.
common("targetbar.png", (250, 58),
       path("M-120 20H120V2Q120-20 98-20H-98Q-120-20-120 2Z", PINK.outline, stroke=PINK.outline,
            stroke_width=3),
       at(-96, -1, icon("key", GOLD), scale=0.56), at(96, -1, icon("star", GOLD), scale=0.5))

# The countdown shows all four on one sprite.
COUNT_SIZE = (320, 320)
for value, material in ((3, CHERRY), (2, ORANGE), (1, SKY)):
    common(f"daojishi_{value}.png", COUNT_SIZE,
           sticker(path(scalloped(14, 122), material), circle(0, 0, 102, CREAM, stroke=material.outline),
                   at(0, -2, digit(value, material), scale=1.4)))
common("GO.png", COUNT_SIZE, sticker(path(rounded(star_points(10, 148, 112), 16), GOLD)),
       headline("GO!", 0, 36, 104, LIME))
common("shouzhi1.png", (280, 360), at(-8, -44, pointing_hand(), scale=1.3))
common("shouzhi2.png", (280, 360), at(-14, -56, pointing_hand(tapping=True), scale=1.27))

common("dbar.png", (280, 80), at(0, 2, rect(-130, -32, 260, 64, CREAM, 32, stroke=LILAC.outline)))
common("pause.png", (240, 72), text("Paused", 0, 18, 50, PINK.outline))
common("pbar.png", (500, 520), panel(450, 380), at(0, -196, cloud(), scale=1.3),
       at(0, -204, tiny_face("asleep"), scale=0.95),
       word("z", 112, -222, 30, SKY), word("z", 138, -232, 38, SKY))
pill(("re1.png", "re2.png"), "Again", (330, 116), LIME, "restart")
pill(("quit1.png", "quit2.png"), "Games", (330, 116), SKY, "grid")

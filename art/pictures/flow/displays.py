"""What only the result displays show: the doodle and flip buttons, the twinkles and two backdrops."""

from kit import *
from pictures.flow.emblems import mitten_hand

DOODLE_SIDE = 120


def turning_hand(polish):
    arrow = [line("M-30 14C-44 32 16 40 30 24", MINT.outline, 10),
             line("M-30 14C-44 32 16 40 30 24", WHITE, 5),
             path("M38 13L35 32 21 20Z", WHITE, stroke=MINT.outline, stroke_width=2.5)]
    return join(at(0, -4, mitten_hand(TAN, polish), scale=0.62, flip=not polish), arrow)


def stage(material):
    """A spotlight on a plain stage. Its rays reach the top of the tallest screen."""
    rays = (at(320, 420, path("M0 0L-130.26-1100H130.26Z", WHITE, opacity=0.25), rotate=turn)
            for turn in range(0, 360, 30))
    light = radial(WHITE, material.light, material.base, centre=(0.5, 0.44), radius=0.8, box=(0, 0, *SCREEN))
    return join(rect(*bleed(), light), rays, ellipse(320, 960, 480, 150, material.pale(0.3)),
                sparkles((110, 240, 1.4), (520, 180, 1), (550, 560, 1.5), (80, 620, 0.9),
                         (420, -60, 1.1), (140, -240, 1.3), (560, -380, 1), (300, -470, 0.8)))


for name, state in (("ui_draw_button1.png", NORMAL), ("ui_draw_button2.png", PRESSED)):
    picture(name, (DOODLE_SIDE, DOODLE_SIDE), at(0, 1, round_button("pencil", LILAC, state, 90)),
            centred=True)
# The game tints this frill pink and spins it behind the doodle button.
picture("ui_draw_button_bg.png", (DOODLE_SIDE, DOODLE_SIDE),
        path(scalloped(12, 49), WHITE, stroke="#B8B8B8", stroke_width=3),
        (circle(*polar(49, turn), 2.6, "#C8C8C8") for turn in range(15, 360, 30)), centred=True)

# Each flip button shows the side that it turns up.
for side, polish in (("shoubei", CREAM), ("shouxin", None)):
    for suffix, state in (("", NORMAL), ("1", PRESSED)):
        picture(f"bt_{side}{suffix}.png", (104, 104), round_button(turning_hand(polish), MINT, state, 100),
                centred=True)

picture("ui_gy.png", (96, 96), glow(0, 0, 40, colour=GOLD.light),
        at(0, 0, sparkle(GOLD.base), scale=1.3, rotate=45),
        at(0, 0, path(SPARKLE_SHAPE, WHITE, stroke=GOLD.base, stroke_width=1), scale=2.2), centred=True)

backdrop("bj_bj2.jpg", stage(MINT))
backdrop("ui_bg_4.jpg", stage(LILAC))

"""The hints that show a child where to go, and the spas' particles. Several levels share them."""

from kit import *

# The tap hint takes the place of the target on the same sprite.
HINT_SIZE = (144, 144)


def target():
    """Bold enough to be seen at a third of its size."""
    return join(glow(0, 0, 62, colour=GOLD.light, opacity=0.55),
                line("M0-54A54 54 0 1 0 .1-54", GOLD.outline, 22),
                line("M0-54A54 54 0 1 0 .1-54", GOLD.base, 15),
                shine("M-50-20A54 54 0 0 1-20-50", 6), sparkles((42, -42, 1.3), (-46, 40, 0.9)))


def pointing_glove():
    """The fingertip is at 0,0; 80 by 100."""
    glove = ("M-10 6C-10-8 10-8 10 6V32C14 24 26 26 27 36C32 29 42 32 43 42C49 37 57 41 57 50V62"
             "Q57 78 46 86H4Q-10 76-26 54C-32 42-20 36-10 52Z")
    return drop_shadow(path(glove, PEARL, stroke=LILAC.outline),
                       line("M10 32V46M27 36V48M43 42V51", LILAC.outline, 3),
                       rect(-1, 82, 52, 15, PINK, 7), blur=2, dy=3)


picture("tool_tips.png", HINT_SIZE, target(), centred=True)
picture("ui_tap_1.png", HINT_SIZE,
        circle(72, 38, 28, "none", stroke=GOLD.outline, stroke_width=13),
        circle(72, 38, 28, "none", stroke=GOLD.base, stroke_width=8), at(72, 36, pointing_glove(), rotate=-8))
picture("signal.png", (130, 140), at(36, 16, pointing_glove(), rotate=-16, scale=1.05))

# The shower heads face left; the spray leaves that way and falls.
particle("water.plist", "water_drop.png",
         texture=[circle(0, 0, 26, SKY, stroke=SKY.shade), circle(-8, -9, 8, WHITE)],
         capacity=90, duration=-1, life=0.55, lifeSpread=0.15, angle=165, angleSpread=28, speed=85,
         speedSpread=25, gravity=(0, -330), area=(7, 9), startSize=7, startSizeSpread=2, endSize=5,
         startColor=rgba(WHITE), endColor=rgba(WHITE, 0.25))

# A burst of stars for a tool whose turn has come. The towel shows it at a third of this size.
particle("jilu_ok.plist", "ready_star.png", texture=at(0, 2, star(), scale=0.56, outline=3),
         capacity=22, duration=0.25, rate=90, life=0.9, lifeSpread=0.2, angle=90, angleSpread=180, speed=130,
         speedSpread=50, gravity=(0, -40), startSize=32, startSizeSpread=10, endSize=12, endSpinSpread=240,
         startColor=rgba(WHITE), endColor=rgba(WHITE, 0.2))

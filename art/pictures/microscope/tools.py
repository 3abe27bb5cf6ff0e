"""The tools that clean a fingertip, and the cards that say what each is for. The tweezers are the doctor's.

The game sinks each tool's picture partly below the screen's edge, so most leave their lower end clear.
"""

from kit import *
from pictures.doctor.hand import PALM_SKIN
from pictures.doctor.hints import CARD_SIZE, big, help_card, in_card
from pictures.doctor.palm_tools import ICE, STEEL, tool, tweezers
from pictures.microscope import specks


def disinfectant(pressed=False):
    """Its nozzle is at -38,16, where the game puts the mist."""
    dip = 5 if pressed else 0
    no_germs = [circle(0, 0, 40, WHITE), at(0, 0, specks.posed_germ(0, 0), scale=0.58),
                circle(0, 0, 40, "none", stroke=CHERRY.base, stroke_width=7),
                line("M-27-27L27 27", CHERRY.base, 7)]
    return join(rect(-9, 30, 18, 30, STEEL), rect(-40, 8 + dip, 22, 17, GOLD, 4),
                rect(-24, 3 + dip, 48, 36, PINK, 10),
                path("M-52 116C-52 40 52 40 52 116Z", STEEL), rect(-56, 104, 112, 226, SKY, 20),
                rect(-58, 100, 116, 18, PINK, 8), rect(-58, 318, 116, 18, PINK, 8), at(0, 216, no_germs),
                shine("M-43 134V172", 7))


def mist(seed):
    """Spreads to the left from 100,0."""
    puffs = (path(blob(radius, seed + index, wobble=0.14, x=x, y=y * (-1) ** seed), SUDS, stroke=SKY.base,
                  stroke_width=2.5)
             for index, (x, y, radius) in enumerate(((-52, -22, 34), (-56, 26, 30), (-10, 8, 30),
                                                     (30, -5, 19), (62, 2, 11))))
    return join(group(puffs, opacity=0.85),
                sparkles((-60 + seed * 9, -14, 0.8), (-6, 22 - seed * 9, 0.55), colour=SKY.base))


def straw(length):
    """A little vacuum cleaner whose mouth is the picture's top left corner."""
    hose = f"M-8 60Q6 84 6 120V{length}"
    return join(tube(hose, ORANGE, 20),
                line(hose, ORANGE.light, 20, stroke_dasharray="4 12", stroke_linecap="butt"),
                rect(-14, 96, 40, 50, LIME, 12), circle(6, 121, 8, CHERRY, stroke_width=3),
                at(-32, 24, path("M-28 0L-13 50H13L28 0Z", ICE),
                   ellipse(0, 0, 28, 10, LILAC.outline, stroke=ICE.outline),
                   rect(-17, 44, 34, 13, LIME, 5), shine("M-15 16L-8 38", 3), rotate=-35))


def buffer():
    grit = pattern(11, 11, circle(3, 3, 1.7, GOLD.outline), circle(8, 8, 1.5, WHITE))
    return join(rect(-8, 80, 16, 40, STEEL), rect(-31, 3, 62, 92, GOLD, 28),
                rect(-25, 9, 50, 80, grit, 24, opacity=0.7),
                rect(-19, 112, 38, 116, CHERRY, 18), line("M-9 176H9M-9 190H9M-9 204H9", CHERRY.outline, 3),
                shine("M-9 128V160"))


def ointment():
    return join(path("M0 3C12 12 14 26 0 28C-14 26-10 14 0 3Z", CREAM, stroke_width=3),
                rect(-12, 26, 24, 22, PINK, 4),
                path("M-16 46H16L34 68 45 192H-45L-34 68Z", PEARL), path("M-36 94H36L42 166H-42Z", PINK.base),
                at(0, 131, path(HEART_SHAPE, WHITE), scale=0.5), rect(-48, 188, 96, 18, PINK, 5),
                shine("M-27 76L-35 176", 4))


def dab():
    return join(path("M-46 4C-52-16-26-22-14-14C-4-28 18-24 24-14C48-20 56 6 40 14C20 26-30 26-46 4Z", CREAM,
                     stroke_width=3),
                line("M-28 0Q-10 10 4-2Q16 8 32 0", CREAM.shade, 4))


HINT_CARDS = (
    (in_card(disinfectant(), 336, 12), big(specks.posed_germ(0, 0), 0.8)),
    (in_card(straw(170), 186, 10, 14), big(specks.dirt(1), 0.9)),
    (in_card(buffer(), 230), big(specks.fungus(1, LILAC), 0.85)),
    (in_card(ointment(), 208), big(specks.crack(specks.CRACKS[0]), 0.75, rotate=-20)),
    (in_card(tweezers(), 198), big(specks.insect(*specks.INSECTS[0], 5), 0.78, rotate=20)),
)

tool("xiaoduye1.png", (168, 368), disinfectant())
tool("xiaoduye2.png", (168, 368), disinfectant(pressed=True))
for index in (3, 4):
    picture(f"xiaoduye{index}.png", (200, 132), mist(index), centred=True)
tool("xiguan.png", (116, 840), at(4, 2, straw(860)))
tool("moshabang.png", (116, 320), buffer())
tool("yaogao1.png", (136, 260), ointment())
picture("yaogao2.png", (112, 60), dab(), centred=True)
for index, (drawn_tool, trouble) in enumerate(HINT_CARDS, 1):
    picture(f"tsb_xwj_{index}.png", CARD_SIZE, help_card(drawn_tool, trouble, PALM_SKIN), centred=True)

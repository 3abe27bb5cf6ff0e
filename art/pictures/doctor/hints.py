"""How the hand doctor explains itself without words: help cards, arrows, the timer and the shake prompt."""

from kit import *
from pictures.doctor import back_tools, injuries, palm_tools, xray
from pictures.doctor.hand import BACK_SKIN, PALM_SKIN

CARD_SIZE = (256, 152)


def arrow(material):
    """Points up, its tip at 0,-44."""
    corners = [(0, -48), (38, 0), (16, 0), (16, 42), (-16, 42), (-16, 0), (-38, 0)]
    return join(path(rounded(corners, 8), material), shine("M-22-8L-2-33"))


def side_arrow(material):
    """A slimmer arrow in the right half of its picture. Turned to point right, as by the X-ray machine, it
    runs below the line through the picture's middle, and so beneath the button just above that line."""
    corners = [(22, -48), (46, 0), (32, 0), (32, 42), (12, 42), (12, 0), (-2, 0)]
    return join(path(rounded(corners, 7), material), shine("M6-8L20-32"))


def help_card(tool, trouble, ground):
    """A tool, an arrow, and what it is good for on a disc of `ground`."""
    disc = circle(62, 6, 46, ground, stroke_width=3)
    card = rect(-122, -56, 244, 122, CREAM.outlined(PINK.shade), 30)
    return join(drop_shadow(card), rect(-114, -48, 228, 106, "none", 23, stroke=PINK.light, stroke_width=2.5,
                                        stroke_dasharray="6 7"),
                disc, clipped(disc, at(62, 6, trouble)), at(-70, 5, tool),
                at(-5, 6, arrow(LIME), rotate=90, scale=0.36, outline=3))


def in_card(art, height, tilt=20, x=0):
    """A tool that is drawn from y=0 down to `height`, shrunk to fit a card."""
    return at(0, 0, at(x, -height / 2, art), scale=min(0.66, 104 / height), rotate=tilt, outline=3)


def cracked_bone():
    return join(at(0, 0, palm_tools.bone(xray.BONE), rotate=-30),
                at(0, 0, line("M-14-3L-7 4-2-5 4 5 8-3 14 2", CHERRY.base, 5), rotate=60))


def little_machine():
    return join(rect(-42, -36, 84, 72, SKY, 14), rect(-34, -28, 56, 56, xray.FILM, 8, stroke_width=2),
                at(-6, 0, palm_tools.bone(xray.BONE), rotate=-45, scale=0.55),
                (circle(32, y, 4.5, lamp.base) for y, lamp in ((-14, CHERRY), (0, GOLD), (14, LIME))))


def little_hand():
    return at(0, 8, at(-310, -440, path(xray.OUTLINE_OF_HAND, xray.FILM.light), xray.skeleton()), scale=0.16)


def big(art, scale=1.3, **placing):
    return at(0, 0, art, scale=scale, **placing)


def marker():
    return join(glow(0, 0, 52, colour=GOLD.light, opacity=0.5),
                circle(0, 0, 40, "none", stroke=PINK.outline, stroke_width=12),
                circle(0, 0, 40, "none", stroke=WHITE, stroke_width=7),
                circle(0, 0, 29, "none", stroke=GOLD.base, stroke_width=6), at(30, -30, sparkle(), scale=0.9))


def clock():
    """The game turns the hand about the picture's middle."""
    ticks = (at(0, 0, line("M0-42V-36", SKY.shade, 6 if hour % 3 == 0 else 3), rotate=hour * 30)
             for hour in range(12))
    bell = at(0, 0, path("M-19-56C-19-80 19-80 19-56Z", GOLD), rotate=-38)
    return drop_shadow(mirrored(bell, tube("M-34 48L-43 62", GOLD, 6, 3)), circle(0, 0, 60, CHERRY),
                       circle(0, 0, 48, CREAM, stroke=CHERRY.outline, stroke_width=3), ticks,
                       shine("M-49-22Q-40-44-18-51"), at(0, 16, tiny_face("smile"), scale=0.6))


def shaking_phone():
    def phone(**style):
        return rect(-44, -76, 88, 152, LILAC, 18, **style)

    waves = line("M-96-40Q-112 0-96 40M-118-28Q-129 0-118 28", GOLD.base, 9)
    return sticker(at(0, 0, phone(opacity=0.5), rotate=-20), mirrored(waves),
                   at(0, 0, phone(), rect(-35, -60, 70, 112, SKY.light, 8), circle(0, 64, 6, WHITE),
                      at(0, -6, tiny_face("smile"), scale=0.75), rotate=14))


HELP_CARDS = (
    (in_card(palm_tools.ice(), 134, 0), big(injuries.burn(1), 1.15), PALM_SKIN),
    (in_card(palm_tools.dropper(), 158, -25), big(injuries.blister()), PALM_SKIN),
    (in_card(palm_tools.band_aid(), 150), big(injuries.cut(injuries.CUTS[0]), 1.1, rotate=35), PALM_SKIN),
    (in_card(palm_tools.nail_file(), 190), big(injuries.callus(), 1.4), PALM_SKIN),
    (in_card(palm_tools.tweezers(), 198), big(injuries.splinter(), 1.05, rotate=30), PALM_SKIN),
    (in_card(palm_tools.cast(), 130, 10), cracked_bone(), xray.FILM),
    (in_card(back_tools.laser_pen(), 186), big(injuries.black_spot(3, 17)), BACK_SKIN),
    (in_card(back_tools.spray_bottle(), 180, 0), big([injuries.bite(), injuries.swelling()], 0.9), BACK_SKIN),
    (in_card(back_tools.gauze_roll(), 128, 0, 10), big(injuries.bite(), 1.1), BACK_SKIN),
    (in_card([line("M0 108v24", palm_tools.ICE.outline, 10), back_tools.drip_needle()], 162),
     big([injuries.vein(), big(marker(), 0.6)]), BACK_SKIN),
    (in_card(back_tools.cotton_swab(), 172), injuries.scrape(-18), BACK_SKIN),
    (little_machine(), little_hand(), xray.FILM),
)

for index, card in enumerate(HELP_CARDS):
    picture(f"help_{index}.png", CARD_SIZE, help_card(*card), centred=True)
picture("jiantou.png", (92, 104), edged(side_arrow(PINK)), centred=True)
picture("tip.png", (104, 104), marker(), centred=True)
picture("tip_penwu.png", (92, 104), at(0, 0, edged(arrow(PINK)), rotate=180), centred=True)
picture("clock.png", (154, 154), clock(), centred=True)
picture("clock1.png", (49, 16), line("M4 8H40", INK, 6), circle(4, 8, 4, INK), path("M36 2L47 8 36 14Z", INK))
picture("tip1.png", (300, 210), shaking_phone(), centred=True)
picture("tip2.png", (340, 120), headline("Shake!", 0, 28, 88, PINK), centred=True)

# The pop-up that offers the mini-games before the level ends.
picture("mb1.png", (440, 400), panel(410, 350), centred=True)
for index, state in ((1, NORMAL), (2, PRESSED)):
    picture(f"play_mini_{index}.png", (300, 104), pill_button("Games", (300, 104), SKY, state, "pad"),
            centred=True)
    picture(f"NEXT{index}.png", (300, 104), pill_button("Next", (300, 104), LIME, state, "next"),
            centred=True)
for index, state in ((2, NORMAL), (1, PRESSED)):
    picture(f"guanbi{index}.png", (96, 96), round_button("close", CHERRY, state, 96), centred=True)

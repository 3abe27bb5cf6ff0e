"""Card memory: the eighteen faces and the back, its chooser picture and its how-to-play page."""

from kit import *
from kit.motifs import motif

from .common import CHOOSER_SIZE, PAGE_SIZE, backdrop, badge, chooser_picture, how_to_page, pointing_hand

CARD_SIZE = (118, 164)
# A card sits low in its picture, so that the top row clears the target's tab.
CARD_DROP = 8
# A deal takes one face from each row, so faces that look alike share a row and never meet.
FACES = ((("kitten", SKY), ("fox", MINT)), (("puppy", LIME), ("bear", SKY)),
         (("bunny", PINK), ("unicorn", LILAC)),
         (("panda", GOLD), ("penguin", ORANGE)), (("frog", PINK), ("turtle", GOLD)),
         (("chick", LILAC), ("bee", SKY)), (("ladybird", LIME), ("crab", MINT)),
         (("whale", ORANGE), ("octopus", GOLD)), (("piglet", MINT), ("owl", LIME)))


def _card(material, *art):
    inlay = dict(x=-49, y=-67, width=98, height=129, radius=11)
    return join(rect(-56, -69, 112, 143, material.shade, 17, stroke=material.outline, stroke_width=3),
                rect(-56, -74, 112, 143, WHITE, 17, stroke=material.outline, stroke_width=3),
                clipped(rect(**inlay), rect(**inlay, fill=linear(material.light, material.base)), art[0]),
                art[1:])


def face(name, material):
    return _card(material.pale(0.25), glow(0, -2, 62), at(0, -2, motif(name, 96)))


def back():
    quilt = pattern(20, 20, line("M0 0H20M0 0V20", WHITE, 3), patternTransform="rotate(45)")
    return _card(LILAC, [rect(-60, -80, 120, 160, linear(LILAC.base, LILAC.shade)),
                         rect(-60, -80, 120, 160, quilt, opacity=0.35)],
                 path(scalloped(12, 31, y=-2), GOLD, stroke_width=3),
                 at(0, -1, heart(), scale=0.46, outline=3), sparkles((-32, -50, 0.45), (32, 45, 0.45)))


def on_table(card):
    return at(0, CARD_DROP, card, scale=0.97)


for number, (name, material) in enumerate((one for row in FACES for one in row), start=1):
    picture(f"MiniGames/CardMemory/p{number}.png", CARD_SIZE, on_table(face(name, material)), centred=True)
picture("MiniGames/CardMemory/p19.png", CARD_SIZE, on_table(back()), centred=True)

_KITTEN, _FROG, _CHICK = face("kitten", SKY), face("frog", PINK), face("chick", LILAC)
chooser_picture(2, backdrop(CHOOSER_SIZE, GOLD), at(0, -40, back(), scale=0.9),
                at(-54, 34, _KITTEN, rotate=-13, scale=0.9), at(54, 34, _KITTEN, rotate=13, scale=0.9),
                sparkles((-88, -80, 0.9), (88, -74, 0.7), colour=PINK.shade))
how_to_page(2, backdrop(PAGE_SIZE, GOLD),
            (at(x, y, card, scale=1.12) for x, y, card in (
                (-148, -194, _KITTEN), (0, -194, back()), (148, -194, back()),
                (-148, -12, back()), (0, -12, back()), (148, -12, _KITTEN))),
            at(160, 36, pointing_hand(tapping=True), scale=0.72),
            rect(-232, 138, 464, 144, WHITE, 26, opacity=0.75),
            (at(x, 204, at(-44, 0, first, scale=0.72), at(44, 0, second, scale=0.72), at(0, 42, badge(good)))
             for x, first, second, good in ((-116, _KITTEN, _KITTEN, True), (116, _FROG, _CHICK, False))))

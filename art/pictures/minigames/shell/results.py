"""The game-over and result panels, and the pop-up that trades coins."""

from kit import *

from ..common import coin
from .pieces import bunting, common, digit_set, pill, plaque

SNOW = Material(WHITE, WHITE, PEARL.shade, LILAC.outline)


def friendly_star(mood="smile", material=GOLD):
    return join(star(material), at(0, 2, tiny_face(mood), scale=0.6))


def caption(words, emblem, material):
    """A word with a small picture on each side that says the same."""
    reach = text_width(words, 44) / 2 + 42
    return join(text(words, 0, 14, 44, material.outline),
                (at(x, 0, emblem, scale=0.52, outline=3) for x in (-reach, reach)))


def trophy():
    return join(mirrored(tube("M-28-28H-44Q-46 2-20 4", GOLD, 5)), rect(-7, 8, 14, 26, GOLD),
                rect(-26, 30, 52, 15, GOLD, 6), path("M-32-42H32C34 0 18 16 0 16C-18 16-34 0-32-42Z", GOLD),
                shine("M-21-32Q-22-10-13 0", 6))


def well(y, width, height, material):
    return rect(-width / 2, y - height / 2, width, height, mix(material.light, WHITE, 0.35), height / 2,
                stroke=material.base, stroke_width=3)


common("newpannel.png", (520, 500), at(0, 30, panel(460, 380)))
common("gameOver.png", (500, 120), at(0, 0, ribbon("Game over", 490, PINK, height=76)))
common("newzi.png", (400, 150),
       at(0, 26, at(0, -6, friendly_star(), scale=1.12, outline=4),
          mirrored(at(-104, 8, friendly_star("normal"), scale=0.74, rotate=-14, outline=3.5)),
          sparkles((-166, -20, 0.7), (166, -20, 0.7), colour=PINK.base)))
pill(("ok1.png", "ok2.png"), "OK", (240, 108), LIME, "tick")

# The wells lie under the two numbers. In key mode the verdict's ribbon covers the bunting.
common("resultBar.png", (560, 760), at(0, -4, panel(490, 590)),
       at(0, -297, bunting(500, 9, sag=6), scale=0.8),
       well(-112, 330, 88, GOLD), well(56, 330, 88, LILAC))
common("success.png", (540, 130), at(0, -2, ribbon("Well done!", 530, LIME, height=80)))
common("failed.png", (540, 130), at(0, -2, ribbon("Try again!", 530, ORANGE, height=80)))
common("score.png", (340, 64), at(0, 2, caption("Score", star(), PINK)))
common("hs.png", (340, 64), at(0, -6, caption("Best", trophy(), LILAC)))
common("targetscore.png", (340, 64),
       at(0, -6, caption("Goal", at(0, 0, icon("key", GOLD), scale=1.5), LILAC)))
for prefix, material in (("whiteNumber_", SNOW), ("greenNumber_", LIME), ("redNumber_", CHERRY)):
    digit_set(prefix, (52, 72), material)
pill(("done1.png", "done2.png"), "Done", (250, 104), LIME, "next")

common("mb.png", (520, 680), panel(490, 630, ORANGE))
common("ZI2.png", (340, 60), text("Your coins", 0, 4, 42, ORANGE.outline))
common("tiao1.png", (300, 68), at(0, 0, plaque(290, 58, LILAC)), at(-114, 0, coin(), scale=0.95))
common("ZI1.png", (380, 130), at(0, -26, well(0, 370, 66, PINK), word("Price", -112, 11, 34, PINK),
                                 at(146, 0, coin(), scale=0.8)))
digit_set("hs_", (30, 42), SNOW)
pill(("play1.png", "play2.png"), "Play", (300, 108), SKY, "pad")
pill(("unlock1.png", "unlock2.png", "unlock3.png"), "Unlock", (300, 108), LIME, "lock")

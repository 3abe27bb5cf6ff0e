"""The prompt on the map that sends the player to the mini-games, and the golden key that they win."""

from kit import *


def golden_key():
    """About 140 across, with a heart for its bow."""
    blade = rounded([(-8, -10), (8, -10), (8, 28), (28, 28), (28, 42), (17, 42), (17, 50), (30, 50), (30, 65),
                     (8, 65), (8, 72), (-8, 72)], 5)
    return at(0, 2, path(blade, GOLD), shine("M-2 18V60", 3.5),
              rect(-15, 0, 30, 11, GOLD, 5.5, stroke_width=3),
              at(0, -34, heart(GOLD), scale=0.92, outline=4),
              at(0, -35, heart(PINK), scale=0.54, outline=2.5),
              rotate=-38)


def padlock(material=GOLD, is_open=False):
    """80 wide, from -62 (when open) to 44."""
    shackle = "M-21-12V-36A21 21 0 0 1 21-36V-33" if is_open else "M-21-12V-25A21 21 0 0 1 21-25V-12"
    return join(tube(shackle, PEARL, 9), rect(-37, -14, 74, 58, material, 15), shine("M-28 12V2Q-28-5-20-5"),
                circle(0, 9, 8, material.outline), line("M0 12V27", material.outline, 7))


def how_to_win():
    """Games lead to the key, which the game lays over the middle, and the key opens the lock."""
    step = path(rounded([(-9, -15), (14, 0), (-9, 15)], 6), PINK, stroke_width=3)
    rays = (at(0, 0, path("M0 0L-11-92H11Z", radial(GOLD.base, (1, GOLD.base, 0), centre=(0.5, 1), radius=1)),
               rotate=degrees) for degrees in range(0, 360, 30))
    return join(text("Win a mini-game", 0, -104, 42), text("to get the key!", 0, 132, 42), at(-14, 0, rays),
                at(-172, 0, round_button("pad", SKY, size=108)), at(-102, 0, step), at(78, 0, step),
                at(156, 6, padlock(LILAC, is_open=True)), sparkles((202, -50, 0.7), colour=GOLD.shade))


picture("ui_tcbg.png", (560, 620), at(0, 12, panel(520, 560)), centred=True)
picture("ui_mini_bt.png", (400, 110), ribbon("Key time!", 384, height=70), centred=True)
picture("ui_mini_wz.png", (460, 300), how_to_win(), centred=True)
picture("ui_mini_ys.png", (150, 150), at(0, 0, golden_key(), scale=0.95),
        sparkles((44, -40, 0.7), colour=GOLD.base),
        centred=True)
for name, state in (("ui_mini_an_1.png", NORMAL), ("ui_mini_an_2.png", PRESSED)):
    picture(name, (260, 100), pill_button("Play", (260, 100), LIME, state, "play"), centred=True)

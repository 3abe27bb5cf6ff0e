"""Fishing: the sea, the boy in his boat, sixteen fish, the pearl shell, chooser picture and how to play."""

from kit import *

from .common import chooser_picture, game_clock, how_to_page, pointing_hand, reward

FOLDER = "MiniGames/Fishing/"
# The line's height is also its speed: it grows by that much a frame, and hangs 25 times as long.
LINE_SIZE = (4, 8)
# Any taller and the boy's head is behind the HUD: he sits low in it, so that his hair clears the bar on a
# 2:3 screen. The rod's tip is at the left edge, 0.83 of the way up.
BOAT_SIZE = (208, 100)
SMALL, BIG = (108, 88), (148, 120)
SCHOOL = (
    (striped_fish, ORANGE), (puffer_fish, GOLD), (angel_fish, PINK), (long_fish, LIME),
    (veil_fish, CHERRY), (striped_fish, LILAC), (puffer_fish, MINT), (angel_fish, GOLD),
    (long_fish, PINK), (veil_fish, LILAC), (striped_fish, CHERRY), (puffer_fish, PINK),
    (angel_fish, LIME), (long_fish, ORANGE), (veil_fish, ORANGE), (striped_fish, LIME),
)


def fish(index, width):
    """Facing left."""
    kind, material = SCHOOL[index]
    return at(0, 0, kind(material), scale=width / 200, flip=True, outline=3)


def clock_fish(kind, frame_number):
    """It glitters and carries a clock, for the time that it gives."""
    wiggle = (0, 4, 0, -4)[frame_number]
    return join(glow(0, 0, 74, 58, GOLD.light),
                at(0, 0, kind(GOLD), scale=0.68, rotate=wiggle, flip=True, outline=3),
                at(16, 4, game_clock(), scale=0.5),
                sparkles(*((*polar(52, 45 * frame_number + turn), 0.5) for turn in (0, 120, 240))))


def shell(opening):
    """0 is shut, 1 shows the pearl."""
    ribs = (line(f"M0 22L{x} {-26 + abs(x) * 0.4}", PINK.outline, 2.5, opacity=0.6)
            for x in (-28, -10, 10, 28))
    scallop = "M-12 24Q-50 6-44-14Q-40-26-30-26Q-24-38-10-34Q0-42 10-34Q24-38 30-26Q40-26 44-14Q50 6 12 24Z"
    lid = [path(scallop, PINK), ribs]
    return join(at(0, 8 - 12 * opening, lid), path("M-44 18Q0 8 44 18Q36 42 0 42T-44 18Z", PINK),
                opening and [circle(0, 20 - 10 * opening, 8 + 8 * opening, PEARL, stroke_width=3),
                             sparkles((20, -6, opening * 0.6))])


def boat():
    """250 wide and 120 high."""
    hull = "M44 82H246Q236 118 206 118H84Q54 118 44 82Z"
    return join(tube("M117 74Q70 16 6 20", GOLD, 4, outline=2.5),
                rect(128, 62, 54, 34, GOLD, 16, stroke_width=3), at(155, 56, boy_head(), scale=0.27, outline=2.5),
                tube("M138 84L120 70", TAN, 9, outline=2.5), circle(118, 69, 6, TAN, stroke_width=2.5),
                path(hull, CHERRY, stroke_width=3), clipped(path(hull), rect(40, 97, 210, 7, WHITE)),
                rect(40, 78, 208, 10, CREAM, 5, stroke_width=3),
                circle(96, 98, 10, "none", stroke=WHITE, stroke_width=7),
                circle(96, 98, 10, "none", stroke=GOLD.shade, stroke_width=7, stroke_dasharray="7.85"))


def hook():
    """Hanging from 0,0; 48 wide and 64 long."""
    return join(tube("M0 10V42Q0 58-10 58T-19 40", PEARL, 5, outline=2.5),
                path("M-19 30L-22 46-12 42Z", PEARL, stroke_width=2.5),
                circle(0, 8, 6.5, GOLD, stroke_width=2.5))


def weed(x, height, material):
    low, high = height * 0.4, height * 0.6
    blade = f"M-9 0C-26-{low} 14-{high} 0-{height}C34-{high} 0-{low} 12 0Z"
    return at(x, 0, path(blade, material, stroke_width=3))


def sea(height):
    """640 wide, from the surface at y = 0 down to the sand."""
    rays = (path(f"M{x} 0h50l{90 + x // 6} {height * 0.8}h-130Z", linear((0, WHITE, 0.25), (1, WHITE, 0)))
            for x in (40, 250, 450))
    bed = [weed(34, 190, LIME), weed(84, 120, MINT), weed(612, 170, MINT), weed(570, 100, LIME),
           path("M-10 4V-56Q120-84 300-50T650-66V4Z", linear("#FBE8B8", "#EFCB8A"),
                stroke="#D9A962", stroke_width=4),
           ellipse(64, -44, 32, 20, LILAC), ellipse(104, -34, 19, 13, PEARL, stroke_width=3),
           at(560, -30, star(ORANGE), scale=0.45, rotate=14, outline=3)]
    return join(rect(0, 0, 640, height, linear("#62D6EE", "#3A9BE2", "#2F6FD0")), rays, at(0, height, bed),
                line("M-20 2" + "q20 12 40 0" * 17, WHITE, 7))


def shore(height, with_sun=True):
    """640 wide, from the water at y = 0 up. The sun is small and low: under the bar where a 2:3 phone or a
    3:4 tablet shows 80 pixels of sky, and whole below the bar where a 10:16 tablet shows 144."""
    return join(rect(0, -height, 640, height, linear("#8AD4FB", "#DDF4FF")),
                with_sun and at(230, -110, sun(), scale=0.58),
                at(110, -300, cloud()), at(380, -420, cloud(), scale=0.7), at(130, -66, cloud(), scale=0.42),
                path("M-10 2V-26Q60-56 170 2ZM560 2Q610-40 650-30V2Z", LIME.pale()))


def angling(x, y):
    """The boat with its rod's tip above 0,0, and the line cast to x, y."""
    return join(at(-6, -96, boat()), line(f"M0-76L{x} {y}", WHITE, 4), at(x, y, hook()))


for index in range(len(SCHOOL)):
    size = SMALL if index < 5 else BIG
    picture(f"{FOLDER}y{index + 1}.png", size, fish(index, size[0]), centred=True)
for look, kind in ((11, striped_fish), (12, veil_fish)):
    for step in range(4):
        picture(f"{FOLDER}y{look}_{step + 1}.png", BIG, clock_fish(kind, step), centred=True)
for step, opening in enumerate((0, 0.5, 1), start=1):
    picture(f"{FOLDER}beike{step}.png", (104, 96), shell(opening), centred=True)
for points in (2, 5, 10):
    picture(f"{FOLDER}j{points}.png", (120, 70), reward(f"+{points}"), centred=True)
picture(FOLDER + "j5s.png", (150, 70), at(-40, 0, game_clock(), scale=0.7),
        at(30, 0, reward("+5", LIME)), centred=True)
picture(FOLDER + "pao.png", (48, 48), at(0, 0, bubble(), scale=1.0), centred=True)
picture(FOLDER + "xian.png", LINE_SIZE, rect(0, 0, *LINE_SIZE, WHITE))
picture(FOLDER + "gou.png", (48, 64), at(24, 0, hook()))
picture(FOLDER + "chuan.png", BOAT_SIZE, at(0, 0, boat(), scale=BOAT_SIZE[1] / 120))
picture(FOLDER + "sea.png", (640, 660), sea(660))
picture(FOLDER + "bg.png", (640, 860), at(0, 860, shore(860)))  # high enough for the tallest phone

chooser_picture(7, at(-160, -40, shore(200, with_sun=False), sea(340), scale=0.5),
                at(-60, -40, angling(0, 50), scale=0.72),
                at(24, 40, fish(0, 130)))
how_to_page(7, at(-256, -170, shore(200, with_sun=False), sea(600), scale=0.8), at(-10, -170, angling(-80, 150)),
            at(-70, 84, fish(6, 150)), at(-180, 30, reward("+5")),
            at(120, -70, fish(0, 110)), at(206, -90, reward("+2")),
            at(120, 50, clock_fish(veil_fish, 1)), at(-60, 230, shell(1)), at(-160, 200, reward("+10")),
            at(110, 160, pointing_hand(tapping=True), scale=0.85))

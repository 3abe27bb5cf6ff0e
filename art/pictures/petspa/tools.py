"""The pet spa's tools, their captions and the spray's mist. A tool's working end lies at its anchor."""

from kit import *
from pictures.handspa.tools import ICON_SIZE, STEEL, folded_towel, shower, soap, step_icon

from .mess import burr

SCISSORS_SIZE = (240, 760)


def paw_mark(x, y, size, colour=WHITE):
    toes = [ellipse(*polar(15, angle, y=3), 4.4, 5.6, rotate=angle) for angle in (-62, -22, 22, 62)]
    return at(x, y, group(toes, path("M0-3Q7-3 11 7Q12 15 0 12Q-12 15-11 7Q-7-3 0-3Z"), fill=colour),
              scale=size)


def tongs(closed=False):
    """The jaws meet at 0,0, and the rest reaches 190 down."""
    arm = [path("M-2 2Q-34 14-30 62L-14 166H2L-10 62Q-16 26-2 14Z", STEEL),
           path("M-33 66Q-20 60-7 66L0 140Q-12 146-24 140Z", LILAC), shine("M-23 78L-18 116")]
    return join(mirrored(at(0, 166, at(0, -166, arm), rotate=0 if closed else -5)),
                circle(0, 164, 23, PINK), paw_mark(0, 164, 0.85))


def claw_brush():
    """The bristles are around 0,0, and the handle reaches 215 down."""
    bristles = [tube(f"M14 {y}H-24", PEARL.outlined(SKY.outline) if index % 2 else SKY, 7, outline=2.5)
                for index, y in enumerate(range(-10, 41, 10))]
    handle = ("M8-10Q8-22 19-22Q30-22 30-10V70Q30 90 38 120Q50 212 19 214Q-12 212 0 120Q8 90 8 70Z")
    return join(bristles, path(handle, GOLD), rect(7, 104, 24, 46, PINK, 12, stroke_width=3),
                shine("M15-8V50"), paw_mark(19, 180, 0.85, GOLD.outline))


def spray_bottle():
    """The nozzle is at 0,0 and faces left; the bottle's foot is 210 below."""
    body = "M20 52H52V66C82 76 88 100 88 126V188Q88 208 68 208H4Q-16 208-16 188V126C-16 100-10 76 20 66Z"
    return join(path("M14 20Q12 44-4 58Q20 54 28 20Z", GOLD, stroke_width=3), path(body, PEARL),
                clipped(body, path("M-20 104Q10 92 36 102T92 98V212H-20Z", lit(SKY))),
                line(body, SKY.outline), rect(-6, -5, 18, 18, GOLD, 4, stroke_width=3),
                path("M10-7H44Q68-5 70 24H52V40H22V22H10Z", LILAC), rect(15, 38, 42, 18, LILAC, 5),
                circle(37, 152, 32, WHITE), paw_mark(37, 153, 1.25, PINK.base),
                shine("M-5 180V126Q-4 98 10 86", 5), shine("M18 1H42"))


def scissor_half():
    """Pivots on 0,0. The notched jaw stands open to the left, and the handle's ring is on the right."""
    jaw = "M16 10Q8-40-8-70Q-40-96-20-124L-24-150Q-50-142-60-104Q-64-50-20 14Z"
    ring = "M52 94A40 50 0 1 0 52.1 94ZM52 116A20 28 0 1 1 51.9 116Z"
    return join(tube("M0 0Q10 50 40 100", PINK, 24), path(ring, PINK, fill_rule="evenodd"),
                shine("M22 140Q22 114 38 106", 5), path(jaw, STEEL), shine("M-50-100Q-50-60-30-28", 5))


def tool(name, size, anchor, art, **placing):
    picture(name, size, drop_shadow(at(size[0] * anchor[0], size[1] * (1 - anchor[1]), art, **placing)))


tool("spa_tool_nzzk.png", (170, 200), (0.325, 0.96), tongs(), rotate=-20, scale=0.96)
tool("spa_tool_nzzkc.png", (170, 200), (0.325, 0.96), [at(-6, 28, burr(), scale=0.75), tongs(closed=True)],
     rotate=-20, scale=0.96)
tool("spa_tool_fz.png", (170, 150), (0.48, 0.48), soap(), scale=1.25)
# It hangs by the right edge, clear of the last claw, with its holes by the tip and the handle straight down.
tool("spa_tool_pt.png", (130, 210), (0.235, 0.84), shower(), scale=0.5, rotate=84)
tool("spa_tool_mj.png", (310, 260), (0.5, 0.52), folded_towel(), scale=2.1)
tool("spa_tool_nz_1.png", (170, 260), (0.3143, 0.88), claw_brush(), rotate=-12)
tool("spa_tool_yp.png", (144, 236), (0.32, 0.96), spray_bottle())

# The game shows the front half at 0.84 and the back half at full size.
tool("spa_tool_zjj_1.png", SCISSORS_SIZE, (0.495, 0.7638),
     [scissor_half(), circle(0, 0, 19, GOLD), paw_mark(0, 0, 0.65, GOLD.outline)], scale=1.16)
tool("spa_tool_zjj_2.png", SCISSORS_SIZE, (0.495, 0.792), scissor_half(), scale=1.16 * 0.84, flip=True)

CAPTIONS = ([at(-16, -20, burr(), scale=0.45), at(-10, -14, tongs(), scale=0.3, rotate=-35)],
            at(0, 0, soap(), scale=0.62), at(-14, -9, shower(), scale=0.4, rotate=30),
            at(0, 0, folded_towel(), scale=0.56), at(-22, -24, claw_brush(), scale=0.35, rotate=-30),
            at(-13, -38, spray_bottle(), scale=0.37))
for count, art in enumerate(CAPTIONS, start=1):
    picture(f"tsb_dws_{count}.png", (160, 160), at(0, 0, step_icon(art), scale=1.2), centred=True)

# One puff, which hangs about the nozzle: that is where the spray works.
particle("penwu.plist", "mist.png", texture=[glow(0, 0, 31, colour=LILAC.light), sparkles((0, 0, 0.8))],
         capacity=50, duration=0.55, rate=80, life=0.5, lifeSpread=0.15, angle=150, angleSpread=45, speed=48,
         speedSpread=22, gravity=(0, -30), startSize=9, startSizeSpread=3, endSize=26,
         startColor=rgba(WHITE), endColor=rgba(WHITE, 0))

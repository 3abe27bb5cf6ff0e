"""The pictures that the sprite kit's classes ask for by name: the pouring hint and the counting digits."""

from kit import *

# The hint turns about the middle of the jug, so the arrow is an arc around the middle of its picture.
TILT_ARC = "M62-78A100 100 0 0 0-62-78"
TILT_HEAD = "M-100-44L-84-106L-42-56Z"

picture("tool_gj_zsjt.png", (240, 240),
        sticker(tube(TILT_ARC, GOLD, 20), path(TILT_HEAD, GOLD), shine("M44-94A104 104 0 0 0-10-104", 4),
                edge=5),
        centred=True)

for value in range(10):
    picture(f"ul_lv-shuzi{value}.png", (44, 60), at(0, 0, digit(value, PINK), scale=0.5), centred=True)

"""The glyphs on buttons. icon(name, material) is white, outlined in the button's hue, and fits 64 across."""

from .finish import shine
from .geometry import rounded
from .props import HEART_SHAPE, STAR_SHAPE, bow
from .palette import CHERRY, GOLD, LIME, PINK, WHITE
from .svg import at, circle, group, join, line, path, rect

_ARROW = "M-22-10H0V-19Q0-27 7-22L27-4Q30 0 27 4L7 22Q0 27 0 19V10H-22Q-27 10-27 5V-5Q-27-10-22-10Z"
_NOTES = ("M-14-17Q-14-21-10-22L17-28Q22-29 22-24V12C22 27-1 27 0 15C1 8 9 5 14 7V-12L-6-8V18"
          "C-6 33-29 33-28 21C-27 14-19 11-14 13Z")


def _solid(d):
    return lambda material: path(d, WHITE, stroke=material.outline)


def _stroked(d, width=11):
    return lambda material: join(line(d, material.outline, width + 6), line(d, WHITE, width))


def _turned(glyph, **placing):
    return lambda material: at(0, 0, glyph(material), **placing)


def _curved_arrow(shaft, head):
    def glyph(material):
        return join(line(shaft, material.outline, 15), path(head, stroke=material.outline, stroke_width=9),
                    line(shaft, WHITE, 9), path(head, WHITE, stroke=WHITE))
    return glyph


def _pause(material):
    return join(rect(x, -21, 14, 42, WHITE, 6, stroke=material.outline) for x in (-19, 5))


def _music_off(material):
    slash = "M-25-25L25 25"
    return join(_solid(_NOTES)(material), line(slash, WHITE, 13), line(slash, CHERRY.base, 7))


def _pad(material):
    body = "M-18-18H18C32-18 38 10 34 19C29 29 18 20 13 12H-13C-18 20-29 29-34 19C-38 10-32-18-18-18Z"
    return join(_solid(body)(material), line("M-23-2H-9M-16-9V5", material.shade, 5),
                circle(12, 1, 4.5, PINK.shade), circle(21, -6, 4.5, GOLD.shade))


def _gift(_material):
    return join(rect(-23, -6, 46, 34, GOLD, 6), rect(-27, -14, 54, 14, GOLD, 5),
                rect(-6, -14, 12, 42, CHERRY, 2),
                at(0, -20, bow(CHERRY), scale=0.5, outline=2.8))


def _camera(material):
    body = rounded([(-29, -15), (-14, -15), (-10, -24), (10, -24), (14, -15), (29, -15), (29, 22), (-29, 22)],
                   7)
    return join(_solid(body)(material), circle(0, 3, 12, material), circle(-4, -1, 3.5, WHITE),
                circle(21, -7, 3, material.shade))


def _mail(material):
    return join(rect(-28, -20, 56, 40, WHITE, 7, stroke=material.outline),
                line("M-25-16L0 5 25-16", material.outline), at(0, 4, path(HEART_SHAPE, CHERRY), scale=0.22))


def _pencil(material):
    return at(0, 0, _solid("M-10-26Q-10-33-3-33H3Q10-33 10-26V14L0 33-10 14Z")(material),
              rect(-8.5, -20, 17, 33, GOLD.base), shine("M-3-15V8", 3),
              path("M-4 25H4L0 33Z", material.outline),
              line("M-10-20H10M-10 14H10", material.outline), rotate=45)


def _lock(material):
    return join(_stroked("M-13-4V-13A13 13 0 0 1 13-13V-4", 6)(material),
                rect(-22, -7, 44, 34, WHITE, 8, stroke=material.outline),
                circle(0, 6, 5, material.outline), line("M0 8V17", material.outline, 5))


def _key(material):
    return at(0, 0, _stroked("M0-4V27H11M0 15H9", 7)(material),
              circle(0, -16, 15, WHITE, stroke=material.outline),
              circle(0, -17, 5, material.shade), rotate=-40)


def _bin(material):
    return join(_solid("M-19-12H19L16 21Q15 27 9 27H-9Q-15 27-16 21Z")(material),
                rect(-8, -28, 16, 10, WHITE, 4, stroke=material.outline),
                rect(-24, -21, 48, 10, WHITE, 5, stroke=material.outline),
                line("M-7-2V18M7-2V18", material.shade, 4))


def _grid(material):
    return join(rect(x, y, 20, 20, WHITE, 6, stroke=material.outline) for x in (-23, 3) for y in (-23, 3))


def _eraser(material):
    return at(0, 0, rect(-27, -14, 54, 28, WHITE, 7), rect(-27, -14, 22, 28, PINK.base, 7),
              rect(-27, -14, 54, 28, "none", 7, stroke=material.outline), rotate=-40)


ICONS = {
    "play": _solid("M-14-19Q-14-28-6-23L23-5Q29 0 23 5L-6 23Q-14 28-14 19Z"),
    "next": _solid(_ARROW),
    "back": _turned(_solid(_ARROW), flip=True),
    "up": _turned(_solid(_ARROW), rotate=-90),
    "down": _turned(_solid(_ARROW), rotate=90),
    "left": _stroked("M8-19L-12 0 8 19"),
    "right": _stroked("M-8-19L12 0-8 19"),
    "home": _solid(rounded([(0, -30), (32, 0), (21, 0), (21, 24), (7, 24), (7, 6), (-7, 6), (-7, 24),
                            (-21, 24),
                            (-21, 0), (-32, 0)], 4)),
    "close": _stroked("M-16-16L16 16M16-16L-16 16"),
    "tick": _stroked("M-20 1L-6 16 20-15"),
    "plus": _stroked("M-19 0H19M0-19V19"),
    "minus": _stroked("M-19 0H19"),
    "help": _stroked("M-12-13C-12-29 14-28 13-12C12-4 0-4 0 6M0 23v0", 9),
    "restart": _curved_arrow("M18 10A20 20 0 1 1 11-16", "M25-4L21-27 4-9Z"),
    "undo": _curved_arrow("M-10-10H6A15 15 0 0 1 6 20H-8", "M-26-10L-9-23V3Z"),
    "save": _stroked("M0-23V6M-12-5L0 8 12-5M-22 12V22H22V12", 8),
    "music": _solid(_NOTES),
    "music_off": _music_off,
    "heart": _turned(_solid(HEART_SHAPE), scale=0.6, outline=3),
    "star": _turned(_solid(STAR_SHAPE), scale=0.62, outline=3),
    "pause": _pause, "pad": _pad, "gift": _gift, "camera": _camera, "mail": _mail, "pencil": _pencil,
    "lock": _lock, "key": _key, "bin": _bin, "grid": _grid, "eraser": _eraser,
}


def icon(name, material=LIME):
    return group(ICONS[name](material), stroke_width=3)

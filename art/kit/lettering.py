"""Words and numbers. Letters are drawn from the font's outlines, so no machine's font setup matters."""

from functools import cache

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

from .finish import shine
from .palette import GOLD, INK, PINK, WHITE
from .svg import at, join, line, linear, path

_FONT_FILES = ("/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
               "/usr/share/fonts/opentype/mplus/Mplus1-Bold.otf")
_ANCHORS = {"start": 0, "middle": 0.5, "end": 1}

# Each digit's centre line, and the streak of light on it.
_DIGITS = {
    "0": ("M0-80C32-80 32 0 0 0C-32 0-32-80 0-80Z", "M-19-62Q-15-78-5-82"),
    "1": ("M-15-64L5-80V0", "M-16-66L0-79"),
    "2": ("M-21-63C-16-88 22-84 21-58C20-38-10-22-21 0H23", "M-21-68Q-15-81-3-82"),
    "3": ("M-19-71C0-90 24-76 18-57Q14-44-3-43C32-42 28 0-1 0Q-14 0-21-8", "M-19-74Q-10-82 0-82"),
    "4": ("M12 0V-80L-25-22H26", "M-10-50L7-77"),
    "5": ("M19-80H-14L-18-46C32-62 34 0-2 0Q-14 0-21-7", "M-15-82H6"),
    "6": ("M14-79C-14-80-23-52-23-28C-23 10 23 8 23-25C23-54-16-54-22-28", "M-21-56Q-15-76 0-80"),
    "7": ("M-22-80H22Q2-44-6 0", "M-22-82H2"),
    "8": ("M0-44C-26-50-24-80 0-80C24-80 26-50 0-44C-30-38-30 0 0 0C30 0 30-38 0-44Z", "M-20-66Q-17-80-5-82"),
    "9": ("M-14-1C14 0 23-28 23-52C23-90-23-88-23-55C-23-26 16-26 22-52", "M-24-62Q-21-78-8-82"),
}


@cache
def _font(file):
    font = TTFont(file, lazy=True)
    return font.getBestCmap(), font.getGlyphSet(), font["head"].unitsPerEm


def _glyph(character):
    for file in _FONT_FILES:
        names, glyphs, units = _font(file)
        if ord(character) in names:
            return glyphs[names[ord(character)]], glyphs, units
    raise ValueError(f"no font has the character {character!r}")


def text_width(words, size, spacing=0):
    advances = (glyph.width * size / units for glyph, _, units in map(_glyph, words))
    return sum(advances) + spacing * (len(words) - 1)


def text_path(words, x, y, size, anchor="middle", spacing=0):
    """The outlines of a line of text as path data; y is the baseline."""
    x -= text_width(words, size, spacing) * _ANCHORS[anchor]
    d = ""
    for glyph, glyphs, units in map(_glyph, words):
        pen = SVGPathPen(glyphs, ntos=lambda value: f"{value:.2f}")
        glyph.draw(TransformPen(pen, (size / units, 0, 0, -size / units, x, y)))
        d += pen.getCommands()
        x += glyph.width * size / units + spacing
    return d


def text(words, x, y, size, colour=INK, anchor="middle"):
    """Plain text, a touch bolder than the font."""
    return path(text_path(words, x, y, size, anchor), colour, stroke=colour, stroke_width=size * 0.03)


def word(words, x, y, size, material=PINK, anchor="middle"):
    """White text outlined in a material's dark tone, as on buttons and ribbons."""
    d = text_path(words, x, y, size, anchor, spacing=size * 0.03)
    return join(line(d, material.outline, size * 0.26),
                path(d, WHITE, stroke=WHITE, stroke_width=size * 0.06))


def headline(words, x, y, size, material=PINK, anchor="middle", backing=WHITE):
    """Plump candy letters on a white backing, like the logo."""
    d = text_path(words, x, y, size, anchor, spacing=size * 0.09)
    fill = linear(material.light, material.base, material.shade,
                  start=(0, y - size * 0.8), end=(0, y + size * 0.15), absolute=True)
    return join(backing and at(0, size * 0.02, line(d, backing, size * 0.34)),
                at(0, size * 0.035, line(d, material.outline, size * 0.145)),
                line(d, material.outline, size * 0.145),
                path(d, fill, stroke=fill, stroke_width=size * 0.055))


def plump(d, material, width=20, outline=5):
    """A centre line (baseline 0, about 85 high) blown up into a candy letter."""
    fill = linear((0, material.light), (0.45, material.base), (1, material.shade),
                  start=(0, -95), end=(0, 20), absolute=True)
    edge = line(d, material.outline, width + 2 * outline)
    return join(at(0, 5, edge), edge, line(d, fill, width))


def digit(value, material=GOLD):
    """One digit around 0,0; it fits 84 by 116."""
    stroke, light = _DIGITS[str(value)]
    return at(0, 37.5, plump(stroke, material), shine(light, 5))


def digits(value, material=GOLD, advance=80):
    """A whole number, centred on 0,0."""
    figures = str(value)
    return join(at((index - (len(figures) - 1) / 2) * advance, 0, digit(figure, material))
                for index, figure in enumerate(figures))

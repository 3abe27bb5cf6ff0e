"""Buttons, panels and ribbons, all drawn around 0,0. A state is "normal", "pressed" or "disabled"."""

from .finish import GLOSS, gloss, greyed, shadow, shine
from .icons import icon
from .lettering import text_width, word
from .palette import CREAM, LILAC, LIME, PINK, STONE, WHITE
from .svg import at, circle, join, line, mirrored, path, rect

NORMAL, PRESSED, DISABLED = "normal", "pressed", "disabled"
_BUTTON_CANVAS = 120


def round_button(glyph, material=LIME, state=NORMAL, size=_BUTTON_CANVAS):
    """A button that fills a square of `size`, shadow included. The glyph is an icon's name, or any art."""
    material = STONE if state == DISABLED else material
    glyph = join(glyph)
    face = icon(glyph, material) if glyph.isidentifier() else glyph
    if state == PRESSED:
        art = [shadow(0, 52, 48, 10), circle(0, 7, 50, "#F3EAF6", stroke=material.outline),
               circle(0, 7, 42, material.shade, stroke=material.outline, stroke_width=2),
               line("M-35-5A37 37 0 0 1 35-5", material.outline, 8, opacity=0.3),
               gloss(0, -6, 24, 12, opacity=0.3), at(0, 8, face, scale=0.92)]
    else:
        art = [shadow(0, 51, 54, 13), circle(0, 6, 52, material.shade, stroke=material.outline),
               circle(0, 0, 52, WHITE, stroke=material.outline),
               circle(0, 0, 44, material, stroke_opacity=0.45, stroke_width=2), gloss(0, -21, 31, 19),
               shine("M-22 31Q0 44 22 31", 3.5, opacity=0.55),
               greyed(face, opacity=0.85) if state == DISABLED else face]
    scale = size / _BUTTON_CANVAS
    return at(0, -4 * scale, art, scale=scale, outline=min(4, 5.2 * scale))


def pill_button(label, size, material=PINK, state=NORMAL, glyph=None):
    """A wide button that fills `size` (width, height), with a word, an icon's name as glyph, or both."""
    material = STONE if state == DISABLED else material
    width, height = size[0] - 8, size[1] - 18
    sunk = 6 if state == PRESSED else 0
    left, top, radius = -width / 2, -height / 2, height / 2
    if sunk:
        body = [rect(left, top, width, height, material.shade, radius, stroke=material.outline),
                line(f"M{left + radius * 0.8} {top + 7}H{-left - radius * 0.8}", material.outline, 7,
                     opacity=0.3)]
    else:
        body = [shadow(0, radius + 6, width / 2 + 4, 9),
                rect(left, top + 7, width, height, material.shade, radius, stroke=material.outline),
                rect(left, top, width, height, material, radius),
                rect(left + radius * 0.55, top + 5, width - radius * 1.1, height * 0.38, GLOSS,
                     height * 0.19)]
    glyph_width = height * 0.85 if glyph else 0
    content = []
    words_width = 0
    if label:
        room = width - radius * 1.3 - glyph_width
        letters = min(height * 0.56, room / text_width(label, 1, 0.03))
        words_width = text_width(label, letters, letters * 0.03)
        content.append(word(label, glyph_width / 2, letters * 0.32, letters, material))
    if glyph:
        content.append(at(-words_width / 2 - (3 if label else 0), 0, icon(glyph, material),
                          scale=height / 84))
    return at(0, sunk - 6, body, content)


def ribbon(title, width, material=PINK, height=56):
    """An arched banner, `width` from tail to tail."""
    half, top, arch = width / 2 - height * 0.65, -height / 2, height * 0.4
    tail = (f"M{20 - half} {top + 14}H{2 - width / 2}l{height * 0.28} {height * 0.45}"
            f"l{-height * 0.28} {height * 0.45}H{20 - half}Z")
    band = f"M{-half} {top}Q0 {top - arch} {half} {top}V{-top}Q0 {-top - arch} {-half} {-top}Z"
    art = [mirrored(path(tail, material.shade, stroke=material.outline)), path(band, material),
           shine(f"M{12 - half} {top + 6}Q{-half / 2} {top + 7 - arch / 2} {-half / 6} {top + 8 - arch / 2}")]
    if title:
        letters = min(height * 0.64, (2 * half - 28) / text_width(title, 1, 0.03))
        art.append(word(title, 0, letters * 0.33 - arch * 0.36, letters, material))
    return join(art)


def panel(width, height, material=LILAC, title=None, ribbon_material=PINK, paper=CREAM):
    """A framed, stitched card. Its shadow needs 18 pixels below it, a title 44 above and 10 at the sides."""
    def inset(margin, fill, **style):
        return rect(margin - width / 2, margin - height / 2, width - 2 * margin, height - 2 * margin, fill,
                    38 - margin * 0.75, **style)

    return join(shadow(0, height / 2 + 4, width * 0.52, 13), inset(0, material),
                shine(f"M{8 - width / 2} {70 - height / 2}v-30q0-32 32-33h20", 3.5),
                inset(15, paper, stroke_width=3),
                inset(25, "none", stroke="#F3C9A0", stroke_width=2, stroke_dasharray="6 7"),
                title is not None and at(0, -height / 2,
                                         ribbon(title, min(width + 12, 460), ribbon_material)))


def dish(radius=66):
    """The round saucer that a tool or a choice sits on. Its shadow reaches 10 below it."""
    return join(shadow(0, radius - 8, radius, 18), circle(0, 5, radius, "#FFB0D3", stroke="#D9679F"),
                circle(0, 0, radius, WHITE, stroke="#D9679F"),
                circle(0, 0, radius * 0.86, "#FFEAF3", stroke=PINK.light, stroke_width=2))

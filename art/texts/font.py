"""The game's one font: Comic Neue Bold for Latin letters, M PLUS 1 Bold for Japanese.

Only the characters the game can show are copied, which keeps the file small and quick to make.
"""

import io
import subprocess
from pathlib import Path

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

# The licence asks that a modified font go by a name of its own and carry the licence with it.
FAMILY = "Sparkle Salon Rounded"
LICENCE = Path(__file__).with_name("OFL.txt")

# PostScript names, in order of preference: a character comes from the first font that has it.
SOURCES = ("ComicNeue-Bold", "Mplus1-Bold")

ASCII = range(0x20, 0x7F)
LATIN_1 = range(0xA0, 0x100)
JAPANESE_PUNCTUATION = (*range(0x3000, 0x3016), 0xFF01, 0xFF1F)
KANA = range(0x3041, 0x3100)

UNITS_PER_EM = 1000
ASCENT = 900
DESCENT = 250
CURVE_TOLERANCE = 1.0  # font units that an outline may stray when it becomes quadratic
TIMESTAMP = 3_786_912_000  # any fixed date, so that every build gives the same bytes


def open_installed(postscript_name):
    """Opens an installed font; fc-list, unlike fc-match, never answers with a substitute."""
    query = ["fc-list", "--format=%{file}\n", f":postscriptname={postscript_name}"]
    paths = subprocess.run(query, check=True, capture_output=True, text=True).stdout.splitlines()
    if not paths:
        raise FileNotFoundError(f"the font {postscript_name} is not installed; see packages.txt")
    return TTFont(min(paths))


def copy_glyph(source, name):
    """One glyph of a PostScript-flavoured font as a TrueType outline, and its advance width."""
    scale = UNITS_PER_EM / source["head"].unitsPerEm
    glyph = source.getGlyphSet()[name]
    outline = TTGlyphPen(None)
    quadratic = Cu2QuPen(outline, CURVE_TOLERANCE, reverse_direction=True)
    glyph.draw(TransformPen(quadratic, (scale, 0, 0, scale, 0, 0)))
    return outline.glyph(), round(glyph.width * scale)


def collect_glyphs(sources, codes):
    """Returns glyph name -> (outline, advance), and character code -> glyph name."""
    glyphs = {".notdef": copy_glyph(sources[0], ".notdef")}
    names = {}
    for source in sources:
        available = source.getBestCmap()
        for code in sorted((codes & available.keys()) - names.keys()):
            names[code] = f"uni{code:04X}"
            glyphs[names[code]] = copy_glyph(source, available[code])
    return glyphs, names


def build(required_text):
    """The font file, covering Latin-1, the kana and every character of `required_text`."""
    sources = [open_installed(name) for name in SOURCES]
    required = {*ASCII, *map(ord, required_text)}
    glyphs, names = collect_glyphs(sources, {*required, *LATIN_1, *JAPANESE_PUNCTUATION, *KANA})
    if missing := required - names.keys():
        raise ValueError(f"no source font has {''.join(map(chr, sorted(missing)))!r}")

    builder = FontBuilder(UNITS_PER_EM, isTTF=True)
    builder.updateHead(created=TIMESTAMP, modified=TIMESTAMP)
    builder.setupGlyphOrder(list(glyphs))
    builder.setupCharacterMap(names)
    builder.setupGlyf({name: outline for name, (outline, _) in glyphs.items()})
    builder.setupHorizontalMetrics(
        {name: (advance, getattr(outline, "xMin", 0)) for name, (outline, advance) in glyphs.items()}
    )
    builder.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT)
    builder.setupNameTable(
        {
            "familyName": FAMILY,
            "styleName": "Regular",
            "psName": FAMILY.replace(" ", ""),
            "copyright": "\n".join(source["name"].getDebugName(0) for source in sources),
            "licenseDescription": LICENCE.read_text(encoding="utf-8"),
        },
        mac=False,
    )
    builder.setupOS2(
        sTypoAscender=ASCENT, sTypoDescender=-DESCENT, usWinAscent=ASCENT, usWinDescent=DESCENT, fsType=0
    )
    builder.setupPost()

    file = io.BytesIO()
    builder.save(file)
    return file.getvalue()

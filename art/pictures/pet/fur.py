"""The pet's paw and a single toe of it, as drawings that the pet spa and the paw ornament level share.

Everything here is opaque: the spa draws the paw over itself again and again, and a soft shadow would pile up.
"""

from dataclasses import dataclass

from kit import *

PAW_SIZE = (640, 540)
PAW_MIDDLE = 318  # halfway between the claws
TOE_SIZE = (380, 254)
TOE_FUR = CREAM.base  # every kind has pale toes, so one ruff around the claws suits them all


@dataclass(frozen=True)
class Coat:
    fur: Material
    pad: Material
    markings: str


COATS = {
    "cat": Coat(ORANGE, PINK, "stripes"),
    "lion": Coat(Material("#FFEBB0", "#F7C45C", "#E8A13A", "#A8661C"), TAN, "mane"),
    "bear": Coat(COCOA, TAN, "shaggy"),
    "dog": Coat(Material("#FFFFFF", "#EDEAF5", "#CFC8DE", "#7C7296"), PINK, "spots"),
}

# Both outlines run around x = 0.
PAW_OUTLINE = ("M-176 560L-166 452C-164 420-166 396-180 374L-200 372-196 354C-228 322-254 286-250 230"
               "C-246 168-204 138-160 148C-168 100-162 52-138 26C-104-8-24-2 0 40C24-2 104-8 138 26"
               "C162 52 168 100 160 148C204 138 246 168 250 230C254 286 228 322 196 354L200 372 180 374"
               "C166 396 164 420 166 452L176 560Z")
TOE_OUTLINE = ("M-172 280C-176 240-178 214-176 190L-186 180-176 164C-180 50-120 4 0 4C120 4 180 50 176 164"
               "L186 180 176 190C178 214 176 240 172 280Z")
_SOCK = ("M-270-20H270V270Q236 318 190 316Q186 366 132 360Q112 404 62 384Q30 420 0 392Q-30 420-62 384"
         "Q-112 404-132 360Q-186 366-190 316Q-236 318-270 270Z")
_TOE_CAP = "M-200-10H200V120Q170 160 140 140Q130 200 80 186Q50 236 0 204Q-50 236-80 186Q-130 200-140 140" \
           "Q-170 160-200 120Z"
_BIG_PAD = "M0 204C44 204 56 240 86 266C122 304 96 352 50 344Q0 330-50 344C-96 352-122 304-86 266" \
           "C-56 240-44 204 0 204Z"
_TOE_PADS = ((-76, 128, 41, 50, -8), (76, 128, 41, 50, 8), (-176, 256, 35, 42, -20), (176, 256, 35, 42, 20))


def _furred(outline, pale_part, coat, *markings):
    rim = blurred(9, at(-7, -3, line(outline, coat.fur.shade, 22)), opacity=0.5)
    return join(path(outline, coat.fur.base), clipped(outline, markings, path(pale_part, TOE_FUR), rim),
                line(outline, coat.fur.outline, 5))


def _pad(x, y, rx, ry, turn, material):
    return join(ellipse(x, y, rx, ry, material, turn),
                gloss(x - rx * 0.28, y - ry * 0.42, rx * 0.42, ry * 0.26, -30))


def paw_fur(coat=COATS["cat"]):
    """The bare paw, on a canvas of PAW_SIZE."""
    stripes = mirrored(path("M-180 418Q-100 420-64 444Q-110 456-180 452ZM-180 482Q-90 484-40 508"
                            "Q-100 522-180 516Z", darker(coat.fur.shade, 0.04)))
    return at(PAW_MIDDLE, 0, _furred(PAW_OUTLINE, _SOCK, coat, stripes))


def paw_features(coat=COATS["cat"]):
    """The pads, creases and wisps that lie on the bare paw."""
    wisps = line("M-128 312l-5 14m15-10l-2 12M-20 448l5 16 7-13M-212 198l-7 10", coat.fur.shade, 3)
    return at(PAW_MIDDLE, 0, line("M0 40Q3 70 0 98", coat.fur.outline, 4.5),
              mirrored(line("M-160 148Q-154 180-134 204", coat.fur.outline, 4.5), wisps),
              [_pad(*place, coat.pad) for place in _TOE_PADS], path(_BIG_PAD, coat.pad),
              gloss(-22, 240, 28, 17, -35), shine("M84 296Q84 322 60 326", 5, opacity=0.6))


def _toe_markings(coat):
    dark = darker(coat.fur.shade, 0.06)
    return {
        "stripes": mirrored(path("M-190 196Q-130 200-96 226Q-140 238-190 230Z", dark)),
        "mane": [circle(x, 262, 44, COCOA.light, stroke=coat.fur.outline) for x in range(-165, 166, 66)],
        "shaggy": mirrored(line("M-150 190l6 24 10-18M-96 216l6 24 10-18M-34 230l4 18", dark, 5)),
        "spots": [path(blob(radius, x, x=x, y=y), COCOA.base)
                  for x, y, radius in ((-146, 206, 34), (84, 240, 30), (166, 176, 22))],
    }[coat.markings]


def toe_fur(coat):
    """One toe close up, on a canvas of TOE_SIZE."""
    return at(TOE_SIZE[0] / 2, 0, _furred(TOE_OUTLINE, _TOE_CAP, coat, _toe_markings(coat)))


def toe_pad(coat):
    return _pad(TOE_SIZE[0] / 2, 172, 70, 62, 0, coat.pad)

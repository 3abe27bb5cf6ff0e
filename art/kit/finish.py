"""The finishing touches that make things look like ours: gloss, shine, shadows and sticker edges."""

from .geometry import polar
from .palette import BLUSH, SHADOW, WHITE
from .svg import (OUTLINE, at, clipped, element, ellipse, group, join, line, linear, path, radial,
                  svg_filter)

GLOSS = linear((0, WHITE, 0.9), (1, WHITE, 0.08))


def gloss(x, y, rx, ry, rotate=0, **style):
    """The white highlight on a round thing."""
    return ellipse(x, y, rx, ry, GLOSS, rotate, stroke="none", **style)


def shine(d, width=4, **style):
    """A white streak along an edge that faces the light."""
    return line(d, WHITE, width, stroke_opacity=0.75, **style)


def shadow(x, y, rx, ry, **style):
    """The soft contact shadow under a thing."""
    fill = radial((0, SHADOW, 0.38), (0.55, SHADOW, 0.24), (1, SHADOW, 0))
    return ellipse(x, y, rx, ry, fill, stroke="none", **style)


def blush(x, y, rx, ry, colour=BLUSH, **style):
    return ellipse(x, y, rx, ry, radial((0, colour, 0.65), (1, colour, 0)), stroke="none", **style)


def glow(x, y, rx, ry=None, colour=WHITE, **style):
    fill = radial((0, colour, 0.95), (0.5, colour, 0.55), (1, colour, 0))
    return ellipse(x, y, rx, ry or rx, fill, stroke="none", **style)


def tube(d, material, width, outline=OUTLINE):
    """An outlined band along a path: a tail, a hose, a stalk."""
    return join(line(d, material.outline, width + 2 * outline), line(d, material.base, width))


def blurred(amount, *art, **style):
    return group(art, filter=svg_filter(element("feGaussianBlur", stdDeviation=amount)), **style)


def modelled(d, material, depth=10):
    """A large or winding shape (a hand, a body) made round by shading inwards from its edge."""
    rim = blurred(depth * 0.7, at(-depth * 0.5, -depth * 0.3, line(d, material.shade, depth * 2)))
    return join(path(d, material.base), clipped(d, rim), line(d, material.outline))


def _flood(colour, shape, opacity=1):
    return join(element("feFlood", flood_color=colour, flood_opacity=opacity),
                element("feComposite", in2=shape, operator="in"))


def silhouette(colour, *art, **style):
    """The art's shape in one flat colour."""
    return group(art, filter=svg_filter(_flood(colour, "SourceAlpha")), **style)


def greyed(*art, saturation=0.0, **style):
    return group(art, filter=svg_filter(element("feColorMatrix", type="saturate", values=saturation)),
                 **style)


def drop_shadow(*art, dx=1, dy=4, blur=3, opacity=0.3, colour=SHADOW):
    """The art, floating a little above what is behind it."""
    return group(art, filter=svg_filter(
        element("feGaussianBlur", in_="SourceAlpha", stdDeviation=blur),
        element("feOffset", dx=dx, dy=dy, result="cast"),
        _flood(colour, "cast", opacity),
        element("feComposite", in_="SourceGraphic", operator="over")))


def edged(*art, width=OUTLINE, colour=WHITE):
    """The art with one even border around all of it."""
    # Smearing the shape along four directions in turn grows it by an octagon, which is round enough.
    steps, shape = [], "SourceAlpha"
    for degrees in (0, 45, 90, 135):
        dx, dy = polar(width * 0.4, degrees)
        steps += [element("feOffset", in_=shape, dx=dx, dy=dy, result="ahead"),
                  element("feOffset", in_=shape, dx=-dx, dy=-dy, result="behind"),
                  element("feMerge",
                          (element("feMergeNode", in_=name) for name in ("ahead", "behind", shape)),
                          result=f"grown{degrees}")]
        shape = f"grown{degrees}"
    crisp = element("feComponentTransfer", element("feFuncA", type="linear", slope=4, intercept=-1.7),
                    result="edge")
    return group(art, filter=svg_filter(
        steps, element("feGaussianBlur", in_=shape, stdDeviation=width * 0.2), crisp, _flood(colour, "edge"),
        element("feComposite", in_="SourceGraphic", operator="over")))


def sticker(*art, edge=8):
    """A white die-cut edge and a small shadow. Leave edge + 8 pixels of room around the art."""
    return drop_shadow(edged(art, width=edge))

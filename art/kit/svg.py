"""SVG building. A piece of art is a string of SVG; wherever art is taken, nested lists of it will do.

Gradients, clips and filters are named after their content, and a document carries just those it uses.
"""

import hashlib
import re

from .palette import Material

OUTLINE = 4
_definitions = {}
_REFERENCE = re.compile(r"url\(#(d[0-9a-f]{12})\)")
# Filters and masks work on a region; this one is simply larger than any picture.
_EVERYWHERE = {"x": -4000, "y": -4000, "width": 8000, "height": 8000}


def number(value):
    return f"{value:.3f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def join(*art):
    """Flattens strings, lists and generators into one string. None and False are left out."""
    return "".join(part if isinstance(part, str) else join(*part) for part in art if part)


def element(tag, *children, **attributes):
    """Any SVG element. stroke_width=3 becomes stroke-width="3", and in_ becomes in."""
    written = "".join(f' {key.rstrip("_").replace("_", "-")}="{number(value)}"'
                      for key, value in attributes.items() if value is not None)
    return f"<{tag}{written}>{join(children)}</{tag}>"


def define(tag, *children, **attributes):
    """Registers a gradient, clip, pattern or filter and gives the url(#...) that refers to it."""
    markup = element(tag, *children, **attributes)
    name = "d" + hashlib.sha1(markup.encode()).hexdigest()[:12]
    _definitions[name] = markup.replace(f"<{tag}", f'<{tag} id="{name}"', 1)
    return f"url(#{name})"


def document(size, *art, centred=False):
    body = join(art)
    used = {}
    waiting = _REFERENCE.findall(body)
    while waiting:
        name = waiting.pop()
        if name not in used:
            used[name] = _definitions[name]
            waiting += _REFERENCE.findall(used[name])
    width, height = size
    left, top = (-width / 2, -height / 2) if centred else (0, 0)
    return element("svg", element("defs", used.values()), body, xmlns="http://www.w3.org/2000/svg",
                   width=width, height=height, viewBox=f"{left} {top} {width} {height}",
                   stroke_width=OUTLINE, stroke_linecap="round", stroke_linejoin="round")


def _stops(stops):
    """Each stop is a colour (they are spaced evenly), (offset, colour) or (offset, colour, opacity)."""
    for index, stop in enumerate(stops):
        offset, colour, *opacity = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        yield element("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)


def _units(absolute, box):
    """Fractions of the shape; pixels when absolute; or fractions of `box` (x, y, width, height), so that a
    shape drawn larger than the box is coloured within it as the box itself would be."""
    if box is None:
        return {"gradientUnits": "userSpaceOnUse" if absolute else None}
    x, y, width, height = box
    return {"gradientUnits": "userSpaceOnUse",
            "gradientTransform": f"translate({number(x)} {number(y)}) scale({number(width)} {number(height)})"}


def linear(*stops, start=(0, 0), end=(0, 1), absolute=False, box=None):
    """Top to bottom by default. Start and end are fractions of the shape, or pixels when absolute."""
    return define("linearGradient", _stops(stops), x1=start[0], y1=start[1], x2=end[0], y2=end[1],
                  **_units(absolute, box))


def radial(*stops, centre=(0.5, 0.5), radius=0.5, absolute=False, box=None):
    return define("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=radius, **_units(absolute, box))


def lit(material):
    """A material's fill, lit from the upper left."""
    return radial(material.light, material.base, material.shade, centre=(0.36, 0.22), radius=0.88)


def pattern(width, height, *art, **attributes):
    """A fill that repeats the art."""
    tile = group(art, stroke_linecap="round", stroke_linejoin="round")
    return define("pattern", tile, width=width, height=height, patternUnits="userSpaceOnUse", **attributes)


def svg_filter(*primitives):
    return define("filter", primitives, filterUnits="userSpaceOnUse", color_interpolation_filters="sRGB",
                  **_EVERYWHERE)


def _shape(tag, fill, style, **geometry):
    """A material brings its own outline; a plain colour or gradient has none unless stroke= is given."""
    if isinstance(fill, Material):
        style = {"fill": lit(fill), "stroke": fill.outline, **style}
    else:
        style = {"fill": fill, **style}
    return element(tag, **geometry, **style)


def path(d, fill=None, **style):
    return _shape("path", fill, style, d=d)


def circle(x, y, radius, fill=None, **style):
    return _shape("circle", fill, style, cx=x, cy=y, r=radius)


def ellipse(x, y, rx, ry, fill=None, rotate=0, **style):
    if rotate:
        style["transform"] = f"rotate({number(rotate)} {number(x)} {number(y)})"
    return _shape("ellipse", fill, style, cx=x, cy=y, rx=rx, ry=ry)


def rect(x, y, width, height, fill=None, radius=0, **style):
    return _shape("rect", fill, style, x=x, y=y, width=width, height=height, rx=radius or None)


def line(d, colour, width=None, **style):
    """An unfilled stroke along a path. "M10 10v0" is a dot."""
    return element("path", d=d, fill="none", stroke=colour, stroke_width=width, **style)


def group(*art, **style):
    return element("g", art, **style)


def at(x, y, *art, scale=1, rotate=0, flip=False, outline=None, **style):
    """Moves art's 0,0 to x,y, turned clockwise. `outline` keeps outlines that wide whatever the scale."""
    scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({number(x)} {number(y)})"
    if rotate:
        transform += f" rotate({number(rotate)})"
    if flip or scale != 1:
        transform += f" scale({number(-scale_x if flip else scale_x)} {number(scale_y)})"
    if outline is not None:
        style["stroke_width"] = outline / abs(scale_x)
    return group(art, transform=transform, **style)


def mirrored(*art, x=0):
    """The art and its reflection in the vertical line at x."""
    art = join(art)
    return join(art, at(2 * x, 0, art, flip=True))


def clipped(shape, *art):
    """Art cut to a shape, given as path data or as ungrouped shapes."""
    shape = join(shape)
    return group(art, clip_path=define("clipPath", shape if shape.startswith("<") else path(shape)))


def masked(mask, *art):
    """Art that shows where the mask (any art) is white."""
    return group(art, mask=define("mask", mask, maskUnits="userSpaceOnUse", **_EVERYWHERE))


def cut_out(holes, *art):
    """Art with holes in it. The holes are shapes without a fill, or black ones."""
    return masked([rect(**_EVERYWHERE, fill="#FFF"), holes], art)

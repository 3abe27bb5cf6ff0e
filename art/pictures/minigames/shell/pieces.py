"""Ways to declare the pictures of the mini-games' shared screens, and the trimmings that recur on them."""

from kit import *

from ..common import COMMON


def common(name, size, *art):
    picture(COMMON + name, size, art, centred=True)


def pill(names, label, size, material, glyph=None):
    """One picture for each state that has a name: normal, pressed, disabled."""
    for name, state in zip(names, (NORMAL, PRESSED, DISABLED)):
        common(name, size, pill_button(label, size, material, state, glyph))


def knob(names, glyph, material, size=88):
    for name, state in zip(names, (NORMAL, PRESSED)):
        common(name, (size, size), round_button(glyph, material, state, size))


def digit_set(prefix, size, material):
    """The pictures of a digit label: 0 to 9 and the minus sign, all of one size."""
    scale = (size[0] / 82, size[1] / 118)
    for value in range(10):
        common(f"{prefix}{value}.png", size, at(0, 0, digit(value, material), scale=scale))
    common(f"{prefix}minus.png", size, at(0, 0, plump("M-18 0H18", material), scale=scale))


def sunburst(radius, colour=WHITE, rays=14):
    """Rays that fade away from 0,0."""
    fade = radial((0, colour, 0.9), (1, colour, 0), centre=(0, 0), radius=radius, absolute=True)
    step = 360 / rays
    return join(path(polygon([(0, 0), polar(radius, ray * step), polar(radius, (ray + 0.5) * step)]), fade)
                for ray in range(rays))


def bunting(width, flags, sag=26):
    """A string of flags that hangs between two points level with 0,0."""
    def flag(index):
        along = (index + 0.5) / flags * 2 - 1
        cloth = path(rounded([(-22, 0), (22, 0), (0, 46)], 6), CANDY[index * 3 % len(CANDY)], stroke_width=3)
        return at(along * width / 2, sag * (1 - along * along), cloth, circle(0, 15, 5, WHITE, opacity=0.8),
                  rotate=-along * sag * 230 / width)

    return join(line(f"M{-width / 2} 0Q0 {2 * sag} {width / 2} 0", CREAM.outline, 4), map(flag, range(flags)))


def plaque(width, height, material):
    """A glossy capsule around 0,0."""
    left, top = -width / 2, -height / 2
    return join(rect(left, top, width, height, linear(material.base, material.shade), height / 2,
                     stroke=material.outline),
                rect(left + height * 0.3, top + 5, width - height * 0.6, height * 0.24, GLOSS, height * 0.12,
                     opacity=0.7))

"""The game's colours. A material is four tones of one hue; shapes filled with it are lit and outlined."""

import colorsys
from dataclasses import dataclass, replace

WHITE = "#FFFFFF"
INK = "#4A2545"
SHADOW = "#5B2A6B"
BLUSH = "#FF6F8F"


def rgb(colour):
    digits = colour.lstrip("#")
    if len(digits) == 3:
        digits = "".join(digit * 2 for digit in digits)
    return tuple(int(digits[start:start + 2], 16) for start in (0, 2, 4))


def hex_colour(channels):
    return "#" + "".join(f"{min(255, max(0, round(channel))):02X}" for channel in channels)


def mix(first, second, amount=0.5):
    """The colour that lies `amount` of the way from the first to the second."""
    return hex_colour(a + (b - a) * amount for a, b in zip(rgb(first), rgb(second)))


def darker(colour, amount):
    """A darker tone that stays rich instead of going grey."""
    hue, saturation, value = colorsys.rgb_to_hsv(*rgb(colour))
    return hex_colour(colorsys.hsv_to_rgb(hue, min(1, saturation * (1 + amount * 1.2)), value * (1 - amount)))


@dataclass(frozen=True)
class Material:
    light: str
    base: str
    shade: str
    outline: str

    @staticmethod
    def of(base):
        """A whole material from one colour."""
        return Material(mix(base, WHITE, 0.55), base, darker(base, 0.12), darker(base, 0.38))

    def pale(self, amount=0.4):
        """The same hue for scenery, which must not compete with what is in front of it."""
        tones = (self.light, self.base, self.shade, self.outline)
        return Material(*(mix(tone, WHITE, amount) for tone in tones))

    def outlined(self, colour):
        return replace(self, outline=colour)


PINK = Material("#FFC4DF", "#FF7EB6", "#EE4F98", "#B02C6E")
CHERRY = Material("#FF9AA0", "#F7475E", "#D62848", "#9A1837")
ORANGE = Material("#FFD9A3", "#FFA54D", "#F27C2E", "#B34E18")
GOLD = Material("#FFF5B0", "#FFD84A", "#F7AC22", "#B06C14")
LIME = Material("#D4F79A", "#86DB52", "#4CB53E", "#2B7F33")
MINT = Material("#CCFAEA", "#6FE0C2", "#35BCA4", "#1C8278")
SKY = Material("#C8EFFF", "#62C6F7", "#3499E6", "#2167AE")
LILAC = Material("#E6D2FF", "#B68CF5", "#9163DE", "#6039A6")
CREAM = Material("#FFFFFF", "#FFF6E6", "#FBDFC0", "#C48E62")
PEARL = Material("#FFFFFF", "#F4F4FF", "#CFD3EE", "#7F84B5")
SKIN = Material("#FFE9D6", "#FFD3B3", "#F3AB86", "#BC6F50")
TAN = Material("#F0BE92", "#DB9F6E", "#BC7B4C", "#7F4724")
COCOA = Material("#C9824E", "#9A5530", "#73381F", "#4D2214")
STONE = Material("#ECE9F0", "#CFCAD8", "#B4AEC2", "#8E879F")

RAINBOW = (CHERRY, ORANGE, GOLD, LIME, SKY, LILAC)
CANDY = (PINK, CHERRY, ORANGE, GOLD, LIME, MINT, SKY, LILAC)

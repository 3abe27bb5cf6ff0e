"""The head that every polish bottle and tip brush ends in, and the canvas that they share."""

from kit import *

# Eight of these fill the tool bar at their resting scale.
TOOL_SIZE = (260, 520)
TOOL_OUTLINE = 10  # three pixels at rest

# The game paints at 84,39 of a tilted tool, so the bristles sweep left to end there.
WIDE_BRISTLES = "M96 138C62 110 88 66 62 14C130 20 204 78 164 138Z"
THIN_BRISTLES = "M114 138C96 106 100 72 80 32C132 52 156 100 146 138Z"


def bristle_finish(bristles, edge):
    return join(clipped(bristles, line("M116 136Q112 80 84 40M142 136Q156 80 104 38", SHADOW, 6, opacity=0.3),
                        shine("M98 100Q98 84 95 70", 8)),
                line(bristles, edge, 8))


def ferrule(half_width, bottom, material):
    return join(path(rounded([(130 - half_width, 128), (130 + half_width, 128), (142 + half_width, bottom),
                              (118 - half_width, bottom)], 12), material, stroke_width=TOOL_OUTLINE),
                shine(f"M{146 - half_width} 148L{140 - half_width} {bottom - 22}", 10))

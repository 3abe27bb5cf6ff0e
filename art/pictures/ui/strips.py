"""What the levels share beside their buttons: the top strip, the chooser's header and the shake arrows."""

from kit import *

POLKA_DOTS = pattern(64, 50, circle(16, 14, 4, WHITE), circle(48, 39, 4, WHITE))


def lace_band(height, material=PINK):
    """A dotted band across the screen, hemmed with lace that ends at `height`."""
    hem = height - 12
    lace = [circle(x, hem, 10.5, WHITE, stroke=material.pale().shade, stroke_width=2)
            for x in range(0, 641, 20)]
    return join(lace, rect(0, 0, 640, hem, linear(material.pale(0.25).base, material.light)),
                rect(0, 0, 640, hem - 10, POLKA_DOTS, opacity=0.55),
                rect(-4, hem - 10, 648, 11, material.base, stroke=material.pale(0.25).outline,
                     stroke_width=2),
                line(f"M10 {hem - 4.5}H640", WHITE, 5, stroke_dasharray="0 20"))


picture("ui_ad.png", (640, 100), rect(0, 0, 640, 100, linear("#FFC9E2", "#FFEAF1")),
        rect(0, 0, 640, 88, POLKA_DOTS, opacity=0.7),
        rect(-4, 88, 648, 11, "#FF9CC8", stroke="#D9679F", stroke_width=2),
        line("M10 93.5H640", WHITE, 5, stroke_dasharray="0 20"))

picture("ui_slt.png", (640, 110), lace_band(110))
picture("ui_choose.png", (360, 96), word("Pick one!", 0, 6, 52),
        mirrored(at(-148, -10, star(), scale=0.48, rotate=-14, outline=3)), centred=True)

TWO_WAY_ARROW = rounded([(0, -46), (28, -14), (11, -14), (11, 14), (28, 14), (0, 46), (-28, 14), (-11, 14),
                         (-11, -14), (-28, -14)], 5)
for name, lean in (("tool_jt_1.png", -14), ("tool_jt_2.png", 14)):
    picture(name, (80, 104), at(0, 0, path(TWO_WAY_ARROW, GOLD), shine("M-14-21L-2-35"), rotate=lean),
            centred=True)

"""The pet spa's claws: overgrown, clipped, the tip that flies off, and the grime and germs on them."""

from kit import *
from pictures.handspa.arm import MUD
from pictures.pet.claw import CLAW_MIDDLE, CLAW_SIZE, HORN, LEANS
from pictures.pet.claw import bare_claw, claw_finish, claw_outline, leaning, ruff, varnish

# The clipper's jaws close at about this height.
CLIPPED = "C-91 270 -60 226 0 226 C60 226 91 270 92 330"
CRACKS = "M-40 120 L-20 136 L-24 156 L-6 168 M56 176 L36 186 L34 204"


def wear(outline, lean):
    """The end that has grown too long is yellowed and cracked."""
    stain = linear((0, GOLD.shade, 0.75), (0.65, GOLD.base, 0.5), (1, GOLD.base, 0))
    return clipped(outline, rect(0, 10, CLAW_SIZE[0], 216, stain),
                   line(leaning(CRACKS, lean), HORN.outline, 4))


def cut_tip(long, short, lean):
    below_cut = [path(short), rect(0, 290, CLAW_SIZE[0], 210)]
    return cut_out(below_cut, bare_claw(long), wear(long, lean),
                   varnish(long, leaning("M-46 230 C-40 170 -30 130 -14 90", lean), HORN.outline),
                   clipped(long, line(short, HORN.outline, 10)))


def cut_face():
    """The same on both sides: a mirrored tip shows it the other way round."""
    return at(CLAW_MIDDLE, 0, path("M-72 278Q-60 214 0 214Q60 214 72 278Q0 250-72 278Z", HORN.shade,
                                   stroke=HORN.outline, stroke_width=5))


# Grime and germs keep to the part that clipping leaves, since a child may clip a claw without cleaning it.
def grime(short, seed):
    lumps = [path(blob(radius, seed + x, x=x, y=y), lit(MUD))
             for x, y, radius in ((62, 400, 54), (170, 390, 58), (122, 320, 52), (150, 272, 26))]
    specks = [circle(x, y, radius, MUD.outline) for x, y, radius in
              ((60, 312, 8), (84, 268, 7), (186, 312, 8), (100, 390, 9), (166, 372, 7))]
    return cut_out(silhouette("#000", ruff()),
                   clipped(short, rect(0, 220, CLAW_SIZE[0], 230, MUD.light, opacity=0.55), lumps, specks))


def tiny_germ(material):
    feelers = [[line(polygon([(0, 0), polar(52, angle)], closed=False), material.outline, 6),
                circle(*polar(52, angle), 8, material)] for angle in range(20, 380, 45)]
    return join(feelers, circle(0, 0, 42, material, stroke_width=6), at(0, 0, tiny_face(), scale=0.85))


GERMS = {"a": (LIME, LILAC), "b": (LILAC, MINT), "c": (SKY, LIME)}

for name, lean in LEANS.items():
    long, short = claw_outline("natural", lean), claw_outline(CLIPPED, lean)
    layers = (claw_finish(long, lean), [bare_claw(long), wear(long, lean)],
              [varnish(short, leaning("M-58 400 C-62 350 -58 310 -34 274", lean), HORN.outline), ruff(),
               sparkles((176, 262, 1.5), colour=GOLD.base)],
              bare_claw(short), cut_tip(long, short, lean), cut_face())
    for count, art in enumerate(layers, start=1):
        picture(f"spa_zj_{name}_{name}_{count}.png", CLAW_SIZE, art)

    big, small = GERMS[name]
    picture(f"spa_tool_zjh_{name}.png", CLAW_SIZE, grime(short, lean))
    picture(f"spa_tool_zjy_{name}.png", CLAW_SIZE, at(142, 300, tiny_germ(big), rotate=12),
            at(76, 382, tiny_germ(small), scale=0.72, rotate=-14))

"""What the microscope finds on a fingertip, drawn around 0,0: germs, dirt, fungus, cracks and insects."""

from kit import *

MUD = Material("#C79A6B", "#94663D", "#70492A", "#4D2F18")
MOULD = Material("#E4F2B0", "#B2CC6A", "#87A648", "#587028")
CRACKS = ("M-52-6L-30-12-18 0 2-16 20-2 34-12 54 4 34-1 20 12 2-1-18 14-32-1Z",
          "M-48 6L-26-10-8 0 10-14 26-4 48-10 27 9 11 0-8 15-25 2Z",
          "M-50-8L-24-4-10-16 8-4 24-10 50 8 25 3 8 11-9-1-22 10Z")


def germ_face(pose):
    """Poses 0 and 1 take turns; 2 is the germ after the spray."""
    if pose == 2:
        return join(mirrored(line("M-26-14L-11 1M-11-14L-26 1", INK, 4.5)),
                    line("M-13 20q6-8 13 0t13 0", INK, 4),
                    path("M2 22q0 14 8 13t5-15Z", PINK, stroke_width=2))
    mouth = at(0, 21, grin(), scale=0.68) if pose == 0 else line("M-14 20Q2 33 16 17", INK, 4.5)
    return join(eyes(17.5, -7, LILAC.shade, 0.62), mouth, mirrored(blush(-32, 14, 11, 8)))


def knobbly_germ(pose, body):
    sway = 9 if pose == 1 else 0
    feelers = ([tube(polygon([(0, 0), polar(54, degrees)], closed=False), body, 5, 3),
                circle(*polar(56, degrees), 7, LILAC, stroke_width=3)]
               for degrees in range(20 + sway, 380, 45))
    return join(feelers, circle(0, 0, 45, body), gloss(-13, -31, 17, 7, -18))


def hairy_germ(pose, body):
    curl = 7 if pose == 1 else -7
    hairs = (at(0, 0, line(f"M0-34q{curl}-12 0-{reach}", body.outline, 4), rotate=degrees)
             for degrees, reach in zip(range(0, 360, 30), (20, 22, 28, 30, 28, 22) * 2))
    return join(hairs, rect(-54, -39, 108, 80, body, 40), gloss(-16, -29, 22, 6, -4))


def wobbly_germ(pose, body):
    return join(at(0, 0, path(smooth(star_points(7, 61, 43)), body), rotate=10 if pose == 1 else 0),
                gloss(-10, -33, 14, 7, -18))


GERMS = ((knobbly_germ, LIME), (hairy_germ, SKY), (wobbly_germ, PINK))


def posed_germ(kind, pose):
    shape, body = GERMS[kind]
    stars = [at(x, y, star(), scale=0.24, outline=2) for x, y in ((-44, -46), (2, -56), (46, -42))]
    dizzy = pose == 2
    return at(0, 0, shape(pose, body.pale(0.35) if dizzy else body), germ_face(pose), dizzy and stars,
              scale=0.84)


def dirt(seed):
    crumbs = (circle(*polar(42, degrees + seed * 20), radius, MUD, stroke_width=2)
              for degrees, radius in ((30, 5), (140, 6), (215, 4), (290, 5)))
    return join(path(blob(30, seed, 11, 0.24), MUD, stroke_width=3), crumbs,
                gloss(-9, -13, 10, 5, -25, opacity=0.6),
                line("M8 6v0M-10 10v0M14-8v0", MUD.outline, 5, opacity=0.6))


def fungus(seed, cap):
    def toadstool(x, y, scale, tilt):
        return at(x, y, rect(-7, -18, 14, 22, CREAM, 5), path("M-22-14C-22-44 22-44 22-14Q0-8-22-14Z", cap),
                  line("M-10-22v0M3-29v0M12-19v0", WHITE, 6), scale=scale, rotate=tilt, outline=3)

    return join(at(0, 14, path(blob(40, seed, 12, 0.14), MOULD, stroke_width=3), scale=(1.1, 0.68)),
                toadstool(-24, 18, 0.7, -18), toadstool(4, 6, 1.1, 4), toadstool(27, 26, 0.6, 20),
                line("M-10 28v0M6 31v0M-36 22v0", MOULD.outline, 4, opacity=0.6))


def crack(shape):
    return join(glow(0, 0, 60, 32, "#FF7A70", opacity=0.6),
                path(shape, "#D9484F", stroke="#96303A", stroke_width=3),
                line("M2-16L0-26M-18 14l-4 9M20 11l6 9", "#96303A", 2.5))


def insect(body, markings, step):
    """Walks up the picture."""
    def legs(swing):
        return line("".join(f"M-14 {y}l-17 {lean + swing * turn}l-6 7" for y, lean,
                            turn in ((-2, -9, 1), (12, 0, -1), (24, 8, 1))),
                    INK, 4)

    feeler = [line("M-7-34Q-10-46-19-47", INK, 3), circle(-20, -47, 4.5, body, stroke_width=2)]
    return join(legs(step), at(0, 0, legs(-step), flip=True), mirrored(feeler), ellipse(0, 14, 26, 30, body),
                markings,
                gloss(-11, 4, 6, 10, 20), ellipse(0, -20, 22, 18, LILAC, stroke_width=3),
                (at(x, -24, round_eye(), scale=0.62) for x in (-9, 9)), line("M-6-11Q0-6 6-11", INK, 2.5))


INSECTS = ((CHERRY, [line("M0-4V43", CHERRY.outline, 3), mirrored(line("M-13 14v0M-10 30v0", INK, 9))]),
           (GOLD, line("M-22 8Q0 16 22 8M-19 25Q0 33 19 25", COCOA.base, 7)))

for kind in range(len(GERMS)):
    for pose in range(3):
        picture(f"zhenjun{3 * kind + pose + 1}.png", (116, 116), posed_germ(kind, pose), centred=True)
for index, cap in ((1, LILAC), (2, ORANGE)):
    picture(f"zangdongxi{index}.png", (100, 100), dirt(index), centred=True)
    picture(f"huizhijia{index}.png", (108, 96), fungus(index, cap), centred=True)
for index, shape in enumerate(CRACKS, 1):
    picture(f"liefeng{index}.png", (120, 68), crack(shape), centred=True)
for kind, (body, markings) in enumerate(INSECTS):
    for index, step in ((1, 5), (2, -5)):
        picture(f"chongzi{2 * kind + index}.png", (92, 108), insect(body, markings, step), centred=True)

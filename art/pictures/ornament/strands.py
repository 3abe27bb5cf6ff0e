"""The bands, chains and strings that rings, bracelets and anklets are made of.

A strand is a function of the course that it follows, so one design is drawn both worn and as a loop to pick.
"""

import math

from kit import *
from pictures.ornament.jewels import pearl, set_at


class Course:
    def __init__(self, points):
        self.points = points
        self.d = polygon(points, closed=False)

    @staticmethod
    def worn(half_width, sag):
        """Across a finger or a wrist; its lowest point is 0,0."""
        return Course([(half_width * step / 100, -sag * (step / 100) ** 2) for step in range(-100, 101, 2)])

    @staticmethod
    def loop(rx, ry, start=0):
        """All the way round, clockwise from the angle `start`."""
        return Course([(x * rx, y * ry) for x, y in (polar(1, start + turn) for turn in range(0, 361, 2))])

    def strung(self, spacing, *beads, turned=True):
        """Beads taking turns at even distances from end to end."""
        distances = [0]
        for before, after in zip(self.points, self.points[1:]):
            distances.append(distances[-1] + math.dist(before, after))
        gaps = round(distances[-1] / spacing)
        placed = []
        for count in range(gaps + 1):
            wanted = distances[-1] * count / gaps
            index = min(range(1, len(distances)), key=lambda step: abs(distances[step] - wanted))
            (x0, y0), (x, y) = self.points[index - 1:index + 1]
            heading = math.degrees(math.atan2(y - y0, x - x0)) if turned else 0
            placed.append(at(x, y, beads[count % len(beads)], rotate=heading))
        return join(placed)


def layered(*strands):
    return lambda course: join(strand(course) for strand in strands)


def shifted(drop, strand):
    return lambda course: at(0, drop, strand(course))


def band(material, width=16):
    return lambda course: join(line(course.d, material.outline, width + 6),
                               line(course.d, material.shade, width),
                               at(0, -width * 0.1, line(course.d, material.base, width * 0.7)),
                               at(0, -width * 0.24, line(course.d, material.light, width * 0.2)))


def string(spacing, *beads, turned=False):
    return lambda course: course.strung(spacing, *beads, turned=turned)


def beads(radius, *materials):
    return string(radius * 1.9, *(pearl(0, 0, radius, material) for material in materials))


def chain(material):
    def link(d, width):
        return join(line(d, material.outline, width + 4), line(d, material.base, width))
    return layered(string(26, link("M-4-7H4A7 7 0 0 1 4 7H-4A7 7 0 0 1-4-7Z", 4), turned=True),
                   string(13, "", link("M-6 0H6", 4), turned=True))


def rope(*materials):
    return string(11, *(ellipse(0, 0, 6.5, 13, material, 38, stroke_width=2.4) for material in materials),
                  turned=True)


def stones(cut, *materials, scale=0.28):
    return layered(band(GOLD, 6), string(scale * 98, *(set_at(0, 0, cut, hue, scale) for hue in materials)))


def garland(thread, size, *names):
    return layered(band(thread, 5), string(size * 0.95, *(motif(name, size) for name in names)))


def stack(*materials):
    middle = (len(materials) - 1) / 2
    return layered(*(shifted((index - middle) * 10, band(material, 6))
                     for index, material in enumerate(materials)))


def lace(material):
    frill = [circle(0, 0, 8, PEARL, stroke_width=2), circle(0, 0, 2, PEARL.outline)]
    return layered(shifted(-12, string(15, frill)), shifted(12, string(15, frill)), band(material, 14))


def studded(material, stud):
    return layered(band(material, 24), string(30, stud))


def woven(material, thread):
    return layered(band(material, 22), string(18, line("M-4-8L4 0-4 8", thread.light, 5), turned=True))


def vine(material):
    leaves = [at(0, 0, leaf(material), scale=(0.36, side * 0.42), outline=2) for side in (1, -1)]
    return layered(band(material, 3), string(22, [at(-9, 0, leaves)], turned=True))


def fluffy(material):
    tuft = path(scalloped(8, 14), material, stroke_width=2.4)
    return string(19, tuft, turned=True)

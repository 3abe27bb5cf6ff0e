"""Path data from points: smooth curves, capsules, stars and scallops."""

import math
import random


def _point(point):
    return f"{point[0]:.2f} {point[1]:.2f}"


def polar(radius, degrees, x=0, y=0):
    """The point at an angle, clockwise from straight up, around x,y."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def polygon(points, closed=True):
    return "M" + "L".join(map(_point, points)) + ("Z" if closed else "")


def smooth(points, closed=True, tension=1.0):
    """A curve through all the points. Giving a point twice makes a corner there."""
    points = list(points)
    padded = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    d = "M" + _point(points[0])
    for before, start, end, after in zip(padded, padded[1:], padded[2:], padded[3:]):
        if start == end:
            continue
        leave = [start[axis] + (end[axis] - before[axis]) * tension / 6 for axis in (0, 1)]
        arrive = [end[axis] - (after[axis] - start[axis]) * tension / 6 for axis in (0, 1)]
        d += f"C{_point(leave)} {_point(arrive)} {_point(end)}"
    return d + ("Z" if closed else "")


def rounded(points, radius, closed=True):
    """A polygon whose corners are rounded off, starting `radius` before each."""
    def towards(corner, other):
        share = min(0.5, radius / math.dist(corner, other))
        return [corner[axis] + (other[axis] - corner[axis]) * share for axis in (0, 1)]

    points = list(points)
    padded = [points[-1], *points, points[0]] if closed else points
    corners = [f"{_point(towards(corner, before))}Q{_point(corner)} {_point(towards(corner, after))}"
               for before, corner, after in zip(padded, padded[1:], padded[2:])]
    if closed:
        return "M" + "L".join(corners) + "Z"
    return "M" + "L".join([_point(points[0]), *corners, _point(points[-1])])


def capsule(start, end, radius, end_radius=None):
    """A stick with round ends, which may taper: fingers, handles, limbs."""
    end_radius = radius if end_radius is None else end_radius
    heading = math.degrees(math.atan2(end[0] - start[0], start[1] - end[1]))
    side = math.degrees(math.acos((radius - end_radius) / math.dist(start, end)))
    wide_start = int(radius > end_radius)
    return (f"M{_point(polar(radius, heading - side, *start))}"
            f"L{_point(polar(end_radius, heading - side, *end))}"
            f"A{end_radius} {end_radius} 0 {1 - wide_start} 1 "
            f"{_point(polar(end_radius, heading + side, *end))}"
            f"L{_point(polar(radius, heading + side, *start))}"
            f"A{radius} {radius} 0 {wide_start} 1 {_point(polar(radius, heading - side, *start))}Z")


def star_points(tips, outer, inner, x=0, y=0):
    return [polar(inner if index % 2 else outer, index * 180 / tips, x, y) for index in range(2 * tips)]


def scalloped(lobes, radius, x=0, y=0):
    """A disc with a frilly edge, like a rosette or a doily."""
    lobe = radius * math.sin(math.pi / lobes) * 1.12
    corners = [_point(polar(radius, index * 360 / lobes, x, y)) for index in range(lobes + 1)]
    return "M" + f"A{lobe:.2f} {lobe:.2f} 0 0 1 ".join(corners) + "Z"


def blob(radius, seed, lumps=9, wobble=0.2, x=0, y=0):
    """An irregular round shape, the same for the same seed."""
    chance = random.Random(seed)
    return smooth(polar(radius * (1 + chance.uniform(-wobble, wobble)), index * 360 / lumps, x, y)
                  for index in range(lumps))

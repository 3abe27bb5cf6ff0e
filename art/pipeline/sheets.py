"""Packs frames into one texture, each with its edge repeated around it so that neighbours do not bleed in."""

import math

from PIL import Image

from .catalogue import ArtError

PADDING = 4
WIDTHS = (64, 128, 256, 512, 1024, 2048, 4096)
SIDE_STEP = 4  # so that the game can halve a sheet twice without blurring it


def shelve(sizes, width):
    """Lays the frames out in rows, tallest first. Gives each frame's corner."""
    corners = {}
    x = y = row_height = 0
    for name in sorted(sizes, key=lambda name: (-sizes[name][1], name)):
        cell_width, cell_height = (side + 2 * PADDING for side in sizes[name])
        if x + cell_width > width:
            x, y, row_height = 0, y + row_height, 0
        corners[name] = (x + PADDING, y + PADDING)
        x += cell_width
        row_height = max(row_height, cell_height)
    return corners


def size_around(corners, sizes):
    far_edges = [max(corners[name][axis] + sizes[name][axis] for name in sizes) + PADDING for axis in (0, 1)]
    return tuple(math.ceil(edge / SIDE_STEP) * SIDE_STEP for edge in far_edges)


def pack(sheet, sizes):
    """The squarest texture that holds the frames, cut to what they use: its size and each frame's corner."""
    shelvings = [shelve(sizes, width) for width in WIDTHS]
    size, corners = min(((size_around(corners, sizes), corners) for corners in shelvings),
                        key=lambda layout: sum(layout[0]))
    if max(size) > WIDTHS[-1]:
        raise ArtError(f"the frames of {sheet} do not fit into {WIDTHS[-1]} pixels square")
    return size, corners


def compose(size, placed):
    import numpy  # Slow to load, and a build with nothing to do never gets here.

    texture = Image.new("RGBA", size)
    for image, (x, y) in placed:
        padded = numpy.pad(numpy.asarray(image), ((PADDING, PADDING), (PADDING, PADDING), (0, 0)), "edge")
        texture.paste(Image.fromarray(padded), (x - PADDING, y - PADDING))
    return texture

"""Packs frames into one texture, each with its edge repeated around it so that mipmaps do not bleed."""

from PIL import Image

from .catalogue import ArtError

PADDING = 4
SIDES = (64, 128, 256, 512, 1024, 2048, 4096)  # GLES 2 only mipmaps powers of two.


def shelve(sizes, width):
    """Lays the frames out in rows, tallest first. Gives the height used and each frame's corner."""
    corners = {}
    x = y = row_height = 0
    for name in sorted(sizes, key=lambda name: (-sizes[name][1], name)):
        cell_width, cell_height = (side + 2 * PADDING for side in sizes[name])
        if x + cell_width > width:
            x, y, row_height = 0, y + row_height, 0
        corners[name] = (x + PADDING, y + PADDING)
        x += cell_width
        row_height = max(row_height, cell_height)
    return y + row_height, corners


def pack(sheet, sizes):
    """The smallest, squarest texture that holds the frames: its size and each frame's corner."""
    widest = max(width for width, _ in sizes.values()) + 2 * PADDING
    layouts = []
    for width in (side for side in SIDES if side >= widest):
        used, corners = shelve(sizes, width)
        layouts += [((width, height), corners) for height in SIDES if height >= used]
    if not layouts:
        raise ArtError(f"the frames of {sheet} do not fit into {SIDES[-1]} pixels square")
    return min(layouts, key=lambda layout: (layout[0][0] * layout[0][1], max(layout[0])))


def compose(size, placed):
    import numpy  # Slow to load, and a build with nothing to do never gets here.

    texture = Image.new("RGBA", size)
    for image, (x, y) in placed:
        padded = numpy.pad(numpy.asarray(image), ((PADDING, PADDING), (PADDING, PADDING), (0, 0)), "edge")
        texture.paste(Image.fromarray(padded), (x - PADDING, y - PADDING))
    return texture

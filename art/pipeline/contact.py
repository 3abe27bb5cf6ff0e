"""Contact sheets: each module's pictures side by side with their names and sizes, for people to look at."""

from PIL import Image, ImageDraw, ImageFont

from .jobs import rendered_image

PAGE_WIDTH, PAGE_HEIGHT = 1600, 1500
LARGEST_SIDE = 570
GAP, CAPTION_HEIGHT = 10, 26
PAPER, CANVAS = "#8D86A3", "#B9B3CC"


def tile(drawing, cache):
    """A picture on a patch that shows its whole canvas, above its caption."""
    image = rendered_image(drawing, cache)
    image.thumbnail((LARGEST_SIDE, LARGEST_SIDE), Image.LANCZOS)
    font = ImageFont.load_default()
    width = max(image.width, int(font.getlength(drawing.name)), 56)
    result = Image.new("RGBA", (width, image.height + CAPTION_HEIGHT), PAPER)
    result.paste(Image.alpha_composite(Image.new("RGBA", image.size, CANVAS), image))
    caption = f"{drawing.name}\n{drawing.size[0]}x{drawing.size[1]}"
    ImageDraw.Draw(result).multiline_text((0, image.height + 1), caption, "white", font, spacing=1)
    return result


def pages(tiles):
    page = Image.new("RGB", (PAGE_WIDTH, PAGE_HEIGHT), PAPER)
    x = y = bottom = GAP
    for image in tiles:
        if x + image.width > PAGE_WIDTH:
            x, y = GAP, bottom
        if y + image.height > PAGE_HEIGHT:
            yield page.crop((0, 0, PAGE_WIDTH, bottom))
            page = Image.new("RGB", page.size, PAPER)
            x = y = bottom = GAP
        page.paste(image, (x, y))
        x += image.width + GAP
        bottom = max(bottom, y + image.height + GAP)
    yield page.crop((0, 0, PAGE_WIDTH, bottom))


def write_pages(declared, prefix, cache, folder):
    """Writes MODULE.png, MODULE-2.png and so on, and yields their paths."""
    modules = {}
    for drawing in [*declared.pictures, *declared.frames.values()]:
        if drawing.module.startswith(prefix):
            modules.setdefault(drawing.module, []).append(drawing)
    folder.mkdir(parents=True, exist_ok=True)
    for module, drawings in modules.items():
        for number, page in enumerate(pages(tile(drawing, cache) for drawing in drawings), 1):
            path = folder / (f"{module}.png" if number == 1 else f"{module}-{number}.png")
            page.save(path, compress_level=1)
            yield path

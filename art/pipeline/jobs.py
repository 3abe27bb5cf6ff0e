"""Works out how each file of the package is made, and under which cache key."""

import io
import plistlib
import subprocess
from pathlib import Path, PurePosixPath

from PIL import Image

from . import sheets
from .catalogue import ArtError, sheet_image_name
from .store import Job, key_of

JPEG_QUALITY = 93
# An edit to the way files are made must not be answered from the cache.
METHOD = key_of(Path(__file__).read_bytes(), Path(sheets.__file__).read_bytes())


def render(svg, name="a drawing"):
    """An SVG document as PNG bytes with straight alpha."""
    try:
        result = subprocess.run(["rsvg-convert"], input=svg.encode(), capture_output=True, check=False)
    except FileNotFoundError:
        raise ArtError("rsvg-convert is missing: install librsvg2-bin") from None
    if result.returncode != 0:
        raise ArtError(f"cannot render {name}: {result.stderr.decode().strip()}")
    return result.stdout


def rendering(drawing):
    return Job(key_of(METHOD, drawing.svg), lambda: render(drawing.svg, drawing.name))


def rendered_image(drawing, cache):
    return Image.open(cache.path(rendering(drawing))).convert("RGBA")


def encode(image, file_format, **options):
    buffer = io.BytesIO()
    image.save(buffer, file_format, **options)
    return buffer.getvalue()


def picture_job(drawing, cache):
    if PurePosixPath(drawing.name).suffix.lower() not in (".jpg", ".jpeg"):
        return rendering(drawing)

    def make_jpeg():
        flat = Image.alpha_composite(Image.new("RGBA", drawing.size, "white"), rendered_image(drawing, cache))
        return encode(flat.convert("RGB"), "JPEG", quality=JPEG_QUALITY, subsampling=0)

    return Job(key_of("jpeg", rendering(drawing).key), make_jpeg)


def sheet_jobs(sheet, frames, cache):
    size, corners = sheets.pack(sheet, {name: frame.size for name, frame in frames.items()})
    image_name = sheet_image_name(sheet)
    plist = plistlib.dumps({
        "image": PurePosixPath(image_name).name,
        "frames": {name: {"x": x, "y": y, "width": frames[name].size[0], "height": frames[name].size[1]}
                   for name, (x, y) in corners.items()},
    })

    def make_image():
        placed = [(rendered_image(frames[name], cache), corner) for name, corner in corners.items()]
        return encode(sheets.compose(size, placed), "PNG")

    frame_keys = [rendering(frames[name]).key for name in corners]
    return {sheet: Job(key_of(plist), lambda: plist), image_name: Job(key_of(plist, *frame_keys), make_image)}


def plan(declared, prefix, cache):
    """The renderings that are needed, and the job for each package file, of the modules under a prefix."""
    outputs = {made.name: Job(key_of(made.name, made.recipe), made.make)
               for made in declared.made_files if made.module.startswith(prefix)}
    drawings = [drawing for drawing in declared.pictures if drawing.module.startswith(prefix)]
    outputs.update({drawing.name: picture_job(drawing, cache) for drawing in drawings})
    for sheet, frames in declared.sheets.items():
        if any(frame.module.startswith(prefix) for frame in frames.values()):
            drawings += frames.values()
            outputs.update(sheet_jobs(sheet, frames, cache))
    if not outputs:
        raise ArtError(f"no module under '{prefix}' declares anything")
    return [rendering(drawing) for drawing in drawings], outputs

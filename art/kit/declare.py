"""How an art module puts things into the package: pictures, sheet frames, particles and other files."""

import inspect
import plistlib
from pathlib import Path

from pipeline.catalogue import ART, CATALOGUE, ArtError, Drawing, MadeFile, declaring_module, sources_of

from .palette import rgb
from .svg import at, document

SCREEN = (640, 960)
# A full-window background is larger than SCREEN: the game scales it as it scales the screen's layers, so it
# must cover a window of 9:21 (747 points high) and one of 3:4 (360 points wide at that scale). The room
# around SCREEN comes in steps of 16 pixels, so that a JPEG's blocks fall where they fell on a SCREEN picture
# and a 2:3 window shows the same pixels.
BACKDROP = (736, 1504)
# Where the game holds a background's SCREEN part, as fractions of the window: at the middle of the
# bottom edge, on the floor that the screen's main layer stands on, unless the game's table says otherwise.
FLOOR = (0.5, 0)

_PARTICLE_RANGES = ("life", "angle", "speed", "startSize", "endSize", "startSpin", "endSpin",
                    "radialAcceleration", "tangentialAcceleration", "startColor", "endColor",
                    "capacity", "duration", "rate")
_PARTICLE_KEYS = {*_PARTICLE_RANGES, *(key + "Spread" for key in _PARTICLE_RANGES),
                  "gravity", "area", "additive"}


def _drawing(name, size, art, centred):
    if any(side != int(side) or side < 1 for side in size):
        raise ArtError(f"{name}: {size} is not a size in whole pixels")
    size = (int(size[0]), int(size[1]))
    return Drawing(name, declaring_module(), size, document(size, art, centred=centred))


def picture(name, size, *art, centred=False):
    """A PNG or JPEG file, `size` in art pixels. 0,0 is its top left corner, or its middle when centred."""
    CATALOGUE.add_picture(_drawing(name, size, art, centred))


def bleed(side=FLOOR, centred=False):
    """x, y, width and height of a BACKDROP canvas, where 0,0 is the top left of its SCREEN part, or its middle."""
    left = -side[0] * (BACKDROP[0] - SCREEN[0]) - (SCREEN[0] / 2 if centred else 0)
    top = -(1 - side[1]) * (BACKDROP[1] - SCREEN[1]) - (SCREEN[1] / 2 if centred else 0)
    return (left, top, *BACKDROP)


def backdrop(name, *art, side=FLOOR, centred=False):
    """A full-window background: `art` is drawn as on a SCREEN picture, and reaches out over bleed(side),
    the room that other window shapes show around what a 2:3 window shows."""
    left, top, _, _ = bleed(side, centred)
    picture(name, BACKDROP, at(-left, -top, *art))


def frame(sheet, name, size, *art, centred=False):
    """Like picture(), but a frame of the sheet "x.plist" (whose texture is "x.png")."""
    CATALOGUE.add_frame(sheet, _drawing(name, size, art, centred))


def data_file(name, content):
    """A file with the given bytes or text."""
    data = content.encode() if isinstance(content, str) else content
    CATALOGUE.add_file(MadeFile(name, declaring_module(), lambda: data, data))


def made_file(name, make):
    """A file whose bytes take time to make. make() runs again when its folder or the kit is edited."""
    recipe = sources_of(Path(inspect.stack(0)[1].filename).parent) + sources_of(ART / "kit")
    CATALOGUE.add_file(MadeFile(name, declaring_module(), make, recipe))


def rgba(colour, alpha=1.0):
    """A colour as particles want it."""
    return [*(round(channel / 255, 4) for channel in rgb(colour)), alpha]


def particle(name, image, texture=None, texture_size=(64, 64), **settings):
    """A particle plist that shows the package picture `image`; `texture` (drawn around 0,0) declares it too.

    Lengths are points, y is up, angles are degrees counter-clockwise from +x. README.md lists the settings.
    """
    unknown = sorted(set(settings) - _PARTICLE_KEYS)
    if unknown:
        raise ArtError(f"{name}: unknown particle settings {unknown}")
    if texture is not None:
        picture(image, texture_size, texture, centred=True)
    plist = {"image": image}
    for key, value in settings.items():
        if key in ("capacity", "additive"):
            plist[key] = value
        else:
            plist[key] = [float(part) for part in value] if isinstance(value, (list, tuple)) else float(value)
    data_file(name, plistlib.dumps(plist))

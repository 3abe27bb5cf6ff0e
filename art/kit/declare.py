"""How an art module puts things into the package: pictures, sheet frames, particles and other files."""

import inspect
import plistlib
from pathlib import Path

from pipeline.catalogue import ART, CATALOGUE, ArtError, Drawing, MadeFile, declaring_module, sources_of

from .palette import rgb
from .svg import document

SCREEN = (640, 960)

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

"""The list of everything that the package holds: art modules fill it as they are imported."""

import importlib
import inspect
from dataclasses import dataclass, field
from pathlib import Path, PurePosixPath
from typing import Callable

ART = Path(__file__).resolve().parent.parent
# Folders that make their own files and offer them through outputs().
PRODUCERS = ("sounds", "texts")


class ArtError(Exception):
    """A mistake in the art sources, reported in one line."""


@dataclass(frozen=True)
class Drawing:
    """A picture of its own or a frame of a sheet."""
    name: str
    module: str
    size: tuple
    svg: str


@dataclass(frozen=True)
class MadeFile:
    """A file that a function makes. It is made again when its recipe changes."""
    name: str
    module: str
    make: Callable[[], bytes]
    recipe: bytes


@dataclass
class Catalogue:
    pictures: list = field(default_factory=list)
    sheets: dict = field(default_factory=dict)  # plist name -> its frames
    made_files: list = field(default_factory=list)
    owners: dict = field(default_factory=dict)  # file name -> module
    frames: dict = field(default_factory=dict)  # frame name -> drawing

    def add_picture(self, drawing):
        self._claim(drawing.name, drawing.module)
        self.pictures.append(drawing)

    def add_file(self, made):
        self._claim(made.name, made.module)
        self.made_files.append(made)

    def add_frame(self, sheet, drawing):
        if sheet not in self.sheets:
            self._claim(sheet, drawing.module)
            self._claim(sheet_image_name(sheet), drawing.module)
            self.sheets[sheet] = {}
        # The game keeps all loaded frames in one table, so two sheets may only share the very same frame.
        earlier = self.frames.setdefault(drawing.name, drawing)
        if drawing.name in self.sheets[sheet] or earlier.svg != drawing.svg:
            raise ArtError(f"frame {drawing.name} is defined twice: {earlier.module} and {drawing.module}")
        self.sheets[sheet][drawing.name] = drawing

    def _claim(self, name, module):
        if PurePosixPath(name).is_absolute() or ".." in PurePosixPath(name).parts:
            raise ArtError(f"{module}: {name} lies outside the package")
        if name in self.owners:
            raise ArtError(f"{name} is defined twice: {self.owners[name]} and {module}")
        self.owners[name] = module


CATALOGUE = Catalogue()


def sheet_image_name(sheet):
    return str(PurePosixPath(sheet).with_suffix(".png"))


def module_prefix(text):
    """Accepts flow.map, flow/map or art/pictures/flow/map.py."""
    dotted = text.removesuffix(".py").strip("/").replace("/", ".")
    return dotted.removeprefix("art.").removeprefix("pictures.")


def declaring_module():
    """The module being imported right now, even when it declares through a shared function."""
    frame = inspect.currentframe()
    while frame.f_code.co_name != "<module>":
        frame = frame.f_back
    return module_prefix(frame.f_globals["__name__"])


def sources_of(folder):
    """Every source file of a folder as one string of bytes, to notice any edit."""
    files = [file for file in sorted(folder.rglob("*")) if file.is_file() and "__pycache__" not in file.parts]
    return b"\0".join(str(file.relative_to(folder)).encode() + b"\0" + file.read_bytes() for file in files)


def discover(prefix):
    """Imports every picture module (any of them may add to a sheet) and the wanted producers."""
    for source in sorted((ART / "pictures").rglob("*.py")):
        parts = source.relative_to(ART).with_suffix("").parts
        importlib.import_module(".".join(parts).removesuffix(".__init__"))
    for producer in PRODUCERS:
        if producer.startswith(prefix) and (ART / producer / "__init__.py").exists():
            recipe = sources_of(ART / producer)
            for name, make in importlib.import_module(producer).outputs().items():
                CATALOGUE.add_file(MadeFile(name, producer, make, recipe))
    return CATALOGUE

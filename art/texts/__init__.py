"""The language tables and the font that shows them, for the package build."""

from functools import partial

from . import font, tables


def outputs():
    """Maps each package name to a function that makes the file's bytes."""
    return {
        "en.txt": partial(tables.encode, tables.ENGLISH),
        "jp.txt": partial(tables.encode, tables.JAPANESE),
        "font.ttf": partial(font.build, "".join(tables.JAPANESE.values())),
    }

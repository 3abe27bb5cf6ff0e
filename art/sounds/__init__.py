"""Every sound effect and the music, synthesised and encoded for the package build."""

from functools import partial

from . import buttons, mastering, minigames, music, salon

SOUNDS = buttons.SOUNDS | salon.SOUNDS | minigames.SOUNDS | music.SOUNDS


def outputs():
    """Maps each package name to a function that makes the file's bytes."""
    return {name: partial(mastering.make_file, name, *sound) for name, sound in SOUNDS.items()}

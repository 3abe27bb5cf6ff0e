"""Brings a synthesised sound to its place in the mix and encodes it as its file name asks."""

import io
import subprocess
import tempfile
import wave
from pathlib import Path

import numpy as np

from .synth import RATE, samples

# How loud a sound's loudest moment is, in decibels below full scale.
EFFECT = -19
BACKDROP = -24  # what runs on or repeats under the play: water, motors, the clock
MUSIC = -8.5  # the game plays it at a fifth of full volume

MOMENT = 0.1  # seconds over which the ear judges the loudness of a short sound
CEILING = 0.89  # leaves room for the overshoot of MP3 decoding
MP3_QUALITY = "4"


def loudness(sound):
    """The RMS level of the sound's loudest moment, in decibels."""
    window = samples(MOMENT)
    energy = np.cumsum(np.pad(sound, window) ** 2)
    return 10 * np.log10(np.max(energy[window:] - energy[:-window]) / window)


def levelled(sound, level):
    gain = 10 ** ((level - loudness(sound)) / 20)
    return sound * min(gain, CEILING / np.abs(sound).max())


def encode_wav(sound):
    file = io.BytesIO()
    with wave.open(file, "wb") as writer:
        writer.setnchannels(1)
        writer.setsampwidth(2)
        writer.setframerate(RATE)
        writer.writeframes(np.round(sound * 32767).astype("<i2").tobytes())
    return file.getvalue()


def encode_mp3(sound):
    # Only into a real file can lame write the header that tells a player how much padding to drop.
    # Without it effects start late and the music stumbles where it loops.
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / "sound.mp3"
        command = ["lame", "--quiet", "--noreplaygain", "-V", MP3_QUALITY, "-", path]
        subprocess.run(command, input=encode_wav(sound), check=True)
        return path.read_bytes()


ENCODERS = {".wav": encode_wav, ".mp3": encode_mp3}


def make_file(name, synthesise, level):
    return ENCODERS[Path(name).suffix](levelled(synthesise(), level))

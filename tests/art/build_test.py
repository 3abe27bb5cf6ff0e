"""Runs the real package build over a few small picture modules."""

import os
import plistlib
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

ART = Path(__file__).resolve().parents[2] / "art"
RED, BLUE = (255, 0, 0, 255), (0, 0, 255, 255)


class PackageBuild(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.package = self.root / "package"
        shutil.copytree(ART, self.root / "art", ignore=shutil.ignore_patterns("pictures", "sounds", "texts"))
        (self.root / "art/pictures").mkdir()

    def write(self, module, *lines):
        (self.root / f"art/pictures/{module}.py").write_text("\n".join(["from kit import *", *lines]))

    def build(self, *options, error=None):
        result = subprocess.run([sys.executable, "-B", self.root / "art/build.py", "--out", self.package,
                                 *options],
                                env={**os.environ, "SALON_ART_CACHE": ""}, capture_output=True, text=True)
        self.assertEqual(result.returncode != 0, error is not None, result.stderr)
        self.assertIn(error or "", result.stderr)

    def image(self, name):
        with Image.open(self.package / name) as image:
            return image.convert("RGBA")

    def test_a_sheet_gathers_frames_from_all_modules_and_repeats_their_edges(self):
        self.write("one", 'frame("s/a.plist", "red.png", (30, 20), rect(0, 0, 30, 20, "#F00"))')
        self.write("two", 'frame("s/a.plist", "blue.png", (9, 40), rect(0, 0, 9, 40, "#00F"))')
        self.build("--only", "one")

        sheet = plistlib.loads((self.package / "s/a.plist").read_bytes())
        texture = self.image("s/" + sheet["image"])
        for name, size, colour in (("red.png", (30, 20), RED), ("blue.png", (9, 40), BLUE)):
            x, y, width, height = (sheet["frames"][name][key] for key in ("x", "y", "width", "height"))
            self.assertEqual((width, height), size)
            padded = texture.crop((x - 4, y - 4, x + width + 4, y + height + 4))
            self.assertEqual(set(padded.getdata()), {colour})

    def test_a_rebuild_touches_only_what_changed_and_clears_out_what_is_gone(self):
        self.write("kept", 'picture("kept.jpg", (8, 8), circle(4, 4, 3, PINK))')
        self.write("edited", 'picture("edited.png", (8, 8), rect(0, 0, 8, 8, "#F00"))',
                   'data_file("old/x", "")')
        self.build()
        os.utime(self.package / "kept.jpg", (1, 1))

        self.write("edited", 'picture("edited.png", (8, 8), rect(0, 0, 8, 8, "#00F", opacity=0.5))')
        self.build("--only", "edited")
        self.assertTrue((self.package / "old/x").exists())
        self.build()

        self.assertEqual(sorted(path.name for path in self.package.iterdir()), ["edited.png", "kept.jpg"])
        self.assertEqual((self.package / "kept.jpg").stat().st_mtime, 1)
        self.assertEqual(self.image("edited.png").getpixel((4, 4)), (0, 0, 255, 128), "alpha is straight")

    def test_mistakes_stop_the_build_and_are_named(self):
        self.write("first", 'picture("a.png", (8, 8))', 'frame("s.plist", "f.png", (8, 8))')
        for mistake, error in (('picture("a.png", (8, 8))', "a.png is defined twice: first and second"),
                               ('picture("s.png", (8, 8))', "s.png is defined twice"),
                               ('frame("t.plist", "f.png", (9, 9))', "frame f.png is defined twice"),
                               ('picture("../b.png", (8, 8))', "outside the package"),
                               ('picture("b.png", (8, 8), "<g>")', "cannot render b.png"),
                               ('particle("p.plist", "a.png", lief=1)', "lief")):
            with self.subTest(mistake):
                self.write("second", mistake)
                self.build(error=error)

    def test_a_folder_of_sources_is_not_cleared_out_by_mistake(self):
        self.write("one", 'picture("a.png", (8, 8))')
        self.package = self.root / "art"
        self.build(error="holds source files")
        self.assertTrue((self.root / "art/build.py").exists())


if __name__ == "__main__":
    unittest.main()

"""Builds the game's package (pictures, sheets, particles, sounds, texts) from the sources in art/."""

import argparse
import os
import sys
from pathlib import Path

from pipeline import catalogue, contact, jobs
from pipeline.store import Cache, remove_stale, write_if_changed


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the package folder")
    parser.add_argument("--only", metavar="MODULE_PREFIX", default="",
                        help="build just these modules, such as flow, flow/map or sounds")
    parser.add_argument("--contact-sheets", type=Path, metavar="DIR",
                        help="also lay out each module's pictures on a page in DIR")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="how many things to make at once")
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    out = arguments.out.resolve()
    cache = Cache(Path(os.environ.get("SALON_ART_CACHE") or out.parent / "art-cache"))
    prefix = catalogue.module_prefix(arguments.only)

    declared = catalogue.discover(prefix)
    drawings, outputs = jobs.plan(declared, prefix, cache)
    # Sheets are put together from rendered frames, so the drawings go first.
    made = cache.fill(drawings, arguments.jobs) + cache.fill(outputs.values(), arguments.jobs)
    written = sum(write_if_changed(out / name, cache.read(job)) for name, job in outputs.items())
    removed = 0 if prefix else remove_stale(out, outputs)

    if arguments.contact_sheets:
        for page in contact.write_pages(declared, prefix, cache, arguments.contact_sheets):
            print(page)
    print(f"art: {len(outputs)} files; {made} made, {written} written, {removed} removed")


if __name__ == "__main__":
    try:
        main()
    except catalogue.ArtError as error:
        sys.exit(f"art: {error}")

"""The content-addressed cache and the careful writing of the package. Several builds may share a cache."""

import hashlib
import multiprocessing
import os
from dataclasses import dataclass
from typing import Callable

from .catalogue import ArtError


@dataclass(frozen=True)
class Job:
    """Some bytes that can be made, under a key that changes whenever they would."""
    key: str
    make: Callable[[], bytes]


def key_of(*ingredients):
    digest = hashlib.sha256()
    for ingredient in ingredients:
        digest.update(ingredient if isinstance(ingredient, bytes) else str(ingredient).encode())
        digest.update(b"\0")
    return digest.hexdigest()[:32]


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    partial = path.with_name(f".{path.name}.{os.getpid()}.partial")
    partial.write_bytes(data)
    partial.replace(path)


def write_if_changed(path, data):
    if path.is_file() and path.read_bytes() == data:
        return False
    write_atomically(path, data)
    return True


def remove_stale(package, wanted):
    """Deletes what no source declares any more, and tells how many files that was."""
    found = [path for path in package.rglob("*") if path.is_file()]
    stale = [path for path in found if path.relative_to(package).as_posix() not in wanted]
    if any(path.suffix in (".py", ".cpp") for path in stale):
        raise ArtError(f"{package} holds source files, so it cannot be the package folder")
    for path in stale:
        path.unlink(missing_ok=True)
    for folder in sorted(package.rglob("*"), reverse=True):
        if folder.is_dir() and not any(folder.iterdir()):
            folder.rmdir()
    return len(stale)


# Jobs hold closures, which cannot be sent to a worker; forked workers find them here instead.
_pending = []


def _run_pending(index):
    path, job = _pending[index]
    write_atomically(path, job.make())


class Cache:
    def __init__(self, folder):
        self.folder = folder

    def path(self, job):
        return self.folder / job.key[:2] / job.key

    def read(self, job):
        return self.path(job).read_bytes()

    def fill(self, jobs, workers):
        """Makes whatever is missing, in parallel, and tells how many things that was."""
        _pending[:] = {self.path(job): job for job in jobs if not self.path(job).exists()}.items()
        if _pending:
            with multiprocessing.get_context("fork").Pool(min(workers, len(_pending))) as pool:
                pool.map(_run_pending, range(len(_pending)), chunksize=1)
        return len(_pending)

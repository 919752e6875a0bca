"""Renders sound/ into a folder of Ogg files. A source that any build has rendered before comes from the cache."""

import argparse
import fcntl
import hashlib
import os
import re
import shutil
import tempfile
from concurrent.futures import ProcessPoolExecutor
from functools import partial
from pathlib import Path

TOOLS = Path(__file__).resolve().parent
SOURCES = TOOLS.parent


def read_volumes(catalogue):
    """The volume at which each library sound is played, by its own row if it has one."""
    volumes = {}
    for name, volume, reused in re.findall(r'\{"(\w+)"(?:, ([\d.]+))?(?:, \w+)?(?:, "(\w+)")?\}', catalogue):
        volumes.setdefault(reused or name, float(volume or 1))
    return volumes


def open_cache(fallback):
    cache = Path(os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache")) / "tamrick" / "sound"
    try:
        cache.mkdir(parents=True, exist_ok=True)
    except OSError:
        pass
    return cache if os.access(cache, os.W_OK) else fallback


def render(source, entry, volumes):
    # Imported late, since it takes longer than a whole run from the cache.
    import studio

    with open(entry.with_suffix(".lock"), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if entry.exists():
            return
        with tempfile.TemporaryDirectory(dir=entry.parent) as scratch:
            folder = Path(scratch) / "files"
            folder.mkdir()
            try:
                (studio.render_track if source.suffix == ".abc" else studio.render_sheet)(source, volumes, folder)
            except Exception as error:
                raise RuntimeError(f"cannot render {source}") from error
            folder.rename(entry)


def install(files, folder):
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.glob("*.ogg"):
        old.unlink()
    for file in files:
        try:
            os.link(file, folder / file.name)
        except OSError:
            shutil.copyfile(file, folder / file.name)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for name in ("catalogue", "sound_font", "output"):
        parser.add_argument(name, type=Path)
    arguments = parser.parse_args()
    os.environ.update(TAMRICK_SOUND_FONT=str(arguments.sound_font), OPENBLAS_NUM_THREADS="1")
    volumes = read_volumes(arguments.catalogue.read_text(encoding="utf-8"))

    programs = [arguments.sound_font, *(Path(shutil.which(name)) for name in ("abc2midi", "fluidsynth", "sox"))]
    common = repr((volumes, [file.stat().st_size for file in programs])).encode()
    common += (TOOLS / "synth.py").read_bytes() + (TOOLS / "studio.py").read_bytes()
    with tempfile.TemporaryDirectory() as scratch:
        cache = open_cache(Path(scratch))
        entries = {source: cache / hashlib.sha256(common + source.name.encode() + source.read_bytes()).hexdigest()
                   for source in sorted([*SOURCES.glob("effects/*.py"), *SOURCES.glob("tracks/*.abc")])}
        due = {source: entry for source, entry in entries.items() if not entry.exists()}
        with ProcessPoolExecutor(min(4, os.cpu_count() or 1)) as pool:
            list(pool.map(partial(render, volumes=volumes), due.keys(), due.values()))
        files = [file for entry in entries.values() for file in entry.iterdir()]
        if missing := volumes.keys() - {file.stem for file in files}:
            raise SystemExit("No source for " + ", ".join(sorted(missing)))
        install(files, arguments.output)


if __name__ == "__main__":
    main()

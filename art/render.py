"""Renders the art into the resource folder: render.py FOLDER [SUBJECT...]

A subject is a module below art/ with a function `pictures()` that yields `Picture`s; name some ("map.coast", "units")
to render only those. A picture is rendered again only when its drawing has changed. FOLDER/pictures.json lists every
picture with its size and grid. Checkouts share their renderings when TARKON_ART_CACHE names a folder.
"""

import base64
import functools
import hashlib
import importlib
import json
import os
import re
import shutil
import subprocess
import sys
import threading
from concurrent.futures import ProcessPoolExecutor, ThreadPoolExecutor
from pathlib import Path

ART = Path(__file__).resolve().parent
INSERT = re.compile(r"data:image/svg\+xml;base64,([^\"]+)")
INSERTS_LOCK = threading.Lock()
# As many renderers as the processors this run may use (a build may be held to fewer than the machine has).
JOBS = len(os.sched_getaffinity(0))


def subjects(wanted, function="pictures"):
    """The modules that define `function`; only those whose name starts with one of `wanted`, if any are given."""
    for file in sorted(ART.glob("*/**/*.py")):
        name = ".".join(file.relative_to(ART).with_suffix("").parts)
        if f"\ndef {function}(" in file.read_text() and (not wanted or name.startswith(tuple(wanted))):
            yield name


def draw(subject):
    return list(importlib.import_module(subject).pictures())


def variant(folder, picture, scale):
    file = folder / picture.path
    return file if scale == 1 else file.with_stem(f"{file.stem}@{scale}x")


@functools.cache
def with_inserts_rendered(svg):
    """Replaces each drawing that `kit.picture.insert` embedded by its pixels."""

    def pixels(drawing):
        png = subprocess.run(["rsvg-convert"], input=base64.b64decode(drawing), stdout=subprocess.PIPE, check=True)
        return "data:image/png;base64," + base64.b64encode(png.stdout).decode()

    with ThreadPoolExecutor(JOBS) as pool:
        rendered = pool.map(pixels, INSERT.findall(svg))
        return INSERT.sub(lambda _: next(rendered), svg)


def render(svg, scale, file, digest):
    cache = os.environ.get("TARKON_ART_CACHE")
    cached = Path(cache, f"{digest}-{scale}.png") if cache else None
    file.parent.mkdir(parents=True, exist_ok=True)
    if cached and cached.exists():
        shutil.copyfile(cached, file)
        return
    if INSERT.search(svg):
        with INSERTS_LOCK:
            svg = with_inserts_rendered(svg)
    command = ["rsvg-convert", "--unlimited", "--zoom", str(scale), "--output", str(file)]
    subprocess.run(command, input=svg.encode(), check=True)
    if cached:
        cached.parent.mkdir(parents=True, exist_ok=True)
        os.replace(shutil.copyfile(file, cached.with_suffix(f".{os.getpid()}-{id(file)}")), cached)


def main(folder, wanted):
    index_file = folder / "pictures.json"
    before = json.loads(index_file.read_text()) if index_file.exists() else {}
    with ProcessPoolExecutor(JOBS) as pool:
        pictures = [picture for drawn in pool.map(draw, subjects(wanted)) for picture in drawn]

    index, jobs = {}, []
    for picture in sorted(pictures, key=lambda picture: -picture.width * picture.height):
        if picture.path in index:
            sys.exit(f"{picture.path} is drawn twice")
        svg = picture.svg()
        digest = hashlib.sha1(svg.encode()).hexdigest()
        columns, rows = picture.grid
        index[picture.path] = dict(width=picture.width, height=picture.height, columns=columns, rows=rows, digest=digest)
        unchanged = before.get(picture.path, {}).get("digest") == digest
        for scale in sorted(picture.scales, reverse=True):
            file = variant(folder, picture, scale)
            if not (unchanged and file.exists()):
                jobs.append((svg, scale, file, digest))

    with ThreadPoolExecutor(JOBS) as pool:
        list(pool.map(lambda job: render(*job), jobs))
    folder.mkdir(parents=True, exist_ok=True)
    index_file.write_text(json.dumps({**before, **index} if wanted else index, indent=1, sort_keys=True))


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    main(Path(sys.argv[1]), sys.argv[2:])

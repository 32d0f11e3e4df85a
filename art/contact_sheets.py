"""Renders the sheets on which the art is judged: contact_sheets.py RESOURCES FOLDER [SUBJECT...]

A module below art/ with a function `contact_sheets()` yields `Picture`s. Each is rendered once, at the first of its
scales, to its path in FOLDER. It may show rendered art: <image href="assets/a@4x.png"> is looked up in RESOURCES.
"""

import importlib
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from render import JOBS, subjects


def render(picture, resources, folder):
    file = folder / picture.path
    file.parent.mkdir(parents=True, exist_ok=True)
    # The renderer loads pictures only from below the folder of the drawing.
    with tempfile.NamedTemporaryFile("w", suffix=".svg", dir=resources) as drawing:
        drawing.write(picture.svg())
        drawing.flush()
        zoom = str(picture.scales[0])
        subprocess.run(["rsvg-convert", "--unlimited", "--zoom", zoom, "--output", file, drawing.name], check=True)
    return file


def main(resources, folder, wanted):
    modules = map(importlib.import_module, subjects(wanted, "contact_sheets"))
    pictures = [picture for module in modules for picture in module.contact_sheets()]
    with ThreadPoolExecutor(JOBS) as pool:
        for file in pool.map(lambda picture: render(picture, resources, folder), pictures):
            print(file)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(Path(sys.argv[1]), Path(sys.argv[2]), sys.argv[3:])

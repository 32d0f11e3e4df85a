#!/usr/bin/python3
"""Drafts maps from their descriptions in drafts/ and writes the grids and buildings into their scenario files."""

import argparse
import json
import re
from pathlib import Path

from description import Description

DRAFTS = Path(__file__).resolve().parent / "drafts"
SCENARIOS = DRAFTS.parents[2] / "content/scenario"


def with_part(text, key, lines):
    """The text of a scenario file with one list of lines replaced, or added before the units."""
    body = ",\n".join("    " + json.dumps(line, ensure_ascii=False) for line in lines)
    part = f'  "{key}": [\n{body}\n  ]'
    if old := re.search(rf'^  "{key}": \[(\s*"(\\.|[^"\\])*",?)*\s*\]', text, re.MULTILINE):
        return text[:old.start()] + part + text[old.end():]
    if units := re.search(r'^  "units":', text, re.MULTILINE):
        return text[:units.start()] + part + ",\n" + text[units.start():]
    head = text.rstrip().removesuffix("}").rstrip()
    return f"{head}{'' if head.endswith('{') else ','}\n{part}\n}}\n"


def show(parts):
    """Prints the terrain and the owners under their column numbers, then the buildings."""
    columns = range(len(parts["terrain"][0].split()))
    for key in ("terrain", "owners"):
        print("   ", " ".join(str(x // 10 or " ") for x in columns))
        print("   ", " ".join(str(x % 10) for x in columns))
        for y, row in enumerate(parts[key]):
            print(f"{y:3}", row)
    print(" | ".join(" ".join(line.split()) for line in parts["buildings"]))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("maps", nargs="+", metavar="MAP")
    parser.add_argument("--show", action="store_true", help="print the grids with their coordinates")
    parser.add_argument("--dry", action="store_true", help="write nothing")
    arguments = parser.parse_args()
    for name in arguments.maps:
        source = DRAFTS / f"{name}.draft"
        if not source.exists():
            parser.error(f"{source} does not exist")
        parts = Description(source).sheet.parts()
        if arguments.show:
            show(parts)
        if not arguments.dry:
            target = SCENARIOS / f"{name}.json"
            text = target.read_text(encoding="utf-8") if target.exists() else "{\n}\n"
            for key, lines in parts.items():
                text = with_part(text, key, lines)
            target.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()

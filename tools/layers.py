#!/usr/bin/env python3
"""Checks every #include below src/ against the direction of the dependencies in ARCHITECTURE.md.

The include path is src/ for every target, so a header of a layer that a target does not link still compiles as long
as it needs no function from there; this check is what keeps such an include out. Prints each breach as
FILE:LINE: REASON and exits with 1 if there is one. Usage: tools/layers.py [SRC]
"""
import pathlib
import re
import sys

# What each top folder of src/ may include besides itself, with what it reaches through them.
TOP = {
    "base": set(),
    "rules": {"base"},
    "scenario": {"rules", "base"},
    "profile": {"rules", "base"},
    "platform": {"base"},
    "game": {"platform", "profile", "scenario", "rules", "base"},
    "server": {"profile", "scenario", "rules", "base"},
}

# Inside rules/: what each folder may include besides itself.
RULES = {
    "state": set(),
    "map": {"state"},
    "units": {"map", "state"},
    "ai": {"units", "map", "state"},
    "mission": {"units", "map", "state"},
    "battle": {"ai", "mission", "units", "map", "state"},
    "editor": {"battle", "ai", "mission", "units", "map", "state"},
}

# Outside the platform only the headers at its top and those of these folders are seen.
PLATFORM_OPEN = {"audio", "services"}
# Outside the computer opponent only its turn is seen.
AI_OPEN = "rules/ai/turn.hpp"

# Libraries that only one place may include, by the start of the included path.
SYSTEM = [
    ("SDL", ("platform/",)),
    ("curl/", ("platform/services/", "server/")),
    ("microhttpd", ("server/http_server.",)),
    ("SQLiteCpp/", ("server/store/",)),
    ("sqlite3", ("server/store/",)),
    ("nlohmann/", ("base/json.",)),
    ("openssl/", ("base/", "server/")),
    ("freetype/", ("platform/render/",)),
    ("png.h", ("platform/render/",)),
    ("lz4", ("platform/render/",)),
]

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def breaches(source: str, included: str, quoted: bool):
    """The reasons why the file SOURCE (relative to src/) may not include INCLUDED."""
    if not quoted:
        for prefix, places in SYSTEM:
            if included.startswith(prefix) and not source.startswith(places):
                yield f"<{included}> belongs in {' or '.join(places)}"
        return
    own, target = source.split("/"), included.split("/")
    if target[0] not in TOP:
        return
    if target[0] != own[0] and target[0] not in TOP[own[0]]:
        yield f"{own[0]}/ may not include {included}"
    if own[0] == "rules" == target[0] and len(own) > 2 and len(target) > 2 and target[1] != own[1]:
        if target[1] not in RULES.get(own[1], set()):
            yield f"rules/{own[1]}/ may not include {included}"
    if target[0] == "platform" != own[0] and len(target) > 2 and target[1] not in PLATFORM_OPEN:
        yield f"only the platform's top headers, audio/ and services/ are open to {own[0]}/: {included}"
    if target[:2] == ["rules", "ai"] and own[:2] != ["rules", "ai"] and included != AI_OPEN:
        yield f"outside rules/ai/ only {AI_OPEN} may be included: {included}"


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent / "src")
    found = 0
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".cpp", ".hpp", ".h"):
            continue
        source = path.relative_to(root).as_posix()
        if source.split("/")[0] not in TOP:
            print(f"{source}: a folder that the layering does not know")
            found += 1
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if match:
                for reason in breaches(source, match.group(2), match.group(1) == '"'):
                    print(f"src/{source}:{number}: {reason}")
                    found += 1
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())

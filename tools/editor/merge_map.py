#!/usr/bin/env python3
"""Merges the map editor's mapScenario.json into the scenario that was painted.

    tools/editor/merge_map.py DOCUMENTS/mapScenario.json content/scenario/MAP.json [--out FILE]

The grids, the buildings and the units of the scenario are replaced by the painted ones, and its width follows the
painted map. A unit keeps the honor of its old line, changed by as much as the editor changed it: the honor of a
painted line is the one the unit had in the battle, which holds what its general added. What the editor cannot
express (a unit's load, random range or alpha, a building's targetOwner) is kept from the old line of the same unit
id or of the same building on the same cell. Run `tarkon-sim check` afterwards.
"""

import argparse
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
ORDER_KINDS = {"move", "secure", "guard", "patrol", "conquer", "conquer_enemy", "chase", "idle", "heal", "build",
               "convoy", "airfield", "airfield_enemy", "airfield_conquer", "harbor", "harbor_enemy", "harbor_conquer"}
UNIT_FIELDS = {"honor", "general", "transport", "upgrade", "startHp", "target", "special", "text", "showPlayerNation"}
BUILDING_FIELDS = {"text", "target", "important", "recruit", "convoy", "upgrade", "specialPic"}


class ScriptTable:
    """Reads the tables of the editor's lines: {key=value,...}, values numbers, true, false, 'text' or tables."""

    def __init__(self, text):
        self.text = text
        self.at = 0

    def fail(self, what):
        raise ValueError(f"{what} at {self.at} in {self.text!r}")

    def blank(self):
        while self.at < len(self.text) and self.text[self.at] in " \t\r\n":
            self.at += 1

    def value(self):
        self.blank()
        letter = self.text[self.at:self.at + 1]
        if letter == "{":
            return self.table()
        if letter == "'":
            return self.quoted()
        start = self.at
        while self.at < len(self.text) and self.text[self.at] not in ",} \t":
            self.at += 1
        word = self.text[start:self.at]
        if word in ("true", "false"):
            return word == "true"
        try:
            number = float(word)
        except ValueError:
            self.fail(f"no value {word!r}")
        return int(number) if number.is_integer() else number

    def quoted(self):
        self.at += 1
        text = []
        while self.at < len(self.text):
            letter = self.text[self.at]
            self.at += 1
            if letter == "\\":
                escaped = self.text[self.at]
                self.at += 1
                text.append({"n": "\n", "r": "\r"}.get(escaped, escaped))
            elif letter == "'":
                return "".join(text)
            else:
                text.append(letter)
        self.fail("an open quote")

    def table(self):
        self.at += 1
        entries, items = {}, []
        while True:
            self.blank()
            if self.text[self.at:self.at + 1] == "}":
                self.at += 1
                return entries if entries or not items else items
            start = self.at
            while self.at < len(self.text) and (self.text[self.at].isalnum() or self.text[self.at] == "_"):
                self.at += 1
            key = self.text[start:self.at]
            self.blank()
            if key and self.text[self.at:self.at + 1] == "=":
                self.at += 1
                entries[key] = self.value()
            else:
                self.at = start
                items.append(self.value())
            self.blank()
            if self.text[self.at:self.at + 1] == ",":
                self.at += 1


def read_table(text):
    return ScriptTable(text).value()


def label(text):
    if "' " in text or text.endswith("'"):
        raise ValueError(f"the name {text!r} cannot be written in a line")
    return f"'{text}'"


def texts_of_keys():
    """Every language's text of each key, to tell a name that the editor left alone from one typed anew."""
    texts = {}
    for topic in (ROOT / "content/loca").glob("*.json"):
        for key, languages in json.loads(topic.read_text()).items():
            texts[key] = set(languages.values())
    return texts


def keep_text_key(words, old_words, texts):
    """Puts back `text=KEY` for a name that is that key's text in some language."""
    for old in old_words:
        if old.startswith("text="):
            key = old[len("text="):]
            for index, word in enumerate(words):
                if word.startswith("'") and word[1:-1] in texts.get(key, ()):
                    words[index] = old
    return words


def kept_words(words, managed):
    """The words of an old line that the editor does not write."""
    kept = []
    for word in words:
        key = word.split("=", 1)[0].split("@", 1)[0]
        if word.startswith("'") or key in managed or key in ORDER_KINDS:
            continue
        kept.append(word)
    return kept


def split_line(line):
    """A word that opens with a single quote runs up to the quote that ends a word."""
    words, start = [], 0
    while start < len(line):
        if line[start] == " ":
            start += 1
            continue
        if line[start] == "'":
            end = line.find("' ", start + 1)
            end = len(line) if end < 0 else end + 1
        else:
            end = line.find(" ", start)
            end = len(line) if end < 0 else end
        words.append(line[start:end])
        start = end
    return words


def scenario_honor(words):
    """The honor that a scenario line gives: the battle adds what the unit's general and its side bring."""
    for word in words:
        if word.startswith("honor="):
            return int(word[len("honor="):])
    return 1


def unit_words(unit):
    words = []
    if unit.get("honor", 1) != 1:
        words.append(f"honor={unit['honor']}")
    if unit.get("general", 0):
        words.append(f"general={unit['general']}")
    if "transport" in unit:
        words.append(f"transport={unit['transport']}")
    if unit.get("upgrade", 0):
        words.append(f"upgrade={unit['upgrade']}")
    if unit.get("startHp", 1) != 1:
        words.append(f"startHp={unit['startHp']}")
    if unit.get("target"):
        words.append("target")
    if unit.get("special"):
        words.append(f"special={unit['special']}")
    if unit.get("text"):
        words.append(label(unit["text"]))
    hidden = unit.get("showPlayerNation")
    if hidden not in (None, False, [], {}):
        hidden = hidden if isinstance(hidden, list) else [hidden]
        words.append("showPlayerNation=" + ",".join(str(nation) for nation in hidden))
    order = unit.get("order") or {}
    if isinstance(order, dict) and order.get("art"):
        target = f"@{order['targetX']},{order['targetY']}" if "targetX" in order and "targetY" in order else ""
        words.append(order["art"] + target)
    return words


def building_words(entry):
    if not isinstance(entry, dict):
        return int(entry), []
    words = []
    if entry.get("text"):
        words.append(label(entry["text"]))
    target = entry.get("target")
    if target is True:
        words.append("target")
    elif target == "important":
        words.append("target=important")
    if entry.get("important"):
        words.append("important")
    if entry.get("recruit") is False:
        words.append("recruit=false")
    if entry.get("convoy"):
        words.append("convoy")
    if entry.get("upgrade") is False:
        words.append("upgrade=false")
    if "specialPic" in entry:
        words.append(f"specialPic={entry['specialPic']}")
    return int(entry.get("id", 0)), words


def inverse(mapping, what):
    found = {}
    for mark, value in mapping.items():
        found.setdefault(value, mark)
    return lambda value: found[value] if value in found else sys.exit(f"no mark for {what} {value}")


def grid(values, columns, mark):
    return ["".join(mark(value) for value in values[row:row + columns]) for row in range(0, len(values), columns)]


def merge(painted, scenario):
    legend = json.loads((ROOT / "content/tables/legend.json").read_text())
    config = scenario["config"]
    rows = config["mapSizeY"] + 1
    cells = len(painted["terrainDataSave"])
    if cells % rows or any(len(painted[key]) != cells for key in ("terrainBasicDataSave", "nationDataSave")):
        sys.exit(f"the painted map has {cells} cells, which do not fill {rows} rows")
    columns = cells // rows
    config["mapSizeX"] = columns - 1

    owner_marks = {"0": ".", "1": "-"}
    owner_marks.update({nation: state["mark"] for nation, state in scenario["nations"].items() if "mark" in state})
    scenario["terrain"] = grid(painted["terrainDataSave"], columns, inverse(legend["terrain"], "terrain"))
    scenario["cover"] = grid(painted["terrainBasicDataSave"], columns, inverse(legend["cover"], "cover"))
    scenario["owners"] = grid(painted["nationDataSave"], columns,
                              lambda nation: owner_marks.get(str(nation)) or sys.exit(f"nation {nation} has no mark"))

    texts = texts_of_keys()
    old_buildings = {}
    for line in scenario.get("buildings", []):
        words = split_line(line)
        old_buildings[(words[0], words[1])] = words[2:]
    buildings = []
    entries = read_table(painted["buildingDataSave"])
    entries = entries if isinstance(entries, list) else []
    for index, entry in enumerate(entries):
        building, words = building_words(entry)
        if building == 0:
            continue
        cell = f"{index % columns},{index // columns}"
        old_words = old_buildings.get((cell, str(building)), [])
        words = keep_text_key(words, old_words, texts) + kept_words(old_words, BUILDING_FIELDS)
        buildings.append("  ".join([cell, str(building)] + words))
    scenario["buildings"] = buildings

    old_units = {}
    for owner, lines in scenario.get("units", {}).items():
        for line in lines:
            words = split_line(line)
            old_units[words[0]] = (owner, words[3:])
    units = {}
    honor_changes = painted.get("honorChangeSave")
    for unit_id, line in sorted(painted["unitDataSave"].items(), key=lambda item: int(item[0])):
        unit = read_table(line)
        owner = str(unit["owner"])
        old_owner, old_words = old_units.get(unit_id, (None, []))
        if honor_changes is not None:
            base = scenario_honor(old_words) if old_owner == owner else 1
            unit["honor"] = max(1, base + int(honor_changes.get(unit_id, 0)))
        words = unit_words(unit)
        if old_owner == owner:
            words = keep_text_key(words, old_words, texts) + kept_words(old_words, UNIT_FIELDS)
        units.setdefault(owner, []).append(
            "  ".join([unit_id, f"{unit['localX']},{unit['localY']}", str(unit["artId"])] + words))
    scenario["units"] = dict(sorted(units.items(), key=lambda item: int(item[0])))
    return scenario


def dump(scenario):
    """One key a line; grids, buildings and units one entry a line."""
    parts = []
    for key, value in scenario.items():
        if key in ("terrain", "owners", "cover", "buildings"):
            body = ",\n".join("    " + json.dumps(row, ensure_ascii=False) for row in value)
            text = "[\n" + body + "\n  ]"
        elif key == "units":
            owners = [f'    "{owner}": [\n' + ",\n".join("      " + json.dumps(line, ensure_ascii=False)
                                                        for line in lines) + "\n    ]"
                      for owner, lines in value.items()]
            text = "{\n" + ",\n".join(owners) + "\n  }"
        else:
            text = json.dumps(value, ensure_ascii=False, indent=2).replace("\n", "\n  ")
        parts.append(f"  {json.dumps(key)}: {text}")
    return "{\n" + ",\n".join(parts) + "\n}\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("painted", type=pathlib.Path, help="the editor's mapScenario.json")
    parser.add_argument("scenario", type=pathlib.Path, help="the scenario it was painted on")
    parser.add_argument("--out", type=pathlib.Path, help="where to write; by default over the scenario")
    options = parser.parse_args()
    painted = json.loads(options.painted.read_text())
    scenario = json.loads(options.scenario.read_text())
    try:
        merged = merge(painted, scenario)
    except (KeyError, ValueError) as fault:
        sys.exit(f"{options.painted}: {fault}")
    (options.out or options.scenario).write_text(dump(merged))


if __name__ == "__main__":
    main()

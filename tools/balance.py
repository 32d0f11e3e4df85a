#!/usr/bin/env python3
"""Plays maps with the bot and with an idle player over several seeds, and prints one table of the balance.

    tools/balance.py MAP[:NATION] ... [--seeds 1-8] [--jobs 4]

A map without a nation is played for each nation that the catalogue offers on it. The bot must win at least three
quarters of the seeds (6 of 8), its median winning turn must be no earlier than 60 % of the six-star limit, and the
idle player must never win. Exits with 1 if a row fails.
"""

import argparse
import concurrent.futures
import json
import math
import statistics
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SIM = ROOT / "build" / "bin" / "tarkon-sim"
CONTENT = ROOT / "content"
SHARE_OF_LIMIT = 0.6
SHARE_OF_WINS = 0.75


def read_seeds(text):
    seeds = []
    for part in text.split(","):
        first, _, last = part.partition("-")
        if not first.isdigit() or (last and not last.isdigit()):
            raise argparse.ArgumentTypeError(f"not a seed or a range of seeds: {part}")
        seeds.extend(range(int(first), int(last or first) + 1))
    if not seeds:
        raise argparse.ArgumentTypeError("no seeds")
    return seeds


def offered_nations(map_name):
    """The nations that the catalogue's entries for the map choose, else those with turn limits."""
    catalogue = json.loads((CONTENT / "tables" / "scenarioData.json").read_text(encoding="utf-8"))
    nations = []
    for entries in catalogue.values():
        for entry in entries:
            if entry.get("campaign") == map_name:
                nations += [n for n in entry.get("choosenNation", []) if n not in nations]
    return nations or [int(n) for n in victory_condition(map_name)]


def victory_condition(map_name):
    scenario = json.loads((CONTENT / "scenario" / f"{map_name}.json").read_text(encoding="utf-8"))
    return scenario.get("victoryCondition", {})


def nation_names():
    texts = json.loads((CONTENT / "loca" / "map_tables.json").read_text(encoding="utf-8"))
    return {key.split(".")[1]: value.get("en", "") for key, value in texts.items() if key.startswith("nation_name.")}


def play(map_name, nation, seed, player):
    command = [str(SIM), "play", map_name, "--nation", str(nation), "--seed", str(seed), "--player", player, "--reload"]
    run = subprocess.run(command, capture_output=True, text=True, check=False)
    lines = run.stdout.strip().splitlines()
    if run.returncode != 0 or not lines:
        return {"error": (run.stderr.strip() or run.stdout.strip() or f"exit status {run.returncode}").splitlines()[-1]}
    try:
        return json.loads(lines[-1])
    except json.JSONDecodeError:
        return {"error": lines[-1]}


def row_of(map_name, nation, seeds, results):
    bot = [results[(map_name, nation, seed, "bot")] for seed in seeds]
    idle = [results[(map_name, nation, seed, "idle")] for seed in seeds]
    errors = [r["error"] for r in bot + idle if "error" in r]
    wins = [r for r in bot if r.get("outcome") == "won"]
    idle_wins = sum(r.get("outcome") == "won" for r in idle)
    limits = victory_condition(map_name).get(str(nation), [])
    floor = SHARE_OF_LIMIT * limits[-1] if limits else None
    median = statistics.median(r["turn"] for r in wins) if wins else None
    faults = []
    if errors:
        faults.append(f"error: {errors[0]}")
    if len(wins) < math.ceil(SHARE_OF_WINS * len(seeds)):
        faults.append("bot wins too seldom")
    if median is not None and floor is not None and median < floor:
        faults.append("bot wins too early")
    if floor is None:
        faults.append("no turn limits")
    if idle_wins:
        faults.append("idle wins")
    return {
        "map": map_name,
        "nation": f"{nation} {nation_names().get(str(nation), '')}".strip(),
        "bot": f"{len(wins)}/{len(seeds)}",
        "stars": " ".join(str(r["stars"]) for r in wins) or "-",
        "median": f"{median:g}" if median is not None else "-",
        "60 %": f"{floor:g}" if floor is not None else "-",
        "idle": str(idle_wins),
        "verdict": "; ".join(faults) or "ok",
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("maps", nargs="+", metavar="MAP[:NATION]")
    parser.add_argument("--seeds", type=read_seeds, default=list(range(1, 9)), help="such as 1-8 or 3,5,7 (1-8)")
    parser.add_argument("--jobs", type=int, default=4, help="battles played at once (4)")
    arguments = parser.parse_args()
    if not SIM.exists():
        sys.exit(f"balance.py: {SIM.relative_to(ROOT)} is missing; build tarkon-sim first")

    pairs = []
    for word in arguments.maps:
        map_name, _, nation = word.partition(":")
        if not (CONTENT / "scenario" / f"{map_name}.json").exists():
            sys.exit(f"balance.py: no scenario named {map_name}")
        if nation and not nation.isdigit():
            sys.exit(f"balance.py: a nation is its number: {word}")
        pairs += [(map_name, n) for n in ([int(nation)] if nation else offered_nations(map_name))]

    games = [(m, n, s, p) for m, n in pairs for s in arguments.seeds for p in ("bot", "idle")]
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, arguments.jobs)) as pool:
        results = dict(zip(games, pool.map(lambda game: play(*game), games)))

    rows = [row_of(m, n, arguments.seeds, results) for m, n in pairs]
    columns = list(rows[0])
    widths = {c: max(len(c), *(len(r[c]) for r in rows)) for c in columns}
    print("  ".join(c.ljust(widths[c]) for c in columns).rstrip())
    for row in rows:
        print("  ".join(row[c].ljust(widths[c]) for c in columns).rstrip())
    return 0 if all(row["verdict"] == "ok" for row in rows) else 1


if __name__ == "__main__":
    sys.exit(main())

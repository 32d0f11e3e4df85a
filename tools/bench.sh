#!/usr/bin/env bash
# Builds and runs every benchmark, and prints one table of figure, limit and result. Needs no display: the start of the
# game is measured in a real window under Xvfb. Other work on the machine slows the figures; run it on a quiet one.
#
# The benchmarks' own output stays in build/bench/.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source tools/prepare.sh

install_missing_packages
cmake --preset release --log-level=WARNING >/dev/null
cmake --build --preset release --target map_view_bench opponent_bench paths_bench server_bench flood_bench start_bench

out=build/bench
rm -rf "$out"
mkdir -p "$out"
export SDL_AUDIODRIVER=dummy

for bench in map_view opponent paths server flood; do
    echo "Running ${bench}_bench ..." >&2
    "build/bin/${bench}_bench" --benchmark_out="$out/$bench.json" --benchmark_out_format=json >"$out/$bench.log" 2>&1 ||
        { cat "$out/$bench.log" >&2; exit 1; }
done

# A new documents folder: the first start signs up, the virtual one measures the intro's own timers, and the second
# real start is the one that counts.
echo "Running start_bench ..." >&2
documents="$out/documents"
mkdir -p "$documents"
in_window() { xvfb-run -a -s "-screen 0 1920x1080x24" "$@"; }
in_window build/bin/start_bench "$documents" >"$out/first_start.json"
build/bin/start_bench "$documents" --virtual >"$out/fixed_waits.json"
in_window build/bin/start_bench "$documents" >"$out/start.json"

python3 - "$out" <<'EOF'
import json, os, sys

out = sys.argv[1]

def benchmarks(name):
    with open(os.path.join(out, name + ".json")) as file:
        return [each for each in json.load(file)["benchmarks"] if each.get("run_type", "iteration") == "iteration"]

def one(name):
    with open(os.path.join(out, name + ".json")) as file:
        return json.loads(file.read())

def label(each):
    return ", ".join(part for part in each["name"].split("/") if not part.startswith(("iterations", "real_time")))

def in_micros(each):
    factor = {"ns": 1e-3, "us": 1, "ms": 1e3, "s": 1e6}[each["time_unit"]]
    return each["real_time"] * factor

rows = []  # figure, limit, result, unit, at most (True) or at least (False)

def row(figure, limit, result, unit, at_most=True):
    rows.append((figure, limit, result, unit, at_most))

views = benchmarks("map_view")
row("battle screen built, 300 units", 500, max(each["build_ms"] for each in views), "ms")
for each in views:
    row("battle frame, worst, %s (p95 %.3g, p99 %.3g; main thread %.3g, %.3g, %.3g)" % (
        label(each), each["p95_ms"], each["p99_ms"], each["p95_thread_ms"], each["p99_thread_ms"],
        each["worst_thread_ms"]), 16.7, each["worst_ms"], "ms")
row("battle process peak, all cases in one process", 160, max(each["peak_MiB"] for each in views), "MiB")

opponent = benchmarks("opponent")
row("computer: per unit-turn, worst of 4 seeds", 0.5, max(each["millisPerUnitTurn"] for each in opponent), "ms")
row("computer: slowest step", 16, max(each["slowestStepMillis"] for each in opponent), "ms")

for each in benchmarks("paths"):
    limit = 500 if each["name"].startswith("pathFromCornerToCorner") else 50
    row(label(each) + ", 50 x 69", limit, in_micros(each), "µs")

for each in benchmarks("server"):
    if each["name"].startswith("durableWrites"):
        row("server: durable writes at 200 connections", 2000, each["items_per_second"], "/s", at_most=False)
    else:
        row("server: " + label(each), None, in_micros(each) / 1e3, "ms")

for each in benchmarks("flood"):
    row("server: sign-up and login, worst of 10, while 10,000 silent and 5,000 trickling connections press on "
        "(%.0f and %.0f open when measured)" % (each.get("silent_open", 0), each.get("trickling_open", 0)), 1000,
        each.get("signUp_and_logIn_worst_ms", float("inf")), "ms")

start = one("start")
virtual = one("fixed_waits")
waits = virtual["fixed_waits_ms"]
detour = "" if virtual["screens"] == ["viewIntro", "viewWelcome"] else " by " + ", ".join(virtual["screens"])
row("first frame after the start", 300, start["first_frame_ms"], "ms")
row("second start to the menu, beyond %.0f ms of the intro's waits%s" % (waits, detour), 500, start["menu_ms"] - waits, "ms")
row("menu, resident memory", 64, start["menu_MiB"], "MiB")
row("still menu, share of a core", 1, start["still_percent"], "%")

width = max(len(each[0]) for each in rows)
print(f"{'figure':<{width}}  {'limit':>12}  {'result':>12}  ")
for figure, limit, result, unit, at_most in rows:
    if limit is None:
        verdict, bound = "", "-"
    else:
        verdict = "ok" if (result <= limit if at_most else result >= limit) else "SHORT"
        bound = ("≤ " if at_most else "≥ ") + f"{limit:g} {unit}"
    shown = f"{result:,.0f}" if result >= 1000 else f"{result:.3g}"
    print(f"{figure:<{width}}  {bound:>12}  {shown:>9} {unit:<3} {verdict}")
print(f"(renderer of the window: {'accelerated' if start['accelerated'] else 'software'}; "
      f"load average {os.getloadavg()[0]:.1f} on {os.cpu_count()} processors)")
EOF

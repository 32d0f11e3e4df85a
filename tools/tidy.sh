#!/usr/bin/env bash
# Runs clang-tidy with the repository's .clang-tidy over the files of the build's compile_commands.json.
# Arguments are patterns of the paths to check (default: all): tools/tidy.sh src/base/ tests/
# TIDY_JOBS sets the number of parallel runs (default 4). Prints only what clang-tidy finds, then a line with the
# number of files and the time taken; exits with 1 if it found anything.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

[[ -f build/compile_commands.json ]] || cmake --preset release --log-level=WARNING
[[ $# -gt 0 ]] || set -- src/ tests/ tools/ bench/
# What clang-tidy says of each file besides its findings.
noise='^('$'\e''\[[0-9;]*m)*(clang-tidy(-[0-9]+)? |[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$|Suppressed [0-9]+ warnings|Use -header-filter|Use -system-headers)'
start=$SECONDS
# The build's warning flags are GCC's; clang-tidy does not know a few of them.
set +e
run-clang-tidy -quiet -p build -j "${TIDY_JOBS:-4}" -extra-arg=-Wno-unknown-warning-option "${@/#/$PWD/}" 2>&1 |
    grep -Ev "$noise"
status=${PIPESTATUS[0]}
set -e
files=$(python3 -c 'import json, re, sys
patterns = [re.compile(p) for p in sys.argv[1:]]
print(sum(any(p.search(e["file"]) for p in patterns) for e in json.load(open("build/compile_commands.json"))))' \
    "${@/#/$PWD/}")
echo "clang-tidy: $files files in $((SECONDS - start)) s, $([[ $status == 0 ]] && echo clean || echo 'findings above')"
exit "$status"

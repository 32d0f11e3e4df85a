#!/usr/bin/env bash
# Runs clang-tidy with the repository's .clang-tidy over the files of the build's compile_commands.json.
# Arguments are patterns of the paths to check (default: all): tools/tidy.sh src/base/ tests/
# TIDY_JOBS sets the number of parallel runs (default 4). A full run takes about half an hour.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

[[ -f build/compile_commands.json ]] || cmake --preset release --log-level=WARNING
[[ $# -gt 0 ]] || set -- src/ tests/ tools/ bench/
# The build's warning flags are GCC's; clang-tidy does not know a few of them.
run-clang-tidy -quiet -p build -j "${TIDY_JOBS:-4}" -extra-arg=-Wno-unknown-warning-option "${@/#/$PWD/}"

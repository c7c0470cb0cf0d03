#!/usr/bin/env bash
# Benchmark (not a test) of the history for stepping back: the memory of
# 100,000 cycle points of the shipped examples and of the endless loop, and
# the speed of the untimed core loop with the history on and off. Build with
# optimisation first (scripts/build.sh builds RelWithDebInfo into build/).
#
#   bench/run-history-bench.sh [BUILD_DIR [CYCLES]]     defaults: build, 20000000
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
cycles=${2:-20000000}
for tool in core_loop history_memory; do
    if [[ ! -x "$build/$tool" ]]; then
        echo "run-history-bench.sh: $build/$tool not found; build first (scripts/build.sh)" >&2
        exit 1
    fi
done
examples=$here/../examples
"$build/history_memory" "$examples/isa.mpd" "$examples/sum.ras" "$examples/countdown.ras" "$examples/multiply.ras"
"$build/history_memory" "$here/loop.mpd"
"$build/core_loop" "$cycles" "$here/loop.mpd"

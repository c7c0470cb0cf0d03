#!/usr/bin/env bash
# Benchmark (not a test): micro-cycles per second of the bare core loop and of
# zelkotra-run, both on the endless loop microprogram bench/loop.mpd, ended by
# the cycle bound. Build with optimisation first (scripts/build.sh builds
# RelWithDebInfo into build/).
#
#   bench/run-bench.sh [BUILD_DIR [CYCLES]]     defaults: build, 50000000
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
cycles=${2:-50000000}
for tool in core_loop zelkotra-run; do
    if [[ ! -x "$build/$tool" ]]; then
        echo "run-bench.sh: $build/$tool not found; build first (scripts/build.sh)" >&2
        exit 1
    fi
done

"$build/core_loop" "$cycles" "$here/loop.mpd"

start=$(date +%s%N)
rc=0
"$build/zelkotra-run" --max-cycles "$cycles" --json "$here/loop.mpd" >/dev/null 2>&1 || rc=$?
end=$(date +%s%N)
if [[ $rc -ne 3 ]]; then
    echo "run-bench.sh: zelkotra-run ended with exit code $rc, expected 3 (cycle bound)" >&2
    exit 1
fi
awk -v n="$cycles" -v ns="$((end - start))" 'BEGIN {
    s = ns / 1e9
    printf "zelkotra-run: %d cycles in %.3f s: %.1f million cycles per second\n", n, s, n / s / 1e6
}'

#!/usr/bin/env bash
# Benchmark (not a test): micro-cycles per second of a bare reference loop of
# the same micro-steps (bench/bare_loop.cpp), of the core's run loop and of
# zelkotra-run, all on the endless loop microprogram bench/loop.mpd, ended by
# the cycle bound; last the ratio of zelkotra-run to the bare loop. Build with
# optimisation first (scripts/build.sh builds RelWithDebInfo into build/).
#
#   bench/run-bench.sh [BUILD_DIR [CYCLES]]     defaults: build, 50000000
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
cycles=${2:-50000000}
for tool in bare_loop core_loop zelkotra-run; do
    if [[ ! -x "$build/$tool" ]]; then
        echo "run-bench.sh: $build/$tool not found; build first (scripts/build.sh)" >&2
        exit 1
    fi
done

bare=$("$build/bare_loop" "$cycles")
echo "$bare"
"$build/core_loop" "$cycles" "$here/loop.mpd"

start=$(date +%s%N)
rc=0
json=$("$build/zelkotra-run" --max-cycles "$cycles" --json "$here/loop.mpd" 2>/dev/null) || rc=$?
end=$(date +%s%N)
if [[ $rc -ne 3 ]]; then
    echo "run-bench.sh: zelkotra-run ended with exit code $rc, expected 3 (cycle bound)" >&2
    exit 1
fi
# The reference does the same work: it ends with the runner's registers.
for reg in AX BX AR DR; do
    want=$(sed -n "s/.*\"$reg\":\"\([0-9A-F]*\)\".*/\1/p" <<<"$json")
    if [[ -z $want ]] || ! grep -q "$reg=$want" <<<"$bare"; then
        echo "run-bench.sh: the bare loop ends with other registers than zelkotra-run ($reg=$want)" >&2
        exit 1
    fi
done
bare_rate=$(sed -n 's/^bare loop: .*: \([0-9.]*\) million cycles per second$/\1/p' <<<"$bare")
awk -v n="$cycles" -v ns="$((end - start))" -v bare="$bare_rate" 'BEGIN {
    s = ns / 1e9
    rate = n / s / 1e6
    printf "zelkotra-run: %d cycles in %.3f s: %.1f million cycles per second\n", n, s, rate
    printf "zelkotra-run against the bare loop: %.2f (target: at least 0.5)\n", rate / bare
}'

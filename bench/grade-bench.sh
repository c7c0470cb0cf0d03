#!/usr/bin/env bash
# Benchmark (not a test): the time zelkotra-run --grade takes for the example
# suite (examples/grading/suite.txt, 10 tests) on FILES submissions, made in a
# temporary folder from the two readable sample submissions: two of three
# correct, one of three with the wrong follow-up address (two of its tests loop
# until the cycle bound of 5000). Prints the best of several runs, on all cores
# and on one. Build with optimisation first (scripts/build.sh builds
# RelWithDebInfo into build/).
#
#   bench/grade-bench.sh [BUILD_DIR [RUNS [FILES]]]     defaults: build, 5, 30
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
runs=${2:-5}
files=${3:-30}
tool="$build/zelkotra-run"
if [[ ! -x "$tool" ]]; then
    echo "grade-bench.sh: $tool not found; build first (scripts/build.sh)" >&2
    exit 1
fi
samples="$here/../examples/grading/submissions"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for i in $(seq -w 1 "$files"); do
    if (( 10#$i % 3 == 0 )); then
        cp "$samples/ben.mpd" "$work/student$i.mpd"
    else
        cp "$samples/anna.mpd" "$work/student$i.mpd"
    fi
done

# Best wall-clock time of $runs runs, in nanoseconds; the exit code must be 4
# (some tests fail), and the table must have a row for each submission.
best() {
    local best_ns=0 start end rc
    for _ in $(seq "$runs"); do
        start=$(date +%s%N)
        rc=0
        "$tool" --grade "$here/../examples/grading/suite.txt" "$@" "$work"/*.mpd >"$work/out.txt" || rc=$?
        end=$(date +%s%N)
        if [[ $rc -ne 4 ]] || [[ $(grep -c '^/.*student' "$work/out.txt") -ne $files ]]; then
            echo "grade-bench.sh: zelkotra-run ended with exit code $rc, expected 4 and $files rows" >&2
            exit 1
        fi
        if (( best_ns == 0 || end - start < best_ns )); then best_ns=$((end - start)); fi
    done
    echo "$best_ns"
}

cores=$(nproc)
all=$(best)
one=$(best --jobs 1)
awk -v all="$all" -v one="$one" -v cores="$cores" -v runs="$runs" -v files="$files" 'BEGIN {
    printf "zelkotra-run --grade, %d submissions x 10 tests (best of %d runs):\n", files, runs
    printf "  %.3f s on all %d cores, %.3f s with --jobs 1\n", all / 1e9, cores, one / 1e9
}'

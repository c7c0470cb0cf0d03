#!/usr/bin/env bash
# Benchmarks of the window (figures, not tests), on the offscreen platform:
# the speed of an untimed run at -3 against zelkotra-run, the speed of an
# untimed run at 0 with everything shown and both grids following it, the
# start-up time to the first painted window and the resident memory after
# start-up.
#
#   bench/run-window-bench.sh [BUILD_DIR [CYCLES]]   defaults: build, 20000000
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
cycles=${2:-20000000}
for tool in window_speed grid_run startup_time zelkotra-run; do
    if [[ ! -x "$build/$tool" ]]; then
        echo "run-window-bench.sh: $build/$tool not found; build first (scripts/build.sh)" >&2
        exit 1
    fi
done
export QT_QPA_PLATFORM=offscreen
"$build/window_speed" "$build/zelkotra-run" "$here/loop.mpd" "$cycles"
"$build/grid_run" "$here/loop.mpd" 5
# The start-up figure of several starts: the first one also warms the caches.
for i in 1 2 3; do "$build/startup_time"; done
# The same in English: the translation is loaded and every text translated.
for i in 1 2 3; do "$build/startup_time" --lang en; done

#!/usr/bin/env bash
# Installs what is missing, builds, and starts the simulator. Without a
# display it says so and runs the shipped example through zelkotra-run, so
# that the machine can be seen working on a server too.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): running the example examples/isa.mpd with examples/multiply.ras through build/zelkotra-run instead of the window."
  exec ./build/zelkotra-run examples/isa.mpd examples/multiply.ras
fi
exec ./build/zelkotra "$@"

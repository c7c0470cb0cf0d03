#!/usr/bin/env bash
# Renders the main window to a PNG with the example microprogram and a RAM
# program loaded and one ALU clock's transfers shown (AX + 1 through gates 1,
# 7 and 0), on the offscreen platform.
#
#   scripts/screenshot.sh [OUT.png [--lang en]]     default: docs/screenshot.png
#
#   scripts/screenshot.sh docs/screenshot-en.png --lang en    the English window
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshot.png}
shift || true
./scripts/install-deps.sh
./scripts/build.sh
mkdir -p "$(dirname "$out")"
QT_QPA_PLATFORM=offscreen build/zelkotra-screenshot "$@" "$out" examples/isa.mpd examples/sum.ras
echo "screenshot: $out"

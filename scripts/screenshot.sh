#!/usr/bin/env bash
# Renders the main window to a PNG with the example microprogram and a RAM
# program loaded and one ALU clock's transfers shown (AX + 1 through gates 1,
# 7 and 0), on the offscreen platform.
#
#   scripts/screenshot.sh [OUT.png]     default: docs/screenshot.png
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshot.png}
./scripts/install-deps.sh
./scripts/build.sh
mkdir -p "$(dirname "$out")"
QT_QPA_PLATFORM=offscreen build/zelkotra-screenshot "$out" examples/isa.mpd examples/sum.ras
echo "screenshot: $out"

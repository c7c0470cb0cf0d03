#!/usr/bin/env bash
# Configures and builds everything into build/ (Release with debug info),
# with Debian's hardening flags, as the package ships it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/buildflags.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build build -j"$(nproc)"

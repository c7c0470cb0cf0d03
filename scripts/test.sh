#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test under CTest; then the
# windowless tests once more under the address and undefined-behaviour
# sanitizers, so a memory fault fails the run even where no test looks at it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZELKOTRA_GUI=OFF \
  -DZELKOTRA_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j"$(nproc)"
ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)"

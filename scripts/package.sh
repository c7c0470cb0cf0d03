#!/usr/bin/env bash
# Builds the Debian package zelkotra_VERSION_amd64.deb and prints its path.
# The build folder is build-package/ (Release, no tests), or the one named in
# ZELKOTRA_BUILD_DIR (the test command packages its own build/).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
dir=${ZELKOTRA_BUILD_DIR:-build-package}
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELKOTRA_TESTS=OFF >/dev/null
fi
cmake --build "$dir" -j"$(nproc)" >/dev/null
rm -f "$dir"/package/zelkotra_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
ls "$PWD/$dir"/package/zelkotra_*_amd64.deb

#!/usr/bin/env bash
# Builds the Debian packages zelkotra-run_VERSION_ARCH.deb (the runner and
# the examples) and zelkotra_VERSION_ARCH.deb (the window), the architecture
# dpkg's, and prints their paths, the runner's first.
# The build folder is build-package/ (Release, no tests, Debian's hardening
# flags), or the one named in ZELKOTRA_BUILD_DIR (the test command packages
# its own build/).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
dir=${ZELKOTRA_BUILD_DIR:-build-package}
if [ ! -f "$dir/CMakeCache.txt" ]; then
  source scripts/buildflags.sh
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
fi
cmake --build "$dir" -j"$(nproc)" >/dev/null
rm -f "$dir"/package/*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
ls "$PWD/$dir"/package/zelkotra-run_*.deb
ls "$PWD/$dir"/package/zelkotra_*.deb

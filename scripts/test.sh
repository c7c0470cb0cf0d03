#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test under CTest; then the
# windowless tests once more under the address and undefined-behaviour
# sanitizers, so a memory fault fails the run even where no test looks at it,
# and last the window under the same sanitizers, driven at random.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
# Warnings fail the build here, so that none creeps in unseen.
./scripts/build.sh -DZELKOTRA_WERROR=ON
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)"

# The default generator (Unix Makefiles), as a plain "cmake -S . -B b &&
# cmake --build b" uses it: unlike Ninja it makes no folder for a rule's
# output, so the translations' rules, which write into a folder of the build
# tree, are built with it too.
cmake -S . -B build-make -G "Unix Makefiles" -DBUILD_TESTING=OFF >/dev/null
cmake --build build-make -j"$(nproc)" --target zelkotra_translations

# The web page: the core as WebAssembly in Debian's chromium (headless),
# compared with the window's layout table and zelkotra-run of this build.
./scripts/web-test.sh

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZELKOTRA_GUI=OFF \
  -DZELKOTRA_SANITIZE=ON -DZELKOTRA_WERROR=ON >/dev/null
cmake --build build-sanitize -j"$(nproc)"
ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)"

# The window under the sanitizers, driven by the monkey's random clicks and
# keys (also during runs, menus and message boxes) on both example sets. Leak
# reports are off: the libraries under Qt keep caches until the process ends.
cmake -S . -B build-sanitize-gui -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=OFF \
  -DZELKOTRA_SANITIZE=ON -DZELKOTRA_WERROR=ON >/dev/null
cmake --build build-sanitize-gui -j"$(nproc)" --target zelkotra-monkey
export ASAN_OPTIONS=detect_leaks=0
# A runtime folder for the window where none is set (a CI job as root):
# otherwise Qt says so at every start.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR=$PWD/build-sanitize-gui/runtime
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
fi
build-sanitize-gui/zelkotra-monkey 61 15000 bench/loop.mpd
build-sanitize-gui/zelkotra-monkey 22 10000 examples/isa.mpd examples/sum.ras

# The same window under real input: the pointer and the keys go through an X
# server of its own (xdotool on Xvfb), focus routing and modality included;
# about a minute for each of two seeds.
scripts/x-monkey.sh build-sanitize-gui/zelkotra-monkey 3 2500 bench/loop.mpd
scripts/x-monkey.sh build-sanitize-gui/zelkotra-monkey 4 2500 examples/isa.mpd examples/sum.ras

# The Debian package of the normal build: its contents and dependencies, and
# the installed programs.
ZELKOTRA_BUILD_DIR=build ./scripts/check-package.sh

#!/usr/bin/env bash
# Installs what the build and the tests need, and only what is missing.
# Idempotent: when everything is there it returns at once.
set -euo pipefail

# The build: compiler, Qt with its translation tools (qt6-tools-dev has
# Qt's CMake functions for them), the man page maker, dpkg's build flags.
packages=(
  cmake g++ make ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-l10n-tools qt6-tools-dev qt6-translations-l10n libgl-dev
  help2man dpkg-dev
)
# The tests: GoogleTest, an X server for the window, a font, and what the
# package check uses (lintian, the metainfo validator, the desktop's MIME
# lookups).
packages+=(
  libgtest-dev libgmock-dev
  xvfb xauth xdotool
  fonts-liberation
  lintian appstream libglib2.0-bin xdg-utils libfile-mimeinfo-perl
)
# The fuzz targets (fuzz/README.md) need clang and its sanitizer runtimes;
# the build and the tests do not, so they come only on request.
if [ "${ZELKOTRA_FUZZ:-0}" = 1 ]; then
  packages+=(clang libclang-rt-14-dev)
fi
# The web page (scripts/web.sh, web/README.md): Debian's emscripten compiles
# the core to WebAssembly, Debian's chromium runs the page's tests headless.
# Only on request too: the desktop build and its tests need neither.
if [ "${ZELKOTRA_WEB:-0}" = 1 ]; then
  packages+=(emscripten chromium fonts-liberation)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get -o DPkg::Lock::Timeout=300 install -y -qq --no-install-recommends "${missing[@]}"

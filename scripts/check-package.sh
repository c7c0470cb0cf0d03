#!/usr/bin/env bash
# Builds the Debian package, checks what it holds and declares, installs it
# with apt-get as a school's computer would, runs the installed programs and
# removes the package again.
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$(./scripts/package.sh | tail -n 1)
echo "Package: $deb"

fail() { echo "check-package: $*" >&2; exit 1; }

contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/zelkotra ./usr/bin/zelkotra-run \
    ./usr/share/zelkotra/ZelkHelp.txt ./usr/share/zelkotra/ZelkHelp_en.txt \
    ./usr/share/zelkotra/examples/isa.mpd ./usr/share/zelkotra/examples/sum.asm \
    ./usr/share/applications/zelkotra.desktop \
    ./usr/share/icons/hicolor/scalable/apps/zelkotra.svg \
    ./usr/share/mime/packages/zelkotra.xml; do
  grep -q " $path\$" <<<"$contents" || fail "the package lacks $path"
done
# Caches belong to the target system, never to the package.
if grep -q "mime/mime.cache\|mimeinfo.cache\|icon-theme.cache" <<<"$contents"; then
  fail "the package holds a desktop cache"
fi
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6printsupport6 libstdc++6; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get -o DPkg::Lock::Timeout=300 install -y -qq "$deb" >/dev/null
trap '$SUDO apt-get -o DPkg::Lock::Timeout=300 remove -y -qq zelkotra >/dev/null' EXIT
/usr/bin/zelkotra-run --help >/dev/null
QT_QPA_PLATFORM=offscreen /usr/bin/zelkotra --help >/dev/null
/usr/bin/zelkotra-run /usr/share/zelkotra/examples/isa.mpd /usr/share/zelkotra/examples/sum.ras >/dev/null
/usr/bin/zelkotra-run /usr/share/zelkotra/examples/isa.mpd /usr/share/zelkotra/examples/sum.asm >/dev/null
# The example suite finds its RAM files beside it where it is installed.
/usr/bin/zelkotra-run --grade /usr/share/zelkotra/examples/grading/suite.txt \
    /usr/share/zelkotra/examples/grading/submissions/anna.mpd >/dev/null
echo "The package installs and its programs run."

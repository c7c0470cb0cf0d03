#!/usr/bin/env bash
# Builds the Debian packages and checks them as a packager and a school's
# computer would: what each holds and declares, lintian, the metainfo, the
# manual pages and the hardening of the programs; then installs the runner
# alone, upgrades with apt-get from a build of the older one-package layout
# and from an older build of this layout, runs the installed programs and
# the desktop's file type lookups, and removes the packages again.
set -euo pipefail
cd "$(dirname "$0")/.."
debs=$(./scripts/package.sh)
run_deb=$(sed -n 1p <<<"$debs")
win_deb=$(sed -n 2p <<<"$debs")
echo "Packages: $run_deb $win_deb"

fail() { echo "check-package: $*" >&2; exit 1; }

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
apt_install() { $SUDO apt-get -o DPkg::Lock::Timeout=300 install -y -qq "$@" >/dev/null; }
# dpkg passes over a package that is not installed.
remove_both() { $SUDO dpkg --remove zelkotra zelkotra-run >/dev/null 2>&1; }

work=$(mktemp -d)
trap 'remove_both; rm -rf "$work"' EXIT

# ---- What each package holds and declares ----

version=$(dpkg-deb -f "$win_deb" Version)
arch=$(dpkg --print-architecture)
for deb in "$run_deb" "$win_deb"; do
  [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "$deb: not version $version"
  [ "$(dpkg-deb -f "$deb" Architecture)" = "$arch" ] || fail "$deb: not for $arch"
  dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort >"$work/$(dpkg-deb -f "$deb" Package).files"
done
holds() {  # PACKAGE PATH...
  local package=$1 path
  shift
  for path in "$@"; do
    grep -qxF ".$path" "$work/$package.files" || fail "$package lacks $path"
  done
}
desktop=$(grep -o '^\./usr/share/applications/.*\.desktop$' "$work/zelkotra.files") ||
  fail "zelkotra holds no menu entry"
app_id=$(basename "$desktop" .desktop)
holds zelkotra-run /usr/bin/zelkotra-run \
  /usr/share/zelkotra/examples/isa.mpd /usr/share/zelkotra/examples/sum.ras \
  /usr/share/zelkotra/examples/sum.asm /usr/share/zelkotra/examples/grading/suite.txt /usr/share/zelkotra/examples/grading/README.md \
  /usr/share/man/man1/zelkotra-run.1.gz \
  /usr/share/doc/zelkotra-run/copyright /usr/share/doc/zelkotra-run/changelog.Debian.gz \
  /usr/share/doc/zelkotra-run/README.md.gz
holds zelkotra /usr/bin/zelkotra \
  /usr/share/zelkotra/ZelkHelp.txt /usr/share/zelkotra/ZelkHelp_en.txt \
  /usr/share/icons/hicolor/scalable/apps/zelkotra.svg /usr/share/mime/packages/zelkotra.xml \
  "/usr/share/metainfo/$app_id.metainfo.xml" /usr/share/man/man1/zelkotra.1.gz \
  /usr/share/doc/zelkotra/copyright /usr/share/doc/zelkotra/changelog.Debian.gz \
  /usr/share/doc/zelkotra/README.md.gz
shared=$(comm -12 "$work/zelkotra.files" "$work/zelkotra-run.files")
[ -z "$shared" ] || fail "both packages hold $shared"
# Caches belong to the target system, never to the package.
if grep -q "mime/mime.cache\|mimeinfo.cache\|icon-theme.cache" "$work/zelkotra.files"; then
  fail "the package holds a desktop cache"
fi

depends=$(dpkg-deb -f "$win_deb" Depends)
for dep in "zelkotra-run (= $version)" libqt6widgets6 libqt6printsupport6 libqt6svg6 libstdc++6; do
  grep -qF "$dep" <<<"$depends" || fail "zelkotra's Depends lacks $dep: $depends"
done
run_depends=$(dpkg-deb -f "$run_deb" Depends)
grep -q libstdc++6 <<<"$run_depends" || fail "zelkotra-run's Depends lacks libstdc++6: $run_depends"
# A grading server gets no Qt with the runner: not through its dependencies,
# nor through theirs.
closure=$(tr ',' '\n' <<<"$run_depends" | sed -E 's/\(.*\)//; s/\|.*//; s/ //g' |
  xargs apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
    --no-replaces --no-enhances | grep -v '^ ' | sort -u)
if grep -i qt <<<"$closure"; then fail "zelkotra-run brings in Qt"; fi
for field in Breaks Replaces; do
  grep -qF "zelkotra (<< $version)" <<<"$(dpkg-deb -f "$run_deb" "$field")" ||
    fail "zelkotra-run's $field does not name the older zelkotra"
done

mkdir "$work/tree"
dpkg-deb -x "$run_deb" "$work/tree"
dpkg-deb -x "$win_deb" "$work/tree"
# Debian's hardening flags: relocations read-only and bound at start, stack
# protector, fortified library calls.
for program in zelkotra zelkotra-run; do
  elf="$work/tree/usr/bin/$program"
  hint="built without Debian's flags: configure its build folder anew (scripts/buildflags.sh)"
  segments=$(readelf -lW "$elf")
  dynamic=$(readelf -dW "$elf")
  symbols=$(readelf --dyn-syms -W "$elf")
  grep -q GNU_RELRO <<<"$segments" || fail "$program has no RELRO: $hint"
  grep -qE 'BIND_NOW|FLAGS_1.* NOW' <<<"$dynamic" || fail "$program does not bind now: $hint"
  grep -q __stack_chk_fail <<<"$symbols" || fail "$program has no stack protector: $hint"
  grep -qE ' __[a-z0-9_]+_chk(@|$)' <<<"$symbols" || fail "$program has no fortified calls: $hint"
done
metainfo="$work/tree/usr/share/metainfo/$app_id.metainfo.xml"
appstreamcli validate --no-net "$metainfo" >"$work/appstream.txt" || {
  cat "$work/appstream.txt"
  fail "appstreamcli refuses the metainfo"
}
grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $app_id.desktop"
grep -qF "<release version=\"${version%-*}\"" "$metainfo" || fail "the metainfo's release is not ${version%-*}"
for program in zelkotra zelkotra-run; do
  page="$work/tree/usr/share/man/man1/$program.1.gz"
  # Wide lines: no word checked below is broken.
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=200 man --warnings -E UTF-8 -l "$page" 2>&1 >"$work/$program.man")
  [ -z "$warnings" ] || fail "the manual page of $program has warnings: $warnings"
  for word in --help --version /usr/share/zelkotra/examples; do
    grep -qF -- "$word" "$work/$program.man" || fail "the manual page of $program lacks $word"
  done
done

# Errors fail the check; the warnings left are explained in README.md.
lintian --fail-on error --tag-display-limit 0 "$run_deb" "$win_deb" || fail "lintian found errors"

# ---- The runner alone, as a grading server has it ----

remove_both
apt_install "$run_deb"
dpkg-query -W -f='${Status}' zelkotra 2>/dev/null | grep -q "ok installed" &&
  fail "zelkotra-run installed the window too"
if ldd /usr/bin/zelkotra-run | grep -i qt; then fail "zelkotra-run links Qt"; fi
[ "$(/usr/bin/zelkotra-run --version)" = "zelkotra-run ${version%-*}" ] || fail "zelkotra-run --version"
grep -qF /usr/share/doc/zelkotra-run/README.md.gz <<<"$(/usr/bin/zelkotra-run --help)" ||
  fail "zelkotra-run --help does not name its installed README"
/usr/bin/zelkotra-run /usr/share/zelkotra/examples/isa.mpd /usr/share/zelkotra/examples/sum.ras >/dev/null
/usr/bin/zelkotra-run /usr/share/zelkotra/examples/isa.mpt /usr/share/zelkotra/examples/sum.ras >/dev/null
/usr/bin/zelkotra-run /usr/share/zelkotra/examples/isa.mpd /usr/share/zelkotra/examples/sum.asm >/dev/null
# The example suite finds its RAM files beside it where it is installed.
/usr/bin/zelkotra-run --grade /usr/share/zelkotra/examples/grading/suite.txt \
  /usr/share/zelkotra/examples/grading/submissions/anna.mpd >/dev/null
[ "$(man -w zelkotra-run)" = /usr/share/man/man1/zelkotra-run.1.gz ] || fail "man zelkotra-run"

# ---- Upgrades with apt-get ----

# repack OUT SED DEB...: DEB's files and control (the first DEB's, Package
# and Depends of the others joined in) under the sed script SED, as a
# package OUT; a stand-in for an older build.
repack() {
  local out=$1 script=$2 root="$work/repack" deb
  shift 2
  rm -rf "$root"
  dpkg-deb -R "$1" "$root"
  for deb in "${@:2}"; do
    dpkg-deb -x "$deb" "$root"
    dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./md5sums >>"$root/DEBIAN/md5sums"
  done
  sed -i -E "$script" "$root/DEBIAN/control"
  # A file that this build no longer has: the upgrade removes it.
  echo "older build" >"$root/usr/share/zelkotra/from-an-older-build-$(basename "$out" .deb)"
  dpkg-deb --root-owner-group -b "$root" "$out" >/dev/null
}
# installed_as VERSION: both packages at VERSION, their files as packaged,
# the runner's files its own and the older build's extra file gone.
installed_as() {
  local package
  for package in zelkotra zelkotra-run; do
    [ "$(dpkg-query -W -f='${Version}' "$package")" = "$1" ] || fail "$package is not at $1 after the upgrade"
  done
  $SUDO dpkg --verify zelkotra zelkotra-run || fail "installed files differ from the packages'"
  [ "$(dpkg-query -S /usr/bin/zelkotra-run)" = "zelkotra-run: /usr/bin/zelkotra-run" ] ||
    fail "/usr/bin/zelkotra-run does not belong to zelkotra-run"
  if compgen -G "/usr/share/zelkotra/from-an-older-build-*"; then fail "the upgrade left files of the older build"; fi
}

# Builds before the split: one package zelkotra, version 0.1, that held the
# runner and the examples as well.
repack "$work/one-package.deb" "s/^Version: .*/Version: 0.1/; s/zelkotra-run \\([^)]*\\)(, )?//; s/, \$//" \
  "$win_deb" "$run_deb"
remove_both
apt_install "$work/one-package.deb"
[ "$(dpkg-query -S /usr/bin/zelkotra-run)" = "zelkotra: /usr/bin/zelkotra-run" ] ||
  fail "the one-package build is not installed"
apt_install "$run_deb" "$win_deb"
installed_as "$version"

# The build before this one.
base=${version%-*}
count=${base##*.}
if [ "$count" -gt 0 ]; then older="${base%.*}.$((count - 1))-1"; else older="$base~older-1"; fi
dpkg --compare-versions "$older" lt "$version" || fail "$older is not older than $version"
older_script="s/^Version: .*/Version: $older/; s/\\(([=<]+) $version\\)/(\\1 $older)/g"
repack "$work/older-run.deb" "$older_script" "$run_deb"
repack "$work/older-win.deb" "$older_script" "$win_deb"
remove_both
apt_install "$work/older-run.deb" "$work/older-win.deb"
[ "$(dpkg-query -W -f='${Version}' zelkotra)" = "$older" ] || fail "the older build is not installed"
apt_install "$run_deb" "$win_deb"
installed_as "$version"

# ---- The window's package, installed ----

# No display: --help and --version end before the toolkit starts.
no_display() { env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$@"; }
[ "$(no_display /usr/bin/zelkotra --version)" = "zelkotra ${version%-*}" ] || fail "zelkotra --version"
grep -qF /usr/share/zelkotra/examples <<<"$(no_display /usr/bin/zelkotra --help)" ||
  fail "zelkotra --help does not name the installed examples"
[ "$(man -w zelkotra)" = /usr/share/man/man1/zelkotra.1.gz ] || fail "man zelkotra"
appstreamcli validate --no-net "/usr/share/metainfo/$app_id.metainfo.xml" >/dev/null ||
  fail "appstreamcli refuses the installed metainfo"
# The desktop's lookups (GLib's and the one xdg-mime makes without a
# desktop) take a listing the program saved for Zelkotra's, also where a
# system type shares the extension, and the menu entry opens it.
examples=/usr/share/zelkotra/examples
for file in isa.mpd sum.ras; do
  want=application/x-zelkotra-${file##*.}
  got=$(gio info -a standard::content-type "$examples/$file" | sed -n 's/.*standard::content-type: //p')
  [ "$got" = "$want" ] || fail "GLib takes $file for $got"
  got=$(env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION xdg-mime query filetype "$examples/$file")
  [ "$got" = "$want" ] || fail "xdg-mime takes $file for $got"
  got=$(env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION xdg-mime query default "$want")
  [ "$got" = "$app_id.desktop" ] || fail "$want opens with '$got'"
done
# No mark tells a .ram image from a playlist: the system's type wins, and
# Zelkotra opens it where no player claims that type (as here).
got=$(env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION xdg-mime query default application/ram)
[ "$got" = "$app_id.desktop" ] || fail "application/ram opens with '$got'"

remove_both
for path in /usr/bin/zelkotra /usr/bin/zelkotra-run /usr/share/zelkotra; do
  [ ! -e "$path" ] || fail "removing the packages left $path"
done
echo "Both packages install, upgrade an older build, run and remove cleanly."

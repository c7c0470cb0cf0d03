#!/usr/bin/env bash
# Builds the web page: the core compiled to WebAssembly with Debian's
# emscripten, and the static site in build-web/site/ (index.html, the module,
# the help texts, the examples). Installs what is missing first.
#
#   scripts/web.sh            build the site
#   scripts/web.sh --serve    build it, then serve it on 127.0.0.1 (PORT, default 8127)
set -euo pipefail
cd "$(dirname "$0")/.."
ZELKOTRA_WEB=1 ./scripts/install-deps.sh
# emscripten's tools find their node modules (acorn) in Debian's folder also
# when the node on the path is not Debian's.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

build=build-web/wasm
site=build-web/site
emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELKOTRA_WEB=ON \
  -DZELKOTRA_GUI=OFF -DZELKOTRA_TESTS=OFF -DZELKOTRA_WERROR=ON >/dev/null
cmake --build "$build" --target zelkotra-web -j2

rm -rf "$site"
mkdir -p "$site/examples" "$site/help" "$site/glyphs"
cp web/page/* "$site/"
cp resources/tor_*.xpm "$site/glyphs/"
cp "$build/web/zelkotra.js" "$build/web/zelkotra.wasm" "$site/"
cp examples/*.mpd examples/*.ras "$site/examples/"
cp resources/ZelkHelp.txt resources/ZelkHelp_en.txt "$site/help/"
node web/tools/ts-to-json.mjs resources/translations/zelkotra_en.ts > "$site/zelkotra_en.json"
echo "$site"

if [ "${1:-}" = --serve ]; then
  port=${PORT:-8127}
  echo "Serving http://127.0.0.1:$port/ (Ctrl+C ends)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
fi

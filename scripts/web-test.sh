#!/usr/bin/env bash
# The web page's tests: builds the site (scripts/web.sh), installs the test
# driver from the lockfile (puppeteer-core; no browser download: the tests
# run Debian's chromium headless), and runs web/tests with node's test runner.
# With the desktop build in build/ (scripts/build.sh), the tests also compare
# the page with zelkotra-run's results and the window's layout table.
#
#   scripts/web-test.sh [--bench]     --bench: print the page's figures instead
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/web.sh
if [ ! -d web/tests/node_modules ] || [ web/tests/package-lock.json -nt web/tests/node_modules ]; then
  (cd web/tests && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi
export ZELKOTRA_RUN=${ZELKOTRA_RUN:-$PWD/build/zelkotra-run}
if [ -x build/zelkotra-layout ]; then
  QT_QPA_PLATFORM=offscreen build/zelkotra-layout > build-web/desktop-layout.json
  export ZELKOTRA_LAYOUT_TABLE=$PWD/build-web/desktop-layout.json
fi
if [ "${1:-}" = --bench ]; then
  exec node web/tests/bench.mjs
fi
exec node --test --test-concurrency=1 web/tests/*.test.mjs

#!/usr/bin/env bash
# The browser check: brings the web build up to date (./play --web
# --build-only; with --no-build the caller has done it), installs the test's
# node modules if missing, then loads the page in headless Chromium at
# 1280x720 and on an 844x390 phone and fails on a blank canvas or any console
# error (check.mjs), lays out the match in each state and fails on elements
# that overlap or a text cut off (layout.mjs), and checks the build as an
# installable, offline, small and safe app (app_check.mjs), and the stored
# settings: repair, two tabs, storage that fails (store.mjs), and the options
# the browser sets: reduced motion from the system, vibrations (options.mjs),
# and replays across builds: a match recorded in the page is saved to
# build/browser-replays/ with the page's digest (./test plays it natively),
# and one the native simulator records plays in the page to the simulator's
# digest (replays.mjs).
# Screenshots: build/screenshots/.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

build=1
for arg in "$@"; do
  case "$arg" in
    --no-build) build=0 ;;
    *) echo "unknown option: $arg" >&2; exit 2 ;;
  esac
done

# Bring the web build up to date (quick when nothing changed).
if ((build)); then
  "$root/play" --web --build-only
fi
if [[ ! -d $here/node_modules/playwright-core ]]; then
  (cd "$here" && { npm ci --no-audit --no-fund 2>/dev/null || npm install --no-audit --no-fund; })
fi
status=0
node "$here/check.mjs" "$root/build/web/bin" || status=1
node "$here/layout.mjs" "$root/build/web/bin" || status=1
node "$here/app_check.mjs" "$root/build/web/bin" || status=1
node "$here/store.mjs" "$root/build/web/bin" || status=1
node "$here/options.mjs" "$root/build/web/bin" || status=1
node "$here/replays.mjs" "$root/build/web/bin" "$root/build/native/bin/gridiron-sim" || status=1
exit $status

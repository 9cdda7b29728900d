#!/usr/bin/env bash
# Installs whatever the build, the tests and the browser build need and is
# missing. As root it installs (apt-get, npm); as another user it prints the
# one install line needed and fails.
#   tools/setup-deps.sh [--update] [--no-browser-tests]
#     --update: apt-get update before installing
#     --no-browser-tests: skip the browser tests' node modules (./play needs none)
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(cmake ninja-build g++ libglfw3-dev libgles-dev libegl-dev libopenal-dev libglm-dev
          libstb-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
          fonts-dejavu-core xvfb xauth chromium emscripten nodejs npm python3-fonttools)

update=0
browser_tests=1
for arg in "$@"; do
  case "$arg" in
    --update) update=1 ;;
    --no-browser-tests) browser_tests=0 ;;
    *) echo "usage: tools/setup-deps.sh [--update] [--no-browser-tests]" >&2; exit 2 ;;
  esac
done

# Node and npm may come from elsewhere (nodesource bundles npm into nodejs).
declare -A COMMAND_OF=([nodejs]=node [npm]=npm [cmake]=cmake [g++]=g++)

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed" && return 0
  [[ -n ${COMMAND_OF[$1]:-} ]] && command -v "${COMMAND_OF[$1]}" >/dev/null
}

missing=()
for p in "${PACKAGES[@]}"; do
  installed "$p" || missing+=("$p")
done

if ((${#missing[@]})); then
  if [[ $(id -u) -ne 0 ]]; then
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  ((update)) && apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The browser tests drive Chromium through playwright-core from npm.
if ((browser_tests)) && [[ -f tests/browser/package.json && ! -d tests/browser/node_modules ]]; then
  if [[ $(id -u) -ne 0 ]]; then
    echo "Missing the browser-test modules. Install them with:" >&2
    echo "  (cd tests/browser && npm ci)" >&2
    exit 1
  fi
  (cd tests/browser && { npm ci --no-audit --no-fund 2>/dev/null || npm install --no-audit --no-fund; })
fi

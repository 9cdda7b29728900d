#!/usr/bin/env bash
# Installs what a profile needs and is missing. As root it installs (apt-get,
# npm); as another user it prints the one install line needed and fails.
#   tools/setup-deps.sh [--update] [PROFILE ...]
#     play   the desktop game (./play)
#     web    the browser build (./play --web): the native asset generator and
#            emscripten
#     test   everything ./test runs: both of the above, the test and benchmark
#            libraries, the formatter, and the browser check (Xvfb, Chromium,
#            Node and its playwright-core module)
#     all    every profile (the default)
#     --update: apt-get update before installing
set -euo pipefail
cd "$(dirname "$0")/.."

# The native build of the engine and the asset generator, which every profile has.
BASE=(cmake ninja-build g++ libglm-dev libstb-dev nlohmann-json3-dev fonts-dejavu-core)
PLAY=("${BASE[@]}" libglfw3-dev libgles-dev libegl-dev libopenal-dev)
# The browser build cuts its fonts with fontTools.
WEB=("${BASE[@]}" emscripten python3-fonttools)
TEST=("${PLAY[@]}" emscripten python3-fonttools libgtest-dev libgmock-dev libbenchmark-dev clang-format-14
      xvfb xauth chromium nodejs npm)

usage() { sed -n '4,12p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }

update=0
profiles=()
for arg in "$@"; do
  case "$arg" in
    --update) update=1 ;;
    play|web|test|all) profiles+=("$arg") ;;
    -h|--help) usage ;;
    *) echo "unknown profile or option: $arg" >&2; usage ;;
  esac
done
((${#profiles[@]})) || profiles=(all)

packages=()
browser_modules=0
for p in "${profiles[@]}"; do
  case "$p" in
    play) packages+=("${PLAY[@]}") ;;
    web) packages+=("${WEB[@]}") ;;
    test|all) packages+=("${TEST[@]}"); browser_modules=1 ;;
  esac
done

# Node and npm may come from elsewhere (nodesource bundles npm into nodejs).
declare -A COMMAND_OF=([nodejs]=node [npm]=npm [cmake]=cmake [g++]=g++)

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed" && return 0
  [[ -n ${COMMAND_OF[$1]:-} ]] && command -v "${COMMAND_OF[$1]}" >/dev/null
}

missing=()
declare -A seen=()
for p in "${packages[@]}"; do
  [[ -n ${seen[$p]:-} ]] && continue
  seen[$p]=1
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

# The browser check drives Chromium through playwright-core from npm.
if ((browser_modules)) && [[ -f tests/browser/package.json && ! -d tests/browser/node_modules ]]; then
  if [[ $(id -u) -ne 0 ]]; then
    echo "Missing the browser-test modules. Install them with:" >&2
    echo "  (cd tests/browser && npm ci)" >&2
    exit 1
  fi
  (cd tests/browser && { npm ci --no-audit --no-fund 2>/dev/null || npm install --no-audit --no-fund; })
fi

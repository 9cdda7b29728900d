#!/usr/bin/env bash
# CPU time per second of the desktop game (all its threads, the software
# renderer's included) while it rests on a scene: started under Xvfb with
# GRIDIRON_SCENE, left 3 s to settle, then measured over 5 s.
#   tools/bench/rest_cpu.sh [GAME_BINARY] [SCENE...]
#   (default: build/native/bin/gridiron, the scenes menuMain and StadiumPaused)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
game=${1:-$root/build/native/bin/gridiron}
shift || true
scenes=("$@")
((${#scenes[@]})) || scenes=(menuMain StadiumPaused)
ticks() { awk '{ sub(/.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
for scene in "${scenes[@]}"; do
  GRIDIRON_SCENE=$scene xvfb-run -a -s "-screen 0 1280x720x24" "$game" >/dev/null 2>&1 &
  runner=$!
  pid=
  for _ in $(seq 50); do
    pid=$(pgrep -P "$(pgrep -P $runner -d, || echo 0)" -x "$(basename "$game" | cut -c1-15)" || true)
    [[ -z $pid ]] && pid=$(pgrep -P $runner -x "$(basename "$game" | cut -c1-15)" || true)
    [[ -n $pid ]] && break
    sleep 0.1
  done
  if [[ -z $pid ]]; then echo "$scene: the game did not start" >&2; kill $runner 2>/dev/null || true; continue; fi
  sleep 3
  a=$(ticks "$pid")
  sleep 5
  b=$(ticks "$pid")
  echo "rest, $scene, 1280x720: $(( (b - a) * 1000 / hz / 5 )) ms CPU per second"
  kill "$pid" 2>/dev/null || true
  wait $runner 2>/dev/null || true
done

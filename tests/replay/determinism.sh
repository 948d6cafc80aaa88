#!/usr/bin/env bash
# determinism.sh BALTRIX: one replay (a stored stage proof, the one with the most launches and,
# of those, the fewest frames) played headless twice, offscreen, and in a window under Xvfb gives
# the same state, frame for frame.
set -euo pipefail
bin=$1
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export SDL_AUDIODRIVER=dummy

replay=$(python3 - "$here/proofs" <<'PY'
import json, pathlib, sys
files = sorted(pathlib.Path(sys.argv[1]).glob("*.json"))
best = min(files, key=lambda f: (-json.load(open(f))["launches"], json.load(open(f))["frames"]))
print(best)
PY
)
play() {  # NAME ARGS...: plays the replay, its frame states into $tmp/NAME
  local name=$1
  shift
  "$@" --replay "$replay" --frame-states "$tmp/$name" >"$tmp/$name.out" 2>"$tmp/$name.log" ||
    fail "$name: $(cat "$tmp/$name.out" "$tmp/$name.log")"
  grep -q '"result":"clear"' "$tmp/$name.out" || fail "$name did not win: $(cat "$tmp/$name.out")"
  [ -s "$tmp/$name" ] || fail "$name wrote no frame states"
}
same() {  # NAME: its frame states are the headless run's
  cmp -s "$tmp/headless" "$tmp/$1" ||
    fail "$1 differs from headless, first at frame $(cmp "$tmp/headless" "$tmp/$1" | sed -n 's/.* line \([0-9]*\).*/\1/p')"
}

play headless "$bin" --headless
play again "$bin" --headless
same again
play offscreen env SDL_VIDEODRIVER=offscreen "$bin" --offscreen
same offscreen
runs="headless, twice, offscreen"
if command -v xvfb-run >/dev/null; then
  play windowed xvfb-run -a -s "-screen 0 1280x1024x24" "$bin"
  same windowed
  runs="$runs and windowed"
else
  echo "SKIPPED the windowed run: xvfb-run is not installed (scripts/install-deps installs it)"
fi
echo "$(basename "$replay"): $(wc -l <"$tmp/headless") frames alike $runs"

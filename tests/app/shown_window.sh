#!/usr/bin/env bash
# shown_window.sh BALTRIX: the game as players run it, in a window on an X server (Xvfb, so
# GLX), with sound on SDL's audio thread: left to run at the title it draws and quits cleanly
# when told to, and a script plays a stage in the window.
set -euo pipefail
bin=$1
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $1" >&2; cat "$tmp/log" >&2; exit 1; }
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER
screen=(-s "-screen 0 720x1280x24")

xvfb-run -a "${screen[@]}" timeout --preserve-status -s TERM 4 "$bin" --data-dir "$tmp/data" >"$tmp/out" 2>"$tmp/log" ||
  fail "the game at its title ended with status $?"
grep -q "first frame drawn" "$tmp/log" || fail "no frame drawn"
grep -q "SIGTERM received: quitting" "$tmp/log" || fail "it did not quit when told to"

xvfb-run -a "${screen[@]}" "$bin" --data-dir "$tmp/data" --script "$here/../sanitizers/threads.txt" >"$tmp/out" 2>"$tmp/log" ||
  fail "the scripted stage in a window ended with status $?"

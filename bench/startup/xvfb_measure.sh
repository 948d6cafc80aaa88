#!/usr/bin/env bash
# measure.py in a real X window: starts Xvfb on a free display (software GL through GLX, as a
# player's machine without a GPU would), runs the measurement there and stops the server.
# Usage: bench/startup/xvfb_measure.sh BALTRIX [ARGS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
DISPLAY=":$display" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy python3 "$here/measure.py" "$@"

#!/usr/bin/env bash
# replay_roundtrip.sh BALTRIX: a won attempt (a second stage of a session, so a pooled turret
# carries its aim over) is kept across a restart, exported, moved to another folder and played
# back alike headless, offscreen and twice; a replay whose play differs is reported diverged, one
# of another version or of a changed stage is refused.
set -euo pipefail
bin=$1
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

"$bin" --headless --seed 7 --data-dir "$tmp/data" --script "$here/record_two_stages.txt" >"$tmp/out" 2>"$tmp/log" ||
  fail "the attempt: $(cat "$tmp/log")"
grep -qx '{"ok":true,"value":true}' "$tmp/out" || fail "stage 34 was not won: $(cat "$tmp/out")"
# The result's WATCH button hands the best clear to a replay run (headless: the file only).
[ "$(tail -n 1 "$tmp/out")" = '{"ok":true,"pressed":"WatchBtn"}' ] || fail "no WATCH on the result: $(tail -n 1 "$tmp/out")"
[ -s "$tmp/data/replays/34.json" ] || fail "WATCH wrote no replay"

# A later run of the game still has it: the best clear of stage 34.
echo "replay 34 export $tmp/kept.json" | "$bin" --headless --data-dir "$tmp/data" --script - >"$tmp/out" 2>>"$tmp/log" || true
grep -q '"result":"clear"' "$tmp/out" || fail "no best replay after a restart: $(cat "$tmp/out")"
grep -q '"launches":2' "$tmp/out" || fail "the best replay lost a launch: $(cat "$tmp/out")"
cmp -s <(tr -d '\n' <"$tmp/kept.json") <(tr -d '\n' <"$tmp/data/replays/34.json") || fail "WATCH and the kept replay differ"
mkdir "$tmp/elsewhere"
mv "$tmp/kept.json" "$tmp/elsewhere/34.json"
rm -rf "$tmp/data"

play() { "$bin" "$@" 2>>"$tmp/log"; }
headless=$(play --headless --replay "$tmp/elsewhere/34.json") || fail "headless replay: $headless"
again=$(play --headless --replay "$tmp/elsewhere/34.json")
offscreen=$(play --offscreen --replay "$tmp/elsewhere/34.json") || fail "offscreen replay: $offscreen"
grep -q '"diverged":false' <<<"$headless" && grep -q '"result":"clear"' <<<"$headless" || fail "replayed: $headless"
[ "$headless" = "$again" ] || fail "two runs differ: $headless / $again"
[ "$headless" = "$offscreen" ] || fail "offscreen differs: $headless / $offscreen"
[ ! -e "$tmp/data" ] || fail "watching a replay made a profile"
# It needs no data folder of the player's (EXPORT has nowhere to write then, and says so).
nohome=$(env -u HOME -u XDG_DATA_HOME "$bin" --headless --replay "$tmp/elsewhere/34.json" 2>>"$tmp/log") ||
  fail "a replay without HOME: $nohome $(tail -n 3 "$tmp/log")"

# An attempt aimed with the keyboard (its aim acts in the frame's update) plays back alike too.
"$bin" --headless --seed 3 --data-dir "$tmp/keys" --script "$here/record_keyboard.txt" >"$tmp/out" 2>>"$tmp/log" ||
  fail "the keyboard attempt: $(cat "$tmp/out")"
[ "$(tail -n 1 "$tmp/out")" = '{"ok":true,"value":true}' ] || fail "stage 1 was not won by keys: $(cat "$tmp/out")"
echo "replay 1 export $tmp/keys.json" | "$bin" --headless --data-dir "$tmp/keys" --script - >/dev/null 2>>"$tmp/log" || true
keys=$(play --headless --replay "$tmp/keys.json") || fail "keyboard replay: $keys"
grep -q '"diverged":false' <<<"$keys" && grep -q '"result":"clear"' <<<"$keys" || fail "keyboard replay: $keys"

# A replay that plays out differently says where; one this game cannot play is refused.
python3 - "$tmp/elsewhere/34.json" "$tmp" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
tampered = dict(r, inputs=[dict(i, heading=[0.0, 1.0]) if i["kind"] == "release" else i for i in r["inputs"]])
json.dump(tampered, open(sys.argv[2] + "/tampered.json", "w"))
json.dump(dict(r, game="0.0-old"), open(sys.argv[2] + "/old.json", "w"))
json.dump(dict(r, stageKey="0000000000000000"), open(sys.argv[2] + "/changed.json", "w"))
PY
set +e
out=$(play --headless --replay "$tmp/tampered.json"); code=$?
[ $code -eq 1 ] && grep -q '"diverged":true' <<<"$out" || fail "a changed aim was not reported diverged ($code): $out"
out=$(play --headless --replay "$tmp/old.json"); code=$?
[ $code -eq 3 ] && grep -q 'recorded by version 0.0-old' <<<"$out" || fail "another version's replay ($code): $out"
out=$(play --headless --replay "$tmp/changed.json"); code=$?
[ $code -eq 3 ] && grep -q 'has changed since it was recorded' <<<"$out" || fail "a changed stage's replay ($code): $out"
echo "replays: ok"

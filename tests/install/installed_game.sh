#!/usr/bin/env bash
# installed_game.sh CMAKE BUILD_DIR VERSION: installs the game from BUILD_DIR into a temporary
# root (DESTDIR), checks the desktop files, plays and wins a stage with the installed binary from
# outside the checkout and with a clean environment, then uninstalls and checks nothing is left.
set -euo pipefail
cmake=$1 build=$2 version=$3
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
root=$tmp/root
fail() { echo "FAIL: $*" >&2; exit 1; }

# cmake --install writes its manifest into the build folder: keep a developer's own aside.
manifest=$build/install_manifest_game.txt
restore() {
  [ ! -e "$tmp/own_manifest" ] || mv "$tmp/own_manifest" "$manifest"
  rm -rf "$tmp"
}
trap restore EXIT
[ ! -e "$manifest" ] || mv "$manifest" "$tmp/own_manifest"
DESTDIR=$root "$cmake" --install "$build" --prefix /usr --component game >/dev/null
mkdir "$tmp/manifests"
mv "$manifest" "$tmp/manifests/"

bin=$root/usr/bin/baltrix
[ -x "$bin" ] || fail "no executable in $root/usr/bin"
for size in 16 22 24 32 48 64 128 256 512; do
  [ -s "$root/usr/share/icons/hicolor/${size}x${size}/apps/baltrix.png" ] || fail "no ${size}x${size} icon"
done
[ -s "$root/usr/share/icons/hicolor/scalable/apps/baltrix.svg" ] || fail "no scalable icon"
[ -s "$root/usr/share/man/man6/baltrix.6.gz" ] || fail "no manual page"
[ -s "$root/usr/share/baltrix/sounds/BGM.wav" ] || fail "no rendered sounds"
desktop-file-validate "$root/usr/share/applications/baltrix.desktop" || fail "desktop entry"
appstreamcli validate --no-net --pedantic "$root"/usr/share/metainfo/*.metainfo.xml >/dev/null || fail "metainfo"

# Every option of --help is in the manual page.
options=$("$bin" --help | grep -oE -- '--[a-z-]+' | sort -u)
page=$(gzip -dc "$root/usr/share/man/man6/baltrix.6.gz" | sed 's/\\-/-/g')
for option in $options; do
  grep -qF -- "$option" <<<"$page" || fail "the manual page lacks $option"
done

# From elsewhere, with nothing of the checkout or the build in the environment.
mkdir "$tmp/home" "$tmp/elsewhere"
cd "$tmp/elsewhere"
clean=(env -i "PATH=/usr/bin:/bin" "HOME=$tmp/home")
[ "$("${clean[@]}" "$bin" --version)" = "baltrix $version" ] || fail "--version"
out=$("${clean[@]}" "$bin" --headless --seed 1 --script "$here/win_stage.txt" 2>"$tmp/log") ||
  fail "the installed game failed: $(cat "$tmp/log")"
[ "$(tail -n 2 <<<"$out" | tr -d '\n')" = '{"ok":true,"value":false}{"ok":true,"value":true}' ] ||
  fail "the stage was not won: $out"
[ -s "$tmp/home/.local/share/baltrix/prefs.sqlite3" ] || fail "no profile in ~/.local/share/baltrix"
# In Korean, from the installed catalogue.
[ -s "$root/usr/share/locale/ko/LC_MESSAGES/baltrix.mo" ] || fail "no Korean catalogue"
out=$(printf 'frames 2\nget UIManager.Title_StageText\n' |
  "${clean[@]}" LANG=ko_KR.UTF-8 "$bin" --headless --data-dir "$tmp/ko" --script - 2>"$tmp/log") ||
  fail "the installed game failed in Korean: $(cat "$tmp/log")"
[ "$(tail -n 1 <<<"$out")" = '{"ok":true,"value":"챕터 1"}' ] || fail "not in Korean: $out"

DESTDIR=$root "$cmake" -DBUILD_DIR="$tmp/manifests" -P "$here/../../cmake/Uninstall.cmake" >/dev/null
left=$(find "$root" -type f)
[ -z "$left" ] || fail "left after uninstall: $left"
for dir in share/baltrix share/doc/baltrix; do
  [ ! -e "$root/usr/$dir" ] || fail "$dir left after uninstall"
done
echo "installed game: ok"

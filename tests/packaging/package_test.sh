#!/usr/bin/env bash
# The Debian package as a player's machine gets it: scripts/package.sh builds it from the given
# build folder, lintian finds no error in it, and its files, unpacked into a scratch root, are a
# working installation: both programs start from there and answer --version, the desktop program
# opens its window (offscreen, and on a private X server when Xvfb is there), the desktop entry
# and the metainfo validate and point at files of the package, and the manual pages render.
# Usage: package_test.sh <source folder> <build folder> <version>
# shellcheck source-path=SCRIPTDIR
set -euo pipefail
# Text is matched from variables (grep <<<), never from a pipe: a grep that stops at its first
# match would end the writer with SIGPIPE, which pipefail counts as a failure.
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
source_dir=$1
build=$2
version=$3

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
for tool in dpkg-deb lintian desktop-file-validate appstreamcli man file timeout; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps.sh test)"
done

deb=$("$source_dir/scripts/package.sh" "$build")
echo "package: $deb"
[ "$(dpkg-deb --field "$deb" Package)" = zandolor ] || fail "package name"
[ "$(dpkg-deb --field "$deb" Version)" = "$version" ] || fail "package version"
depends=$(dpkg-deb --field "$deb" Depends)
grep -q 'libqt6widgets6' <<<"$depends" || fail "no dependency on Qt from dpkg-shlibdeps: $depends"
grep -q 'Spielassistent' <<<"$(dpkg-deb --field "$deb" Description)" || fail "no German description"

root=$(mktemp -d)
cleanup() {
  if declare -F x11_stop >/dev/null; then x11_stop; fi
  rm -rf "$root"
}
trap cleanup EXIT

# The package has no warning either; a warning kept on purpose goes to the list in docs/packaging.md.
lintian_status=0
lintian --fail-on error,warning "$deb" >"$root/lintian" 2>&1 || lintian_status=$?
grep -v 'running with root privileges' "$root/lintian" || true
[ "$lintian_status" -eq 0 ] || fail "lintian reports errors or warnings (status $lintian_status)"
echo "ok: lintian finds no error and no warning"
dpkg-deb -x "$deb" "$root"
usr=$root/usr

[ "$("$usr/bin/zandolor-replay" --version)" = "zandolor-replay $version" ] ||
  fail "zandolor-replay --version: $("$usr/bin/zandolor-replay" --version)"
[ "$("$usr/bin/zandolor" --version)" = "zandolor $version" ] ||
  fail "zandolor --version: $("$usr/bin/zandolor" --version)"
snapshot=$(printf 'spin 7\n' | "$usr/bin/zandolor-replay")
grep -q '^{"action":"spin 7"' <<<"$snapshot" ||
  fail "the installed zandolor-replay does not play a script"
echo "ok: both programs answer --version $version"

# The window on the offscreen platform: still running after three seconds (no crash, no missing
# platform plugin), then ended by the signal sent here.
status=0
QT_QPA_PLATFORM=offscreen timeout --preserve-status 3 "$usr/bin/zandolor" 2>"$root/stderr" ||
  status=$?
[ "$status" -eq 143 ] || fail "the window on the offscreen platform ended with status $status: $(cat "$root/stderr")"
echo "ok: the window runs on the offscreen platform"

if command -v Xvfb >/dev/null; then
  # shellcheck source=../../scripts/x11-session.sh
  source "$source_dir/scripts/x11-session.sh"
  x11_start 1024x768
  trap cleanup EXIT
  x11_run "$usr/bin/zandolor"
  main_window=$(x11_wait_window "zando-lor Merlon Version" 30)
  program_pid=${x11_pids[-1]}
  # The window "Statistik" comes from the package's module, loaded on Ctrl+T.
  xdotool windowactivate --sync "$main_window" key --clearmodifiers ctrl+t
  x11_wait_window "Statistik" 30 >/dev/null || fail "Ctrl+T did not open the window \"Statistik\""
  kill "$program_pid"  # the program before its X server
  wait "$program_pid" || true
  x11_stop
  echo "ok: the window maps on a private X server, and its window \"Statistik\" opens"
fi

desktop=$(find "$usr/share/applications" -name '*.desktop')
[ "$(echo "$desktop" | wc -l)" -eq 1 ] || fail "expected one desktop entry: $desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ -x "$usr/bin/$(entry Exec)" ] || fail "Exec=$(entry Exec) is not a program of the package"
[ "$(entry Terminal)" = false ] || fail "Terminal=$(entry Terminal)"
if [ -z "$(entry 'Name\[de\]')$(entry 'GenericName\[de\]')" ] || [ -z "$(entry 'Comment\[de\]')" ]; then
  fail "no German name or comment"
fi
icon=$(entry Icon)
[ -f "$usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon"
for size in 16 32 48 256; do
  png=$usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
  grep -q "PNG image data, $size x $size" <<<"$(file "$png")" || fail "icon $png: $(file "$png")"
done
metainfo=$(find "$usr/share/metainfo" -name '*.metainfo.xml')
[ "$(echo "$metainfo" | wc -l)" -eq 1 ] || fail "expected one metainfo file: $metainfo"
grep -qF "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $(basename "$desktop")"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo lacks the release $version"
grep -q '<screenshot ' "$metainfo" || fail "metainfo lacks a screenshot"
# validate-tree checks the metainfo together with the desktop entry it launches.
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
echo "ok: desktop entry, icons and metainfo"

for program in zandolor zandolor-replay; do
  page=$usr/share/man/man1/$program.1.gz
  [ -f "$page" ] || fail "no manual page for $program"
  text=$(MANWIDTH=80 MANPAGER=cat man --warnings -l "$page" 2>"$root/man-warnings")
  [ ! -s "$root/man-warnings" ] || fail "man warns on $program.1: $(cat "$root/man-warnings")"
  grep -q "^BEZEICHNUNG" <<<"$text" || fail "$program.1 has no section BEZEICHNUNG"
  # German throughout: the synopsis read from "Aufruf:", no section of English name.
  grep -q "^ÜBERSICHT" <<<"$text" || fail "$program.1 has no section ÜBERSICHT"
  grep -q "^SIEHE AUCH" <<<"$text" || fail "$program.1 has no section SIEHE AUCH"
  ! grep -qE "^(NAME|SYNOPSIS|DESCRIPTION|OPTIONS|SEE ALSO)$|Usage:" <<<"$text" ||
    fail "$program.1 has English sections: $(grep -E '^[A-Z]' <<<"$text")"
  grep -q "^ *$program \+- " <<<"$text" || fail "$program.1: NAME does not name $program"
  grep -q -- "--version" <<<"$text" || fail "$program.1 does not list --version"
  grep -q "$program $version" <<<"$text" || fail "$program.1 does not show version $version"
done
echo "ok: both manual pages render"
echo "PASS"

#!/usr/bin/env bash
# The real program on a private X server with the openbox window manager: the main window maps
# with its caption and is kept above other windows after start; "Hintergrund" takes it out of
# that band and "Vordergrund" puts it back, and neither moves nor resizes it.
# Usage: x11_stay_on_top_test.sh <path of the zandolor program>
set -euo pipefail
program=$1
# shellcheck source=../../scripts/x11-session.sh
source "$(dirname "$0")/../../scripts/x11-session.sh"
x11_require_for_test openbox xprop xwininfo xdotool
x11_start 1280x1024
caption="zando-lor Merlon Version"
x11_run "$program"
id=$(x11_wait_window "$caption" 30)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
above() { xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
wait_above() {  # yes|no
  local i
  for i in $(seq 100); do
    if above; then [ "$1" = yes ] && return 0; else [ "$1" = no ] && return 0; fi
    sleep 0.1
  done
  fail "_NET_WM_STATE_ABOVE should be ${1/yes/set}; state: $(xprop -id "$id" _NET_WM_STATE)"
}
geometry() { xwininfo -id "$id" | awk '/Absolute upper-left|Width:|Height:/ {printf "%s ", $NF}'; }

xprop -id "$id" WM_NAME | grep -qF "\"$caption\"" || fail "caption: $(xprop -id "$id" WM_NAME)"
wait_above yes
echo "ok: above after start"
start=$(geometry)

# The focus starts in the entry field; "OK", "Vordergrund", "Hintergrund" follow it in the focus
# order (both band buttons are reachable with the keyboard only).
xdotool key --delay 50 Tab Tab Tab space
wait_above no
echo "ok: Hintergrund cleared it"
[ "$(geometry)" = "$start" ] || fail "Hintergrund moved or resized the window: $start -> $(geometry)"

xdotool key --delay 50 shift+Tab space
wait_above yes
echo "ok: Vordergrund set it again"
[ "$(geometry)" = "$start" ] || fail "Vordergrund moved or resized the window: $start -> $(geometry)"
[ "$(xdotool getactivewindow)" = "$id" ] || fail "the main window lost the focus"
echo "PASS"

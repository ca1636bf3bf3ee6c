#!/usr/bin/env bash
# The window "Permanenzen auswerten" of the real program on a private X server with the openbox
# window manager, opened with Ctrl+P at 1024x768, at 1920x1080 and at a doubled scale
# (QT_SCALE_FACTOR=2) on 2560x1600: its frame lies wholly on the screen each time (its buttons
# lie within it: ui_evaluation_words_tests).
# Usage: x11_evaluation_fit_test.sh <path of the zandolor program>
set -euo pipefail
program=$1
# shellcheck source=../../scripts/x11-session.sh
source "$(dirname "$0")/../../scripts/x11-session.sh"
x11_require_for_test openbox xprop xwininfo xdotool
caption="zando-lor Merlon Version"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Prints "x y width height" of the window's frame.
frame_of() {
  local id=$1 x y w h left right top bottom
  read -r x y w h < <(xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$NF}
    /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
  read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

for size in 1024x768:1 1920x1080:1 2560x1600:2; do
  screen=${size%:*}
  scale=${size#*:}
  x11_start "$screen"
  # A place and size kept by an earlier start stay out of it.
  export XDG_CONFIG_HOME="$x11_tmp/config"
  x11_run env QT_SCALE_FACTOR="$scale" "$program"
  id=$(x11_wait_window "$caption" 30)
  for _ in $(seq 300); do
    xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE && break
    sleep 0.1
  done
  xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
  xdotool key --clearmodifiers ctrl+p
  evaluation=$(x11_wait_window "Permanenzen auswerten" 30)
  sleep 1  # placed beside the main window once framed
  read -r fx fy fw fh < <(frame_of "$evaluation")
  sw=${screen%x*}
  sh=${screen#*x}
  echo "screen $screen, scale $scale: frame at ($fx, $fy), $fw x $fh"
  [ "$fx" -ge 0 ] && [ "$fy" -ge 0 ] && [ $((fx + fw)) -le "$sw" ] && [ $((fy + fh)) -le "$sh" ] ||
    fail "the window \"Permanenzen auswerten\" is not wholly on the $screen screen"
  x11_stop
done
echo "PASS"

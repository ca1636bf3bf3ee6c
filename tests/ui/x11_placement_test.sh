#!/usr/bin/env bash
# The real program on a private X server with the openbox window manager, at two screen sizes:
# at 1920x1080 the main window's frame opens at its designed place (930, 4); at 1024x768, where
# that place would put more than half of it off the screen, it is moved left just enough to lie
# wholly on the screen, at the same height. The window asks the window manager for a frame with
# a title, the system menu and the close box, without minimise and maximise (Motif hints; some
# window managers, openbox among them, draw their buttons all the same).
# Usage: x11_placement_test.sh <path of the zandolor program>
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

# Prints "x y width height" of the window's frame, once the start sequence has run (the window
# is then kept above the others, and its place is final).
frame_of() {
  local id=$1 i x y w h left right top bottom
  for i in $(seq 300); do
    xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE && break
    sleep 0.1
  done
  xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE ||
    fail "the start sequence did not keep the window above the others within 30 s"
  sleep 0.3
  read -r x y w h < <(xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$NF}
    /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
  read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

for screen in 1920x1080 1024x768; do
  x11_start "$screen"
  x11_run "$program"
  id=$(x11_wait_window "$caption" 30)
  read -r fx fy fw fh < <(frame_of "$id")
  sw=${screen%x*}
  sh=${screen#*x}
  echo "screen $screen: frame at ($fx, $fy), $fw x $fh"
  [ "$fx" -ge 0 ] && [ "$fy" -ge 0 ] && [ $((fx + fw)) -le "$sw" ] && [ $((fy + fh)) -le "$sh" ] ||
    fail "the window is not wholly on the $screen screen"
  if [ $((930 + fw)) -le "$sw" ]; then
    [ "$fx $fy" = "930 4" ] || fail "the window fits at (930, 4) but opened at ($fx, $fy)"
  else
    [ $((fx + fw)) -eq "$sw" ] && [ "$fy" -eq 4 ] ||
      fail "the window should have moved just enough to the left: at ($fx, $fy)"
  fi
  read -r flags functions decorations < <(xprop -id "$id" _MOTIF_WM_HINTS |
    sed 's/.*= //; s/,//g' | awk '{print $1, $2, $3}')
  echo "Motif hints: flags $flags, functions $functions, decorations $decorations"
  (( (flags & 3) == 3 )) || fail "no Motif hints for functions and decorations: $flags"
  (( (functions & 0x20) && !(functions & 0x18) )) ||
    fail "the frame should offer closing but neither minimise nor maximise: $functions"
  (( (decorations & 0x18) == 0x18 && !(decorations & 0x60) )) ||
    fail "title and menu without minimise and maximise boxes expected: $decorations"
  x11_stop
done
echo "PASS"

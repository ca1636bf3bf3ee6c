#!/usr/bin/env bash
# The real program on a private X server with the openbox window manager, at two screen sizes:
# at 1920x1080 the main window's frame opens at its designed place (930, 4); at 1024x768, where
# that place would put more than half of it off the screen, it is moved left just enough to lie
# wholly on the screen, at the same height. At these sizes and at 2560x1600 with a doubled scale
# (QT_SCALE_FACTOR=2) the windows beside the main window, "Statistik" (Ctrl+T) and "Permanenzen
# auswerten" (Ctrl+P), open wholly on the screen, over neither the main window nor (where the
# screen has the room, at 1920x1080) each other, and stay above the main window, which is kept
# on top, when the main window is active again. The window asks the window manager for a frame with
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

# Prints "x y width height" of the frame of a window that is not kept above the others.
plain_frame_of() {
  local id=$1 x y w h left right top bottom
  sleep 0.5
  read -r x y w h < <(xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$NF}
    /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
  read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

on_screen() {  # x y w h screen-width screen-height
  [ "$1" -ge 0 ] && [ "$2" -ge 0 ] && [ $(($1 + $3)) -le "$5" ] && [ $(($2 + $4)) -le "$6" ]
}

overlap() {  # x1 y1 w1 h1 x2 y2 w2 h2
  [ "$1" -lt $(($5 + $7)) ] && [ "$5" -lt $(($1 + $3)) ] &&
    [ "$2" -lt $(($6 + $8)) ] && [ "$6" -lt $(($2 + $4)) ]
}

# Whether the window's minimum size with its frame (x y w h of the frame after the id) fits the
# screen `sw` x `sh`.
fits_by_minimum() {
  local id=$1 w=$4 h=$5 sw=$6 sh=$7 cw ch mw mh
  read -r cw ch < <(xwininfo -id "$id" | awk '/Width:/ {w=$NF} /Height:/ {h=$NF} END {print w, h}')
  read -r mw mh < <(xprop -id "$id" WM_NORMAL_HINTS |
    awk '/minimum size/ {print $(NF-2), $NF}')
  [ $((w - cw + ${mw:-0})) -le "$sw" ] && [ $((h - ch + ${mh:-0})) -le "$sh" ]
}

# The client windows' frames from the bottom of the stack to its top.
# Makes the window the active one and waits until it stays so: a window beside it that opened a
# moment ago may still take the focus when the window manager gets to it.
activate() {
  local i
  for i in $(seq 30); do
    xdotool windowactivate --sync "$1" 2>/dev/null || true
    sleep 0.3
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
  done
  fail "the window $1 did not become active"
}

stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'; }

# Whether window $2 stands above window $1 in the window manager's stack.
above_in_stack() {
  stacking | tr ' ' '\n' | awk -v a="$(printf '0x%x' "$1")" -v b="$(printf '0x%x' "$2")" '
    {if ($1 == a) ia = NR; if ($1 == b) ib = NR} END {exit !(ia && ib && ib > ia)}'
}

# Opens both windows beside the main window (the main window active for each key) and checks
# their frames on the screen `sw` x `sh`.
# Every window beside the main window that a key opens from it: its key and its title (a pattern).
BESIDE=("ctrl+t" "Statistik" "ctrl+p" "Permanenzen auswerten" "ctrl+shift+s" "Eigene Systeme"
        "ctrl+g" "Signale" "F1" "Zandolor – Hilfe.*")

windows_beside() {
  local main=$1 sw=$2 sh=$3 ids=() frames=() id f i
  for ((i = 0; i < ${#BESIDE[@]}; i += 2)); do
    activate "$main"
    xdotool key --clearmodifiers "${BESIDE[$i]}"
    id=$(x11_wait_window "${BESIDE[$((i + 1))]}" 30) ||
      fail "the window \"${BESIDE[$((i + 1))]}\" did not open"
    ids+=("$id")
  done
  for i in "${!ids[@]}"; do
    f=$(plain_frame_of "${ids[$i]}")
    frames+=("$f")
    echo "  window ${ids[$i]} (${BESIDE[$((2 * i + 1))]}): frame $f"
    if ! on_screen $f "$sw" "$sh"; then
      fits_by_minimum "${ids[$i]}" $f "$sw" "$sh" ||
        { echo "  NOTE: window ${ids[$i]} is larger than the screen by its minimum size"; continue; }
      fail "window $i beside the main window is not wholly on the screen"
    fi
    ! overlap $f $(frame_of "$main") || fail "window $i beside the main window lies over it"
  done
  # On a wide screen the first two find room of their own; the later ones take what is left.
  if [ "$sw" -ge 1920 ] && [ "${QT_SCALE_FACTOR:-1}" = 1 ]; then
    ! overlap ${frames[0]} ${frames[1]} || fail "the two windows beside the main window overlap"
  fi
  xdotool windowactivate --sync "$main"
  sleep 0.5
  for id in "${ids[@]}"; do
    above_in_stack "$main" "$id" || fail "window $id went behind the main window: $(stacking)"
  done
}

for screen in 1920x1080 1024x768 2560x1600; do
  x11_start "$screen"
  export XDG_CONFIG_HOME="$x11_tmp/config"  # no place kept from an earlier start
  if [ "$screen" = 2560x1600 ]; then export QT_SCALE_FACTOR=2; else unset QT_SCALE_FACTOR; fi
  x11_run "$program"
  id=$(x11_wait_window "$caption" 30)
  read -r fx fy fw fh < <(frame_of "$id")
  sw=${screen%x*}
  sh=${screen#*x}
  echo "screen $screen: frame at ($fx, $fy), $fw x $fh"
  [ "$fx" -ge 0 ] && [ "$fy" -ge 0 ] && [ $((fx + fw)) -le "$sw" ] && [ $((fy + fh)) -le "$sh" ] ||
    fail "the window is not wholly on the $screen screen"
  if [ -n "${QT_SCALE_FACTOR:-}" ]; then
    :  # the designed place is in the scaled pixels
  elif [ $((930 + fw)) -le "$sw" ]; then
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
  windows_beside "$id" "$sw" "$sh"
  echo "ok: the windows beside the main window at $screen${QT_SCALE_FACTOR:+, scale $QT_SCALE_FACTOR}"
  x11_stop
done
echo "PASS"

#!/usr/bin/env bash
# Starts the desktop program on a private X server (Xvfb with openbox), plays a few spins with
# xdotool and saves a PNG picture of the main window with its frame.
# Usage: scripts/screenshot.sh [OUTPUT.png] [WIDTH]
#   WIDTH widens the window first (e.g. 760 shows "OK", "43 Zwillinge setzen" and the side column).
#   ZANDOLOR_PROGRAM=<path> uses that program instead of building it into build-run/.
#   ZANDOLOR_SPINS="1 2 3" the results typed (default: a short session).
#   ZANDOLOR_SCREEN=1024x768 the size of the private screen (default 1920x1080).
#   ZANDOLOR_STATISTICS=N pictures the window "Statistik" instead, after a session of N random
#   spins (seed 22) that the program is offered to continue at its start and continues ("Ja").
#   ZANDOLOR_EVALUATION="FILE..." pictures the window "Permanenzen auswerten" instead, with these
#   files added through its file dialog (Ctrl+O) and evaluated (Ctrl+Return); the picture is
#   taken ZANDOLOR_EVALUATION_WAIT seconds (default 20) after the start of the run.
#   ZANDOLOR_CLICK="X,Y" clicks there on the screen before the picture (the window "Statistik"
#   stands at 0,0 at 1240x860: "368,478" is its tab "Günstig?", "443,478" "Abstand", "512,478" "Planer").
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-zandolor.png}
width=${2:-}
spins=${ZANDOLOR_SPINS:-"26 0 32 15 19 4 21 2 25"}
for tool in Xvfb openbox xdotool xprop xwininfo import; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (packages: xvfb openbox xdotool x11-utils imagemagick)" >&2; exit 1; }
done

program=${ZANDOLOR_PROGRAM:-}
if [ -z "$program" ]; then
  build=${ZANDOLOR_BUILD_DIR:-build-run}
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DZANDOLOR_BUILD_BENCHMARKS=OFF >/dev/null
  cmake --build "$build" -j "$(nproc)" --target zandolor >/dev/null
  program=$build/app/zandolor
fi

source scripts/x11-session.sh
x11_start "${ZANDOLOR_SCREEN:-1920x1080}"
# The date line in the German short date: where de_DE is not installed, it is compiled into a
# private folder for this run (package locales).
locpath=()
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' && command -v localedef >/dev/null &&
   localedef -i de_DE -f UTF-8 "$x11_tmp/de_DE.UTF-8" 2>/dev/null; then
  locpath=(LOCPATH="$x11_tmp")
fi
statistics=${ZANDOLOR_STATISTICS:-}
if [ -n "$statistics" ]; then
  # An unfinished session of N spins: the program offers to continue it.
  sessions="$XDG_DATA_HOME/zandolor/sessions"
  mkdir -p "$sessions"
  python3 - "$sessions/2026-12-16_20-00-00.session" "$statistics" <<'PY'
import random, sys
random.seed(22)
with open(sys.argv[1], "w") as f:
    f.write("# Zandolor session file, format 1\n# Started 2026-12-16 20:00:00 +0000\n")
    f.write("check 3 1\ncheck 4 1\n")
    for _ in range(int(sys.argv[2])):
        f.write("spin %d\n" % random.randrange(37))
PY
fi
x11_run env "${locpath[@]}" LANG=de_DE.UTF-8 "$program"
id=$(x11_wait_window "zando-lor Merlon Version" 30)
# The start sequence has run once the window is kept above the others.
for _ in $(seq 100); do
  xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE && break
  sleep 0.1
done

xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
if [ -n "$statistics" ]; then
  spins=""
  sleep 1
  xdotool key Return  # "Ja": the session goes on
  sleep 2
  xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
  xdotool key ctrl+t
  xdotool windowmove "$id" 1300 0  # the main window, kept above the others, beside it
  id=$(x11_wait_window "Statistik" 30)
  xdotool windowmove "$id" 0 0 windowsize "$id" 1240 860
  sleep 2  # the Monte-Carlo p-value of the hottest arc
fi
evaluation=${ZANDOLOR_EVALUATION:-}
if [ -n "$evaluation" ]; then
  spins=""
  xdotool key ctrl+p
  xdotool windowmove "$id" 1420 0
  id=$(x11_wait_window "Permanenzen auswerten" 30)
  xdotool windowmove "$id" 0 0 windowsize "$id" 1400 940
  xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
  xdotool key ctrl+o
  dialog=$(x11_wait_window "Permanenzen hinzufügen" 30)
  xdotool windowactivate --sync "$dialog" >/dev/null 2>&1 || true
  first=${evaluation%% *}
  xdotool type --delay 10 "$(dirname "$(realpath "$first")")/"
  xdotool key Return
  sleep 0.5
  names=""
  for f in $evaluation; do names="$names \"$(basename "$f")\""; done
  xdotool type --delay 10 "$names"
  xdotool key Return
  sleep 2  # the files read for their preview
  xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
  xdotool key ctrl+Return
  sleep "${ZANDOLOR_EVALUATION_WAIT:-20}"
fi
for n in $spins; do
  xdotool key --delay 30 ctrl+a
  xdotool type --delay 30 "$n"
  xdotool key Return
  sleep 0.1
done
if [ -n "$width" ]; then
  xdotool windowmove "$id" 40 4 windowsize "$id" "$width" "$(xwininfo -id "$id" | awk '/Height:/ {print $2}')"
fi
if [ -n "${ZANDOLOR_CLICK:-}" ]; then
  xdotool mousemove "${ZANDOLOR_CLICK%,*}" "${ZANDOLOR_CLICK#*,}" click 1
fi
sleep 0.5

# The window with the window manager's frame around it.
read -r x y w h < <(xwininfo -id "$id" |
  awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
import -window root -crop "$((w + left + right))x$((h + top + bottom))+$((x - left))+$((y - top))" \
  +repage "$out"
convert "$out" -strip +dither -colors 64 "$out"  # a window has few colours: a small picture
echo "saved $out"

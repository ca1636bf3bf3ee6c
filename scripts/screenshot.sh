#!/usr/bin/env bash
# Starts the desktop program on a private X server (Xvfb with openbox), plays a few spins with
# xdotool and saves a PNG picture of the main window with its frame.
# Usage: scripts/screenshot.sh [OUTPUT.png] [WIDTH]
#   WIDTH widens the window first (e.g. 760 shows "OK", "43 Zwillinge setzen" and the side column).
#   ZANDOLOR_PROGRAM=<path> uses that program instead of building it into build-run/.
#   ZANDOLOR_SPINS="1 2 3" the results typed (default: a short session).
#   ZANDOLOR_SCREEN=1024x768 the size of the private screen (default 1920x1080).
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
x11_run env "${locpath[@]}" LANG=de_DE.UTF-8 "$program"
id=$(x11_wait_window "zando-lor Merlon Version" 30)
# The start sequence has run once the window is kept above the others.
for _ in $(seq 100); do
  xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE && break
  sleep 0.1
done

xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
for n in $spins; do
  xdotool key --delay 30 ctrl+a
  xdotool type --delay 30 "$n"
  xdotool key Return
  sleep 0.1
done
if [ -n "$width" ]; then
  xdotool windowmove "$id" 40 4 windowsize "$id" "$width" "$(xwininfo -id "$id" | awk '/Height:/ {print $2}')"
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

#!/usr/bin/env bash
# Measures the desktop program's start-up under Xvfb with openbox, beside a minimal Qt Widgets
# window built with the same flags (bench/minimal_qt_window.cpp), so that the ratio shows what
# the program adds. Not a test: the figures depend on the machine.
#   scripts/measure-startup.sh [RUNS]        (default 10)
# For each program, RUNS fresh starts (after one warm-up start that is not counted):
#   - time from the start of the process until its window is mapped: the moment the window
#     manager takes the window into its client list, which it does on the window's map request
#     and right before it maps the frame. Watched event by event (`xprop -spy` on the root
#     window), so no polling loop takes the CPU from the program being measured;
#   - peak resident memory (VmHWM of /proc/PID/status), read one second after mapping, when
#     the start sequence has run and the window has been drawn; then the process is ended.
# The medians are printed. Build directory: build-measure (Release), or ZANDOLOR_MEASURE_BUILD.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-10}
build=${ZANDOLOR_MEASURE_BUILD:-build-measure}

echo "== Release build in $build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
      -DZANDOLOR_BUILD_UI=ON -DZANDOLOR_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target zandolor minimal_qt_window

# shellcheck source=x11-session.sh
source scripts/x11-session.sh
x11_start
export QT_QPA_PLATFORM=xcb

# Every change of the window manager's client list, one line each, as it happens.
coproc SPY { stdbuf -oL xprop -root -spy _NET_CLIENT_LIST 2>/dev/null; }
x11_pids+=("$SPY_PID")
spy_out=${SPY[0]}

# Microseconds since the epoch, without starting a process.
now_us() { local t=$EPOCHREALTIME; echo "${t/./}"; }

client_ids() { grep -o '0x[0-9a-f]*' <<<"$1" || true; }

# The id of the window of process $1 among the client-list line $2, if there is one.
window_of() {
  local id
  for id in $(client_ids "$2"); do
    if xprop -id "$id" _NET_WM_PID 2>/dev/null | grep -q "= $1\$"; then
      echo "$id"
      return
    fi
  done
}

# Reads client-list lines until the list is empty again.
await_empty_list() {
  local line
  while read -r -t 10 line <&"$spy_out"; do
    [ -z "$(client_ids "$line")" ] && return 0
  done
  echo "a window stayed in the client list" >&2
  return 1
}

# One start: prints "<microseconds to mapped> <VmHWM in KiB>".
measure_once() {
  local program=$1 start mapped pid hwm line found=""
  start=$(now_us)
  "$program" >/dev/null 2>&1 &
  pid=$!
  while [ -z "$found" ]; do
    if ! read -r -t 30 line <&"$spy_out"; then
      echo "$program: no window within 30 s" >&2
      kill "$pid"
      return 1
    fi
    mapped=$(now_us)
    found=$(window_of "$pid" "$line")
  done
  sleep 1
  hwm=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  await_empty_list
  echo "$(( mapped - start )) $hwm"
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

read -r -t 10 _ <&"$spy_out"  # xprop prints the list as it stands first

declare -A times memory
programs=(zandolor minimal_qt_window)
declare -A path=([zandolor]="$build/app/zandolor" [minimal_qt_window]="$build/bench/minimal_qt_window")

for p in "${programs[@]}"; do
  measure_once "${path[$p]}" >/dev/null  # warm-up: caches, fonts
done
for run in $(seq "$runs"); do
  for p in "${programs[@]}"; do
    read -r us kib < <(measure_once "${path[$p]}")
    times[$p]+="$us "
    memory[$p]+="$kib "
  done
  echo "run $run of $runs done" >&2
done

declare -A t_med m_med t_range
for p in "${programs[@]}"; do
  t_med[$p]=$(tr ' ' '\n' <<<"${times[$p]}" | grep . | median)
  m_med[$p]=$(tr ' ' '\n' <<<"${memory[$p]}" | grep . | median)
  t_range[$p]=$(tr ' ' '\n' <<<"${times[$p]}" | grep . | sort -n |
                awk 'NR == 1 {lo = $1} {hi = $1} END {printf "%.0f-%.0f ms", lo / 1000, hi / 1000}')
done

echo
echo "Start-up under Xvfb with openbox, Release build, median of $runs starts ($(nproc) cores):"
printf '%-20s %16s %18s %22s\n' "program" "mapped after" "(fastest-slowest)" "peak memory (VmHWM)"
for p in "${programs[@]}"; do
  awk -v p="$p" -v us="${t_med[$p]}" -v r="${t_range[$p]}" -v kib="${m_med[$p]}" \
    'BEGIN {printf "%-20s %13.1f ms %18s %18.1f MiB\n", p, us / 1000, "(" r ")", kib / 1024}'
done
awk -v a="${t_med[zandolor]}" -v b="${t_med[minimal_qt_window]}" \
    -v c="${m_med[zandolor]}" -v d="${m_med[minimal_qt_window]}" \
    'BEGIN {printf "%-20s %16.2f %18s %22.2f\n", "ratio", a / b, "", c / d}'

#!/usr/bin/env bash
# Helpers for a private X session: Xvfb on a free display with the openbox window manager,
# for the shell scripts (sourced) and for the tests in other languages ("run", at the end).
# Source this file, then:
#   x11_start [WIDTHxHEIGHT]   starts Xvfb and openbox, exports DISPLAY and a private
#                              XDG_DATA_HOME
#   x11_wait_window NAME [SEC] prints the id of the mapped window named NAME (bounded wait)
#   x11_stop                   ends every process started here (also run on exit)
#   x11_require_for_test TOOL...  for a test: exits 77 (skipped) without Xvfb, fails without a
#                              TOOL

x11_pids=()
x11_tmp=""

x11_require_for_test() {
  if ! command -v Xvfb >/dev/null; then
    echo "SKIP: Xvfb is not installed"
    exit 77
  fi
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
  done
}

x11_stop_processes() {
  local pid
  for pid in "${x11_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${x11_pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  x11_pids=()
}

x11_stop() {
  x11_stop_processes
  [ -n "$x11_tmp" ] && rm -rf "$x11_tmp"
  x11_tmp=""
}

# One attempt: Xvfb on display :$2 and openbox on it. Fails when the server does not come up
# (the number is taken) or the window manager cannot reach it.
x11_try_start() {
  local screen=$1 number=$2 i
  : >"$x11_tmp/display"
  # -displayfd reports the display once the server accepts connections.
  Xvfb ":$number" -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$x11_tmp/display" \
    >"$x11_tmp/xvfb.log" 2>&1 &
  x11_pids+=($!)
  for i in $(seq 100); do
    [ -s "$x11_tmp/display" ] && break
    kill -0 "${x11_pids[-1]}" 2>/dev/null || return 1
    sleep 0.1
  done
  [ -s "$x11_tmp/display" ] || return 1
  export DISPLAY=":$number"
  openbox --sm-disable >"$x11_tmp/openbox.log" 2>&1 &
  x11_pids+=($!)
  # The window manager is ready once it has announced itself on the root window.
  for i in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "${x11_pids[-1]}" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

x11_start() {
  local screen=${1:-1280x1024} attempt
  x11_tmp=$(mktemp -d)
  trap x11_stop EXIT
  # The session files of the programs started here stay in the private folder.
  export XDG_DATA_HOME="$x11_tmp/data"
  # A display number drawn at random from a wide range rather than the lowest free one: a
  # server that is just shutting down elsewhere removes the socket of its number, and one
  # started on the same number at that moment is left unreachable. A taken number (or any
  # other failed start) is retried on another.
  for attempt in 1 2 3 4 5; do
    x11_try_start "$screen" $((1000 + RANDOM % 30000)) && return 0
    x11_stop_processes
  done
  echo "Xvfb with openbox did not start" >&2
  cat "$x11_tmp/xvfb.log" "$x11_tmp/openbox.log" >&2
  return 1
}

# Starts a program in the session; its process is ended by x11_stop.
x11_run() {
  "$@" &
  x11_pids+=($!)
}

x11_wait_window() {
  local name=$1 timeout=${2:-20} i id
  for i in $(seq $((timeout * 10))); do
    id=$(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null | head -n1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  echo "window '$name' did not appear within ${timeout}s" >&2
  return 1
}

# Run as a command, for the tests in other languages:
#   scripts/x11-session.sh run COMMAND [ARG...]
# runs COMMAND in a private X session (DISPLAY and XDG_DATA_HOME set) and ends the session
# after it, with COMMAND's exit status; 77 (skipped) without Xvfb.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  [ "${1:-}" = run ] && [ $# -ge 2 ] || { echo "usage: $0 run COMMAND [ARG...]" >&2; exit 2; }
  shift
  x11_require_for_test openbox xprop xdotool
  x11_start || exit 1
  set +e
  "$@"
  status=$?
  x11_stop
  exit "$status"
fi

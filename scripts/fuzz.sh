#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time from its committed
# seed corpus. A finding fails the run and prints the reproducer (path and bytes).
# Usage: scripts/fuzz.sh [BUILD_DIR]   (FUZZ_SECONDS per target, default 45)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-fuzz}
seconds=${FUZZ_SECONDS:-45}

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZANDOLOR_BUILD_FUZZERS=ON -DZANDOLOR_BUILD_UI=OFF -DZANDOLOR_BUILD_BENCHMARKS=OFF \
  -DBUILD_TESTING=OFF -DZANDOLOR_WERROR=ON
targets=$(sed -n 's/^zandolor_fuzzer(\([a-z_]*\) .*/\1/p' fuzz/CMakeLists.txt)
cmake --build "$build" -j "$(nproc)" --target $targets

status=0
for t in $targets; do
  corpus=fuzz/corpus/${t%_fuzzer}
  work=$(mktemp -d)
  echo "-- $t: ${seconds}s from $corpus"
  if ! "$build/fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$work/" "$work" "$corpus" 2>"$work/log"; then
    tail -n 60 "$work/log"
    for a in "$work"/crash-* "$work"/timeout-* "$work"/oom-* "$work"/leak-*; do
      [ -e "$a" ] || continue
      echo "Reproducer $a (base64):"
      base64 "$a"
    done
    status=1
  else
    grep -E '^stat::(number_of_executed_units|new_units_added)' "$work/log" || true
  fi
  rm -rf "$work"
done
exit $status

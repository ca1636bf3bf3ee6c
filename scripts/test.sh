#!/usr/bin/env bash
# Builds and runs every test: the normal build with warnings as errors and the style checks
# (clang-format, clang-tidy), then (unless
# ZANDOLOR_QUICK=1) the whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer,
# and each fuzz target for a bounded time from its corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test

jobs=$(nproc)
build=${ZANDOLOR_BUILD_DIR:-build}

echo "== Build and test (${build})"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZANDOLOR_WERROR=ON
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs"
scripts/check-style.sh "$build"

[ "${ZANDOLOR_QUICK:-0}" = 1 ] && exit 0

echo "== Build and test with AddressSanitizer and UndefinedBehaviorSanitizer (${build}-asan)"
cmake -S . -B "$build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZANDOLOR_WERROR=ON \
      -DZANDOLOR_SANITIZE=ON -DZANDOLOR_BUILD_BENCHMARKS=OFF
cmake --build "$build-asan" -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$build-asan" --output-on-failure -j "$jobs"

if [ -x scripts/fuzz.sh ]; then
  echo "== Fuzz targets"
  scripts/fuzz.sh "$build-fuzz"
fi

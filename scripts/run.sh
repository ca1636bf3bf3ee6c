#!/usr/bin/env bash
# Builds the desktop program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
build=${ZANDOLOR_BUILD_DIR:-build-run}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
      -DZANDOLOR_BUILD_BENCHMARKS=OFF
cmake --build "$build" -j "$(nproc)" --target zandolor
exec "$build/app/zandolor" "$@"

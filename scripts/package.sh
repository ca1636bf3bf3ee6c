#!/usr/bin/env bash
# Builds the Debian package of both programs and prints its path.
# Usage: scripts/package.sh [BUILD_DIR]
# A new BUILD_DIR (default build-package) is configured as a release build with Debian's
# compiler and linker flags (dpkg-buildflags, all hardening on); an existing one is built as
# it is configured.
# Works without a terminal or standard input (CI).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-${ZANDOLOR_BUILD_DIR:-$root/build-package}}")
cd "$root"
scripts/install-deps.sh package >&2

if [ ! -f "$build/CMakeCache.txt" ]; then
  export DEB_BUILD_MAINT_OPTIONS=hardening=+all
  CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  LDFLAGS=$(dpkg-buildflags --get LDFLAGS) \
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
          -DZANDOLOR_BUILD_BENCHMARKS=OFF >&2
fi
cmake --build "$build" -j "$(nproc)" >&2
# CPack installs the build into a staging folder of its own and packs it.
rm -f "$build"/packages/zandolor_*.deb
(cd "$build" && cpack -G DEB) >&2
debs=("$build"/packages/zandolor_*.deb)
[ -f "${debs[0]}" ] || { echo "package.sh: cpack made no zandolor_*.deb" >&2; exit 1; }
echo "${debs[0]}"

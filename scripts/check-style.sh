#!/usr/bin/env bash
# Checks the house style: every C++ file as clang-format writes it, and the checks of
# .clang-tidy over every source folder (base/, core/, session/, lib/, tools/, ui/, app/), read
# from the compile database of BUILD_DIR.
# Usage: scripts/check-style.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

echo "== Format (clang-format)"
git ls-files -z --cached --others --exclude-standard '*.h' '*.cpp' |
  xargs -0 clang-format --dry-run --Werror

echo "== Static checks (clang-tidy, ${build}/compile_commands.json)"
if [ ! -f "$build/compile_commands.json" ]; then
  echo "no compile database in $build: configure the build first" >&2
  exit 1
fi
git ls-files -z --cached --others --exclude-standard 'base/*.cpp' 'core/*.cpp' 'session/*.cpp' \
    'lib/*.cpp' 'tools/*.cpp' 'ui/*.cpp' \
    'app/*.cpp' |
  xargs -0 -n 4 -P "$(nproc)" clang-tidy -p "$build" --quiet 2>/dev/null

#!/usr/bin/env bash
# Checks that the layers of tools/ form one order: a file of a layer includes only headers of
# its own layer and of the layers before it, and a layer's CMakeLists.txt links only to the
# libraries of the layers before it. The order, lowest first, is the one of tools/CMakeLists.txt.
# Usage: scripts/check-layers.sh [SOURCE_DIR]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

layers=(permanence cli report engine analyse commands replay)
rank() {
  local i
  for i in "${!layers[@]}"; do
    if [ "${layers[$i]}" = "$1" ]; then
      echo "$i"
      return
    fi
  done
  echo -1
}

faults=0
for dir in tools/*/; do
  layer=$(basename "$dir")
  own=$(rank "$layer")
  if [ "$own" -lt 0 ]; then
    echo "tools/$layer/: a folder that is no layer (add it to the order here and in tools/CMakeLists.txt)"
    faults=$((faults + 1))
    continue
  fi
  # Includes: #include "tools/<layer>/...".
  while IFS=: read -r file line used; do
    if [ "$(rank "$used")" -gt "$own" ] || [ "$(rank "$used")" -lt 0 ]; then
      echo "$file:$line: the layer $layer includes tools/$used/, a later layer"
      faults=$((faults + 1))
    fi
  done < <(grep -rnoE '^#include "tools/[a-z]+/' "$dir" --include='*.h' --include='*.cpp' |
           sed -E 's#^([^:]+):([0-9]+):\#include "tools/([a-z]+)/#\1:\2:\3#')
  # Links: zandolor_<layer> in the folder's CMakeLists.txt.
  if [ -f "$dir/CMakeLists.txt" ]; then
    while IFS=: read -r line used; do
      if [ "$(rank "$used")" -gt "$own" ]; then
        echo "$dir""CMakeLists.txt:$line: the layer $layer links zandolor_$used, a later layer"
        faults=$((faults + 1))
      fi
    done < <(grep -noE 'zandolor_[a-z]+' "$dir/CMakeLists.txt" | sed -E 's#^([0-9]+):zandolor_#\1:#')
  fi
done

if [ "$faults" -gt 0 ]; then
  echo "$faults include(s) or link(s) run from a layer to a later one" >&2
  exit 1
fi
echo "The tool layers ${layers[*]} include and link only downward."

#!/usr/bin/env bash
# Measures the peak memory of the back-test on a generated permanence stream of SIZE_MB
# megabytes, read from a named pipe (nothing is written to disk): lines of eleven spins, each
# padded with blanks to 1 KiB, so that the stream is large while the spins stay few enough to
# play in seconds. Prints the spins played and the peak resident memory (GNU time). Not a test:
# the figures depend on the machine.
#   scripts/measure-backtest-memory.sh [SIZE_MB] [PROGRAM] [OPTION...]
# (default 2048 MB and build/tools/replay/zandolor-replay; the options go to the back-test, e.g.
# --progression martingale or --compare)
set -euo pipefail
cd "$(dirname "$0")/.."

size_mb=${1:-2048}
program=${2:-build/tools/replay/zandolor-replay}
shift 2 2>/dev/null || shift $#
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkfifo "$dir/permanence"

line=$(printf '12,13,16,18,0,12,4,33,26,26,11%993s' '')  # 1,024 bytes with the line end
python3 -c "
import sys
line = sys.argv[1].encode() + b'\n'
block = line * 1024  # 1 MiB
out = sys.stdout.buffer
for _ in range(int(sys.argv[2])):
    out.write(block)
" "$line" "$size_mb" >"$dir/permanence" &

/usr/bin/time -f 'peak resident memory: %M KiB, %e s' \
    "$program" --permanence "$dir/permanence" --json --games zandolor,restanten,favoriten "$@" \
    | python3 -c "import json, sys; print('spins played:', json.load(sys.stdin)['spins'])"
wait

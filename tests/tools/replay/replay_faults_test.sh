#!/usr/bin/env bash
# The back-test and the simulation under failing input and output: a lost summary or a failed
# read is never reported as success, and no file is destroyed. Each case prints "ok - NAME" or
# "not ok - NAME: WHY"; the exit status is the number of failed cases.
#   replay_faults_test.sh REPLAY SHIM [sanitized] [CASE...]
# SHIM is the LD_PRELOAD library that makes reads or writes fail part-way; "sanitized" skips
# the cases that limit the address space (the sanitizers reserve more than the limit).
set -u
replay=$1 shim=$2 sanitized=${3:-0}
shift 3 2>/dev/null || shift $#
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failed=0
export ASAN_OPTIONS=${ASAN_OPTIONS:-}:verify_asan_link_order=0

# run ARGS...: runs the program with standard output and error in files; sets $status.
run() {
    "$replay" "$@" >"$dir/out" 2>"$dir/err"
    status=$?
}
# check NAME CONDITION WHY: one case's verdict.
check() {
    if eval "$2"; then echo "ok - $1"; else
        echo "not ok - $1: $3 (status $status, err: $(head -c 300 "$dir/err"))"
        failed=$((failed + 1))
    fi
}
no_output='[ ! -s "$dir/out" ]'

# A permanence of 400 lines of 31 bytes, written afresh for each case.
perm="$dir/perm.txt"
fresh_permanence() {
    for _ in $(seq 1 400); do echo "12,13,16,18,0,12,4,33,26,26,11"; done >"$perm"
}

chart_naming_an_input() {
    cp "$perm" "$dir/before.txt"
    ln -f "$perm" "$dir/link.txt"
    for chart in "$perm" "$dir/./perm.txt" "$dir/link.txt"; do
        cp "$dir/before.txt" "$perm"
        run --permanence "$perm" --chart "$chart"
        check "--chart $chart is refused" \
            "[ $status = 2 ] && $no_output && grep -q 'perm.txt' \"\$dir/err\"" \
            "the input was to be overwritten"
        check "--chart $chart leaves the input as it was" "cmp -s \"\$perm\" \"\$dir/before.txt\"" \
            "the permanence was overwritten"
    done
}

read_failing_mid_file() {
    local money
    for money in "" "--progression martingale" "--compare"; do
        # shellcheck disable=SC2086
        ZANDOLOR_FAIL_READ_AFTER=3000 LD_PRELOAD=$shim run --permanence "$perm" --json $money
        check "a read failing after 3000 bytes stops the run ${money:-without progression}" \
            "[ $status = 1 ] && $no_output && grep -q 'Zeile 97: Die Datei kann nicht gelesen werden: Ein-/Ausgabefehler.' \"\$dir/err\"" \
            "a summary of the spins read so far, or no reason and line"
    done
    run --permanence /proc/self/mem --json
    check "a file failing on its first read stops the run" \
        "[ $status = 1 ] && $no_output && grep -q 'Ein-/Ausgabefehler' \"\$dir/err\"" \
        "reported as a summary"
}

memory_stays_flat() {
    # 256 MB of blanks around a few spins, in 200 MB of address space: read a piece at a time,
    # every spin is played; read whole, memory runs out.
    { echo "1,2,3"; head -c 268435456 /dev/zero | tr '\0' ' '; echo "4,5"; } >"$dir/big.txt"
    (ulimit -v 200000; run --permanence "$dir/big.txt" --json; echo "$status" >"$dir/status")
    status=$(cat "$dir/status")
    check "a 256 MB permanence is read in 200 MB of memory" \
        "[ $status = 0 ] && grep -q '^{\"spins\":5,' \"\$dir/out\"" "not all spins were read"
    rm -f "$dir/big.txt"
    (ulimit -v 150000; run --simulate 1000000 --spins 1 --threads 1 --yes; echo "$status" >"$dir/status")
    status=$(cat "$dir/status")
    check "running out of memory is said in words" \
        "[ $status = 1 ] && grep -qx 'zandolor-replay: nicht genügend Arbeitsspeicher' \"\$dir/err\"" \
        "no plain message"
}

summary_to_a_full_or_closed_output() {
    local mode
    for mode in "--permanence $perm" "--simulate 3 --spins 10" "--help"; do
        # shellcheck disable=SC2086
        "$replay" $mode >/dev/full 2>"$dir/err"
        status=$?
        check "$mode to a full disk fails" \
            "[ $status = 1 ] && grep -q 'Datenträger voll' \"\$dir/err\"" "reported success"
        # shellcheck disable=SC2086
        "$replay" $mode 2>"$dir/err" >&-
        status=$?
        check "$mode to a closed standard output fails" \
            "[ $status = 1 ] && grep -q 'Datei ist nicht offen' \"\$dir/err\"" "reported success"
    done
    # With standard output closed, the chart's temporary file must not take its place.
    "$replay" --permanence "$perm" --chart "$dir/c.svg" 2>"$dir/err" >&-
    status=$?
    check "a closed standard output does not end up in the chart" \
        "[ $status = 1 ] && ! grep -q Endsaldo \"\$dir/c.svg\" 2>/dev/null" "summary in the chart"
}

unwritable_chart_found_first() {
    : >"$dir/plain"
    local chart
    for chart in "$dir/missing/c.svg" "$dir/plain/c.svg" "$dir"; do
        # Reading fails at once: an unchecked chart path would only be found after it.
        ZANDOLOR_FAIL_READ_AFTER=0 LD_PRELOAD=$shim run --permanence "$perm" --chart "$chart"
        check "--chart $chart is found unwritable before the work" \
            "[ $status = 1 ] && grep -q \"„\$chart“ („--chart“) kann nicht geschrieben werden: [A-Za-z]\" \"\$dir/err\"" \
            "found late or without its reason"
    done
}

chart_failing_part_way() {
    local mode
    for mode in "--permanence $perm" "--simulate 20 --spins 50"; do
        echo "the previous chart" >"$dir/c.svg"
        # shellcheck disable=SC2086
        ZANDOLOR_FAIL_WRITE_AFTER=1000 LD_PRELOAD=$shim run $mode --chart "$dir/c.svg"
        check "$mode: a chart failing part-way leaves the previous one" \
            "[ $status = 1 ] && [ \"\$(cat \"\$dir/c.svg\")\" = 'the previous chart' ] && \
             grep -q 'Datenträger voll' \"\$dir/err\"" "a fragment in its place"
        check "$mode: no temporary file is left behind" \
            "[ -z \"\$(find \"\$dir\" -name '.c.svg.*')\" ]" "a temporary file remains"
    done
}

# A chart named through a symbolic link: the file it leads to is never replaced, and a dangling
# link creates none; a device named through one (/dev/stdout) is written as before.
chart_through_a_symbolic_link() {
    local mode
    for mode in "--permanence $perm" "--simulate 20 --spins 50"; do
        echo v >"$dir/victim.svg"
        ln -sfn victim.svg "$dir/link.svg"
        ln -sfn none.svg "$dir/dangling.svg"
        for chart in link.svg dangling.svg; do
            # shellcheck disable=SC2086
            run $mode --chart "$dir/$chart"
            check "$mode: --chart $chart is refused" \
                "[ $status = 1 ] && $no_output && grep -q 'symbolische Verknüpfung' \"\$dir/err\"" \
                "written through the link"
            check "$mode: --chart $chart leaves the link and its file" \
                "[ -L \"\$dir/$chart\" ] && [ \"\$(cat \"\$dir/victim.svg\")\" = v ] && \
                 [ ! -e \"\$dir/none.svg\" ] && [ -z \"\$(find \"\$dir\" -name '.*.svg.*')\" ]" \
                "the file behind the link was written"
        done
        # shellcheck disable=SC2086
        run $mode --chart /dev/stdout
        check "$mode: --chart /dev/stdout is written" "[ $status = 0 ] && grep -q '<svg' \"\$dir/out\"" \
            "a device behind a link refused"
    done
}

cases=("$@")
[ ${#cases[@]} = 0 ] && cases=(chart_naming_an_input read_failing_mid_file
    summary_to_a_full_or_closed_output unwritable_chart_found_first chart_failing_part_way
    chart_through_a_symbolic_link)
[ ${#cases[@]} = 6 ] && [ "$sanitized" != 1 ] && cases+=(memory_stays_flat)
for c in "${cases[@]}"; do
    fresh_permanence
    "$c"
done
exit "$failed"

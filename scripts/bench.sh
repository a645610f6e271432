#!/usr/bin/env bash
# Measures the deliverable's hot paths and prints one table (Markdown): each figure beside its
# reference measured in the same run, their ratio and the goal. Timings come from Google
# Benchmark (the least CPU time of several repetitions, figure and reference interleaved);
# instruction counts from Callgrind, exact. Builds the `bench` preset (the 32-bit Linux
# deliverable's flags) first; installs what is missing, as scripts/test.sh does.
#
#   scripts/bench.sh [--suite]
#
# --suite also times the whole test suite: scripts/test.sh in a fresh clone of the committed
# work tree, all three builds from nothing, on two cores.
set -euo pipefail
cd "$(dirname "$0")/.."

suite=0
[ "${1:-}" = "--suite" ] && suite=1

scripts/setup.sh valgrind

cmake --preset bench >/dev/null
cmake --build --preset bench -j "$(nproc)" >/dev/null

bin=build/bench/bin
work=build/bench/measurements
mkdir -p "$work"
status=0
rows=()

# Instructions Callgrind counts inside FUNCTION (a pattern), over the whole run of the program.
instructions() {
    local name=$1 function=$2
    shift 2
    valgrind --tool=callgrind --callgrind-out-file="$work/$name.callgrind" --toggle-collect="$function" \
        "$@" >"$work/$name.log" 2>&1 || { echo "$name: the probe failed (see $work/$name.log)" >&2; return 1; }
    awk '/^summary:/ { print $2 }' "$work/$name.callgrind"
}

# Timed rows.
if ! "$bin/quorvel-bench" --benchmark_repetitions=7 --benchmark_enable_random_interleaving=true \
        >"$work/timed.tsv" 2>"$work/timed.log"; then
    status=1
fi
while IFS=$'\t' read -r row figure reference ratio goal verdict; do
    rows+=("| $row | $figure | $reference | $ratio | $goal | $verdict |")
done <"$work/timed.tsv"

# The hooked call: one post handler that ignores, minus the same call unhooked.
calls=100000
if plain=$(instructions hook_plain '*MakeCalls*' "$bin/quorvel-hook-probe" plain $calls) &&
   hooked=$(instructions hook_hooked '*MakeCalls*' "$bin/quorvel-hook-probe" hooked $calls); then
    per_call=$(( (hooked - plain) / calls ))
    rows+=("| Hooked call, one post handler that ignores | $per_call instructions | $(( plain / calls )) unhooked | - | report | reported |")
else
    rows+=("| Hooked call, one post handler that ignores | - | - | - | report | WRONG ANSWER, not counted |")
    status=1
fi

if [ $suite -eq 1 ]; then
    clone=$(mktemp -d)
    git clone -q . "$clone/quorvel"
    start=$(date +%s)
    if taskset -c 0,1 "$clone/quorvel/scripts/test.sh" >"$work/suite.log" 2>&1; then
        seconds=$(( $(date +%s) - start ))
        verdict=$([ $seconds -le 1200 ] && echo met || echo MISSED)
        rows+=("| Whole test suite, all three builds, 2 cores | $(( seconds / 60 )) min $(( seconds % 60 )) s | - | - | <= 20 min | $verdict |")
    else
        rows+=("| Whole test suite, all three builds, 2 cores | - | - | - | <= 20 min | tests failed (see $work/suite.log) |")
        status=1
    fi
    rm -rf "$clone"
fi

echo "Machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'), $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "| Figure | Measured | Reference | Ratio | Goal | Verdict |"
echo "|---|---|---|---|---|---|"
printf '%s\n' "${rows[@]}"
exit $status

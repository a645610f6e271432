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

# Runs a probe under Callgrind, counting only inside FUNCTION (a pattern), and only from the
# probe's MeasuredFramesBegin on where it has one (the frame probe's setup ends there); the
# profile is $work/NAME.callgrind, the probe's output $work/NAME.log.
profile() {
    local name=$1 function=$2
    shift 2
    valgrind --tool=callgrind --callgrind-out-file="$work/$name.callgrind" --compress-strings=no \
        --compress-pos=no --toggle-collect="$function" --zero-before='MeasuredFramesBegin*' \
        "$@" >"$work/$name.log" 2>&1 ||
        { echo "$name: the probe failed (see $work/$name.log)" >&2; return 1; }
}
# Every instruction counted in the profile NAME.
counted() { awk '/^summary:/ { print $2 }' "$work/$1.callgrind"; }
# The plug-in's own instructions in the profile NAME (bench/own_instructions.awk).
plugin_own() { awk -v own=quorvel_mm_i486.so -f bench/own_instructions.awk "$work/$1.callgrind"; }

# Timed rows.
if ! "$bin/quorvel-bench" --benchmark_repetitions=7 --benchmark_enable_random_interleaving=true \
        >"$work/timed.tsv" 2>"$work/timed.log"; then
    status=1
fi
while IFS=$'\t' read -r row figure reference ratio goal verdict; do
    rows+=("| $row | $figure | $reference | $ratio | $goal | $verdict |")
done <"$work/timed.tsv"

# The simulated server on the crowded map, in server seconds per second.
if ! "$bin/quorvel-crowd-bench" --benchmark_repetitions=7 >"$work/crowd.tsv" 2>"$work/crowd.log"; then
    status=1
fi
while IFS=$'\t' read -r row figure reference ratio goal verdict; do
    rows+=("| $row | $figure | $reference | $ratio | $goal | $verdict |")
done <"$work/crowd.tsv"

# The frame update, round running, 64 players: idle, and each holding a drum, in the best case
# (all looking straight ahead, all due in the same frames) and the typical one (views in every
# direction, a quarter of the holders due in every frame).
frames=400
if profile frame_idle 'QuorvelPlugin::GameFrame*' "$bin/quorvel-frame-probe" idle $frames &&
   profile frame_holders 'QuorvelPlugin::GameFrame*' "$bin/quorvel-frame-probe" holders $frames &&
   profile frame_typical 'QuorvelPlugin::GameFrame*' "$bin/quorvel-frame-probe" typical $frames; then
    idle=$(( $(plugin_own frame_idle) / frames ))
    per_update() { echo $(( $(plugin_own "$1") / $(awk '/^frames/ { print $4 }' "$work/$1.log") )); }
    best=$(per_update frame_holders)
    typical=$(per_update frame_typical)
    rows+=("| Frame update, round running, 64 idle records | $idle instructions per frame | - | - | <= 60 | $([ $idle -le 60 ] && echo met || echo MISSED) |")
    rows+=("| Frame update, 64 holders, per holder update, best case: looking straight ahead, grabs started in one frame | $best instructions | - | - | <= 400 | $([ $best -le 400 ] && echo met || echo MISSED) |")
    rows+=("| Frame update, 64 holders, per holder update, typical: views in every direction, grabs started in different frames | $typical instructions | - | - | report | reported |")
else
    rows+=("| Frame update | - | - | - | - | WRONG ANSWER, not counted |")
    status=1
fi

# The hooked call: one post handler that ignores, minus the same call unhooked.
calls=100000
if profile hook_plain '*MakeCalls*' "$bin/quorvel-hook-probe" plain $calls &&
   profile hook_hooked '*MakeCalls*' "$bin/quorvel-hook-probe" hooked $calls; then
    plain=$(counted hook_plain)
    per_call=$(( ($(counted hook_hooked) - plain) / calls ))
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

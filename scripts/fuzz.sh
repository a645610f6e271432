#!/usr/bin/env bash
# Builds the fuzzers (clang, 32-bit, AddressSanitizer and UndefinedBehaviorSanitizer) and runs
# each for SECONDS (default 60) on its corpus, fuzz/corpus/NAME. Inputs that reach new code
# are kept in build/fuzz/corpus/NAME, not in the repository; an input that crashes a fuzzer
# is left in build/fuzz/crashes/ and fails the run (turn it into a test).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
case "$seconds" in
    ''|*[!0-9]*) echo "usage: scripts/fuzz.sh [SECONDS]" >&2; exit 2 ;;
esac

scripts/setup.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

mkdir -p build/fuzz/crashes
status=0
for fuzzer in build/fuzz/bin/*_fuzzer; do
    name=$(basename "$fuzzer" _fuzzer)
    mkdir -p "build/fuzz/corpus/$name"
    # Absolute paths: the simulated server works from its server root, as a real one does.
    options=(-max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=8192
             -artifact_prefix="$PWD/build/fuzz/crashes/$name-" -print_final_stats=1)
    [ -f "fuzz/$name.dict" ] && options+=(-dict="$PWD/fuzz/$name.dict")
    echo "=== fuzz $name (${seconds} s) ==="
    if ! "$fuzzer" "${options[@]}" "$PWD/build/fuzz/corpus/$name" "$PWD/fuzz/corpus/$name" > "build/fuzz/$name.log" 2>&1; then
        tail -n 40 "build/fuzz/$name.log"
        echo "fuzz $name: FAILED (input in build/fuzz/crashes/)"
        status=1
    else
        grep -E '^stat::number_of_executed_units|^Done' "build/fuzz/$name.log" || true
    fi
done
exit $status

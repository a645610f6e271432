#!/usr/bin/env bash
# A long soak of the simulated server with the real plug-in, in the sanitizer build:
#   scripts/soak.sh [FRAMES] [SEED]
# FRAMES defaults to 100000 (25 minutes of server time); without SEED a new one is drawn.
# Prints the soak's summary and whether the sanitizers reported anything; the full log of
# lines and output is build/dev/soak.log. Exits non-zero when a check failed.
set -euo pipefail
cd "$(dirname "$0")/.."

frames=${1:-100000}
seed=${2:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}

scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)" >/dev/null

# Absolute: the simulated server works from its server root, as a real one does.
log=$PWD/build/dev/soak.log
report=build/dev/soak-sanitizer.txt
status=0
# A small quarantine: freed memory still poisoned for a while, but the resident size measures
# what the server keeps rather than what the sanitizer holds back.
ASAN_OPTIONS=quarantine_size_mb=4:detect_leaks=1 \
    build/dev/bin/quorvel-soak --seed "$seed" --log "$log" "$frames" 2>"$report" || status=$?

reports=$(grep -cE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$report" || true)
echo "  sanitizer reports: $reports"
if [ "$reports" -ne 0 ]; then
    grep -m5 -E 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$report"
    echo "  (the whole report: $report)"
    status=1
fi
[ $status -eq 0 ] && echo "soak passed" || echo "soak FAILED (seed $seed: scripts/soak.sh $frames $seed)"
exit $status

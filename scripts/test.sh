#!/usr/bin/env bash
# Builds and runs every test in the three builds: 32-bit Linux, the sanitizer build, and
# Windows (cross-built, run under Wine), then each fuzzer briefly. Fails when any test fails
# in any build or a fuzzer finds a crash.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

source scripts/wine_prefix.sh

jobs=$(nproc)
status=0
for preset in linux dev windows; do
    echo "=== $preset ==="
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs" || status=1
done
# Each fuzzer a few seconds on its corpus, so that a regression shows here; longer runs on
# demand with scripts/fuzz.sh.
scripts/fuzz.sh 5 || status=1
exit $status

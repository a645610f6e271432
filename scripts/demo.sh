#!/usr/bin/env bash
# Builds the 32-bit Linux deliverable and runs a short scenario in the simulated server.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --preset linux >/dev/null
cmake --build --preset linux -j "$(nproc)" >/dev/null
exec build/linux/bin/quorvel-sim scenarios/demo.txt

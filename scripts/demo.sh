#!/usr/bin/env bash
# Builds the 32-bit Linux deliverable and runs a short scenario in the simulated server.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --preset linux >/dev/null
cmake --build --preset linux -j "$(nproc)" >/dev/null
# A copy of the build's game directory, with the demo's configuration in place of the sample.
game=build/linux/demo-game
rm -rf "$game"
cp -a build/linux/game "$game"
cp scenarios/demo_config.txt "$game/addons/quorvel/quorvel_config.txt"
exec build/linux/bin/quorvel-sim --game "$game" scenarios/demo.txt

#!/usr/bin/env bash
# Runs one of the examples: scripts/example.sh NAME [quorvel-sim options]. Builds the 32-bit
# Linux deliverable, copies the build's game directory to build/linux/example-game, installs
# examples/NAME_config.txt there as the configuration when the example has one, and runs
# examples/NAME.txt in the simulated server.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 1 ] || [ ! -f "examples/$1.txt" ]; then
    echo "usage: scripts/example.sh NAME [OPTIONS], NAME one of:" $(cd examples && ls *.txt | grep -v _config.txt | sed 's/\.txt$//') >&2
    exit 2
fi
name=$1
shift

scripts/setup.sh
cmake --preset linux >/dev/null
cmake --build --preset linux -j "$(nproc)" >/dev/null

game=build/linux/example-game
rm -rf "$game"
cp -a build/linux/game "$game"
[ -f "examples/${name}_config.txt" ] && cp "examples/${name}_config.txt" "$game/addons/quorvel/quorvel_config.txt"
exec build/linux/bin/quorvel-sim --game "$game" "$@" "examples/$name.txt"

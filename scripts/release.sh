#!/usr/bin/env bash
# Builds the release archives, quorvel-<version>-linux.tar.gz and quorvel-<version>-windows.zip,
# into dist/. Each holds a game directory's tree (addons/...): unpacking it into a server's game
# directory installs the plug-in. Before an archive is kept, its build checks the binary and
# installs the archive into an empty game directory of the simulated server and runs a
# scenario there (the Windows one under Wine).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

source scripts/wine_prefix.sh

mkdir -p dist
for preset in linux windows; do
    echo "=== $preset ==="
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$(nproc)"
    ctest --preset "$preset" -R '^(release_archive_installs|deliverable_binary)$'
    cp build/"$preset"/release/quorvel-*-"$preset".* dist/
done
ls -l dist/

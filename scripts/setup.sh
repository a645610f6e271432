#!/usr/bin/env bash
# Installs what the builds need on a Debian machine: CMake and Ninja, the 32-bit toolchain,
# mingw-w64 for the Windows build, Wine to run its programs, GoogleTest's sources, clang
# with its runtimes (libFuzzer and the sanitizers, 32-bit included) for the fuzzers, and
# 32-bit Google Benchmark (the benchmarks build beside the tests). Further package names given
# as arguments are installed too (scripts/bench.sh adds Valgrind).
set -euo pipefail

packages=(cmake ninja-build g++ g++-multilib g++-mingw-w64-i686 wine wine32:i386 googletest clang libclang-rt-dev
          libbenchmark-dev:i386 "$@")

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

needs_i386=0
dpkg --print-foreign-architectures | grep -qx i386 || needs_i386=1

if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Run as root:" >&2
    [ $needs_i386 -eq 1 ] && echo "  dpkg --add-architecture i386" >&2
    echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
    exit 1
fi

[ $needs_i386 -eq 1 ] && dpkg --add-architecture i386
apt-get update -q
DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"

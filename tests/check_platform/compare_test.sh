#!/usr/bin/env bash
# The readers and the comparison of scripts/check-platform.sh on a fixture: the dumps of a
# small probe (fixture/probe.cpp) compiled against fixture/real.h and fixture/ours.h the way
# the script compiles the real headers and ours. Iface is declared as it must be on each
# platform (a destructor, overloads Microsoft's compiler reverses, a class result, a variadic
# method, parameter types each compiler spells its own way) and agrees everywhere; Broken,
# Record, Kind, NO_INDEX and the string hold one fault of each kind. Needs no real headers and
# no compiler.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
readers="$here/../../scripts/check-platform"
fixture="$here/fixture"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

awk -f "$readers/types.awk" -f "$readers/dwarf_layout.awk" "$fixture/linux_real.dwarf" >"$work/lr"
awk -f "$readers/types.awk" -f "$readers/dwarf_layout.awk" "$fixture/linux_ours.dwarf" >"$work/lo"
awk -f "$readers/types.awk" -f "$readers/dwarf_layout.awk" "$fixture/windows_ours.dwarf" >"$work/wo"
awk -f "$readers/types.awk" -f "$readers/msvc_layout.awk" "$fixture/windows_real.layout" >"$work/wr"
awk -f "$readers/types.awk" -f "$readers/dwarf_layout.awk" "$fixture/windows_real.dwarf" | grep '^enum' >>"$work/wr"
for side in lr wr; do awk -f "$readers/preprocessed_strings.awk" "$fixture/real.ii" >>"$work/$side"; done
for side in lo wo; do awk -f "$readers/preprocessed_strings.awk" "$fixture/ours.ii" >>"$work/$side"; done

status=0
awk -f "$readers/compare.awk" -v list="$fixture/list.txt" -v linux_real="$work/lr" -v linux_ours="$work/lo" \
    -v windows_real="$work/wr" -v windows_ours="$work/wo" \
    "$fixture/list.txt" "$work/lr" "$work/lo" "$work/wr" "$work/wo" >"$work/table" || status=$?

if ! diff -u "$fixture/expected.txt" "$work/table"; then
    echo "the table differs from fixture/expected.txt" >&2
    exit 1
fi
if [ "$status" -ne 1 ]; then
    echo "exit status $status for a table with differences, expected 1" >&2
    exit 1
fi

#!/usr/bin/env bash
# Measures our platform stand-in against the real platform: compiles one probe against the
# real headers (the engine SDK's and the host's) and against ours, 32-bit, for Linux as GCC
# lays classes out and for Windows as Microsoft's compiler does, and prints a table of every
# virtual slot, field offset, structure size and constant that the boundary list
# (scripts/check-platform/boundary.txt) names, with a verdict per row.
#
#   scripts/check-platform.sh SDK_DIR HOST_DIR
#
# SDK_DIR: alliedmodders/hl2sdk at branch episode1; HOST_DIR: alliedmodders/metamod-source at
# commit ef9cc2d. Exit 0 when every row agrees, 1 on any difference, 2 when it cannot measure
# (a tree or a tool missing, a probe that does not compile).
#
# How each layout is had:
# - Linux: g++ -m32 with debug information, which names every virtual method with its slot
#   and every field with its offset (read with llvm-dwarfdump).
# - Windows, ours: what our Windows build's compiler, mingw-w64's GCC, gives our headers
#   (they apply Microsoft's rules by hand), read the same way.
# - Windows, real: clang's model of Microsoft's compiler (--target=i686-pc-windows-msvc) and
#   its layout dumps. The SDK's headers do not compile for that target against mingw's C
#   headers, so they are preprocessed in the Linux configuration first, by clang (GCC's
#   preprocessed C headers use attributes only GCC knows), and the one Microsoft-only
#   declaration that changes a layout is put back: CBaseEntity is __single_inheritance, so the
#   member-function pointer in typedescription_t is 4 bytes.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
project="$(dirname "$here")"
data="$here/check-platform"
list="$data/boundary.txt"

fail() {
    echo "check-platform: $*" >&2
    exit 2
}

source "$here/platform_trees.sh"
platform_trees check-platform.sh public/eiface.h sourcemm/ISmmPlugin.h "$@"

# The first of the names that is installed, or a message naming the Debian package.
find_tool() {
    local package="$1"
    shift
    for name in "$@"; do
        if command -v "$name" >/dev/null 2>&1; then
            echo "$name"
            return
        fi
    done
    fail "$1 is not installed (Debian package $package)"
}
gxx="$(find_tool g++-multilib g++)"
mingw="$(find_tool g++-mingw-w64-i686 i686-w64-mingw32-g++-posix i686-w64-mingw32-g++)"
clangxx="$(find_tool clang clang++)"
dwarfdump="$(find_tool llvm llvm-dwarfdump llvm-dwarfdump-16 llvm-dwarfdump-15 llvm-dwarfdump-14)"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

real_defines=(-DPROBE_REAL -D_LINUX -DLINUX -Dstricmp=strcasecmp -D_stricmp=strcasecmp -Dstrnicmp=strncasecmp
              -D_strnicmp=strncasecmp -Dstrcmpi=strcasecmp -D_snprintf=snprintf -D_vsnprintf=vsnprintf -D_alloca=alloca)
real_includes=(-I"$sdk/public" -I"$sdk/public/dlls" -I"$sdk/public/engine" -I"$sdk/public/tier0" -I"$sdk/public/tier1"
               -I"$sdk/public/vstdlib" -I"$sdk/tier1" -I"$host" -I"$host/sourcemm" -I"$host/sourcehook")
# Optimised, so that GCC records the value of a constant variable (the layouts do not change).
gcc_debug=(-O1 -g -fno-eliminate-unused-debug-types -femit-class-debug-always)

# Runs a compiler; on failure shows its first errors and stops.
compile() {
    local what="$1"
    shift
    if ! "$@" >"$work/$what.out" 2>"$work/$what.err"; then
        echo "check-platform: the probe does not compile for $what:" >&2
        grep -m 20 -E 'error|Error' "$work/$what.err" >&2 || head -n 20 "$work/$what.err" >&2
        exit 2
    fi
}

cd "$work"

# The headers: the real ones or all of ours.
{
    echo "#if defined(PROBE_REAL)"
    awk -v sdk="$sdk" -v host="$host" '$1 == "include" { printf "#include \"%s/%s\"\n", ($2 == "host" ? host : sdk), $3 }' "$list"
    echo "#else"
    (cd "$project/platform/include" && find . -name '*.h' | sed 's|^\./||' | LC_ALL=C sort | sed 's|.*|#include "&"|')
    echo "#endif"
} >headers.h

# The items: the list, each "prefix P" replaced by a value row for every macro of ours named
# P... that the list does not name already.
compile linux-ours-macros "$gxx" -m32 -std=gnu++17 -E -dM -I"$project/platform/include" -x c++ headers.h
compile windows-ours-macros "$mingw" -std=gnu++17 -E -dM -I"$project/platform/include" -x c++ headers.h
cat linux-ours-macros.out windows-ours-macros.out | awk '$1 == "#define" && $2 !~ /\(/ { print $2 }' | LC_ALL=C sort -u >our-macros
awk 'FILENAME == macros { macro[++macros_total] = $1; next }
     $1 == "value" || $1 == "string" { named[$2] = 1; if ($3 != "") named[$3] = 1 }
     { line[++lines] = $0; kind[lines] = $1; prefix[lines] = $2 }
     END {
         for (i = 1; i <= lines; i++) {
             if (kind[i] != "prefix") { print line[i]; continue }
             for (m = 1; m <= macros_total; m++)
                 if (index(macro[m], prefix[i]) == 1 && !(macro[m] in named)) {
                     print "value " macro[m]
                     named[macro[m]] = 1
                 }
         }
     }' macros=our-macros our-macros "$list" >items

# The probe: the headers, then each constant as something the compiler's debug information
# or preprocessed text shows.
{
    echo '#include "headers.h"'
    awk '$1 == "value" || $1 == "string" { print $1, $2; if ($3 != "") print $1, $3 }' items | while read -r kind name; do
        echo "#ifdef $name"
        if [ "$kind" = value ]; then
            echo "enum probe_value_$name { probe_value_${name}_is = ($name) };"
        else
            echo "static const char *const probe_string_$name = $name;"
        fi
        echo "#endif"
    done
} >probe.cpp

compile linux-real "$gxx" -m32 -std=gnu++98 -fpermissive -w "${real_defines[@]}" "${real_includes[@]}" "${gcc_debug[@]}" \
    -save-temps=obj -c probe.cpp -o linux-real.o
compile linux-ours "$gxx" -m32 -std=gnu++17 -w -I"$project/platform/include" "${gcc_debug[@]}" \
    -save-temps=obj -c probe.cpp -o linux-ours.o
compile windows-ours "$mingw" -std=gnu++17 -w -I"$project/platform/include" "${gcc_debug[@]}" \
    -save-temps=obj -c probe.cpp -o windows-ours.o
for config in linux-real linux-ours windows-ours; do
    "$dwarfdump" --debug-info "$config.o" | awk -f "$data/types.awk" -f "$data/dwarf_layout.awk" >"$config.facts"
    awk -f "$data/preprocessed_strings.awk" "$config.ii" >>"$config.facts"
done
compile windows-real-preprocessed "$clangxx" -E --target=i686-linux-gnu -std=c++98 "${real_defines[@]}" "${real_includes[@]}" \
    probe.cpp -o windows-real.pre
# The real constant variables (not macros) the items name: clang records no value for them,
# so the probe's form of a constant is added for each that GCC found.
{
    echo "class __single_inheritance CBaseEntity;"
    cat windows-real.pre
    awk 'FILENAME == "items" { if ($1 == "value") wanted[$2] = 1; next }
         $1 == "const" && ($2 in wanted) { printf "enum probe_value_%s { probe_value_%s_is = (%s) };\n", $2, $2, $2 }' \
        items linux-real.facts
} >windows-real.ii
compile windows-real "$clangxx" --target=i686-pc-windows-msvc -fms-extensions -std=gnu++98 -w \
    -gdwarf -fno-eliminate-unused-debug-types -fstandalone-debug \
    -Xclang -fdump-vtable-layouts -Xclang -fdump-record-layouts -c -x c++-cpp-output windows-real.ii -o windows-real.o

awk -f "$data/types.awk" -f "$data/msvc_layout.awk" windows-real.out >windows-real.facts
"$dwarfdump" --debug-info windows-real.o | awk -f "$data/types.awk" -f "$data/dwarf_layout.awk" | grep '^enum' >>windows-real.facts || true
awk -f "$data/preprocessed_strings.awk" windows-real.ii >>windows-real.facts

awk -f "$data/compare.awk" -v list=items -v linux_real=linux-real.facts -v linux_ours=linux-ours.facts \
    -v windows_real=windows-real.facts -v windows_ours=windows-ours.facts \
    items linux-real.facts linux-ours.facts windows-real.facts windows-ours.facts

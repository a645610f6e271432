#!/usr/bin/env bash
# What a server operator relies on when dropping the binary into a server, old ones included:
# it exports only CreateInterface, and it needs nothing beyond the system's own libraries (no
# C++ runtime, no MinGW runtime DLLs, no glibc newer than the README names).
#   check_deliverable.sh linux|windows|sanitized FILE
set -uo pipefail
kind=$1 file=$2
fail() { echo "FAIL: $*"; exit 1; }
[ -f "$file" ] || fail "$file is missing"

# The libraries the deliverable may need. Beside the system's own, exactly one of the engine's:
# its support library (vstdlib), where the SDK's console classes find the engine's console
# through GetCVarIF, as real plug-ins do.
allowed_linux="libc.so.6 libm.so.6 libdl.so.2 ld-linux.so.2 vstdlib_i486.so"
allowed_windows="kernel32.dll msvcrt.dll user32.dll advapi32.dll ntdll.dll vstdlib.dll"
# The oldest glibc the Linux deliverable runs on, as the README names it.
glibc_floor=2.3

# Callers built by old GCC (Linux) or by Microsoft's compiler (Windows) keep the stack only
# 4-byte aligned. A function that reads or writes its frame (through %esp, or below %ebp as a
# frame pointer; %ebp at or above zero is an ordinary register or the caller's arguments) with
# an SSE instruction that needs 16-byte alignment, any but the scalar, 8-byte and unaligned
# forms, must realign %esp itself. A part GCC split off a function (NAME.cold) runs in its
# parent's frame and counts as it.
realigns_stack() {
    local objdump=$1 unrealigned
    unrealigned=$("$objdump" -d --no-show-raw-insn "$file" | awk '
        BEGIN {
            scalar = "^((add|sub|mul|div|sqrt|max|min|rcp|rsqrt|ucomi|comi|cmp[a-z]*)s[sd]|cvtt?(ss2sd|sd2ss|s[sd]2si|si2s[sd])l?)$"
            narrow = "^(mov(ss|sd|d|q|lps|hps|lpd|hpd)|cvt(ps2pd|dq2pd)|pinsr[bwdq]|pextr[bwdq])$"
            unaligned = "^(movups|movupd|movdqu|lddqu)$"
        }
        /^[0-9a-f]+ <.*>:$/ { name = substr($2, 2, length($2) - 3); sub(/\.cold.*/, "", name) }
        /and +\$0xfffffff0,%esp/ { realigns[name] = 1 }
        /%xmm/ && /(\(%esp|-0x[0-9a-f]+\(%ebp)/ && $2 !~ scalar && $2 !~ narrow && $2 !~ unaligned { aligned[name] = 1 }
        END { for (name in aligned) if (!realigns[name]) print name }')
    [ -z "$unrealigned" ] || fail "keeps SSE values on a stack it does not realign:" $unrealigned
}

allowed() { [[ " $1 " == *" $2 "* ]]; }

case $kind in
linux | sanitized)
    defined=$(nm -D --defined-only "$file" | awk '{print $3}' | sort -u | tr '\n' ' ')
    [ "$defined" = "CreateInterface " ] || fail "defines dynamic symbols: $defined"
    [ "$kind" = sanitized ] && exit 0
    dynamic=$(readelf -d "$file")
    needed=$(echo "$dynamic" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | tr '\n' ' ')
    for lib in $needed; do
        allowed "$allowed_linux" "$lib" || fail "needs $lib"
    done
    # Before glibc 2.34 dlopen lives there, and nothing else would load it into our scope.
    allowed "$needed" libdl.so.2 || fail "does not list libdl.so.2 as needed (needs: $needed)"
    # Loaders before glibc 2.5 read only the SysV table, later ones prefer the GNU one.
    for table in HASH GNU_HASH; do
        echo "$dynamic" | grep -q "($table)" || fail "carries no $table symbol hash table"
    done
    # A loader refuses the binary if any version it asks of the C library is unknown to it.
    newest=$(readelf -V "$file" | sed -n 's/.*Name: GLIBC_\([0-9.]*\).*/\1/p' | sort -uV | tail -1)
    [ -n "$newest" ] || fail "asks no GLIBC version at all (readelf -V)"
    [ "$(printf '%s\n%s\n' "$newest" "$glibc_floor" | sort -V | tail -1)" = "$glibc_floor" ] ||
        fail "needs glibc $newest, newer than $glibc_floor"
    # Static initialisation: the plug-in object before any other object of ours (the console
    # objects above all), hence destroyed after them.
    first=""
    for word in $(readelf -x .init_array "$file" | awk '/^  0x/ {print $2, $3, $4, $5}'); do
        [[ $word =~ ^[0-9a-f]{8}$ ]] || continue
        address=$(printf '%08x' "0x${word:6:2}${word:4:2}${word:2:2}${word:0:2}")
        name=$(nm "$file" | awk -v a="$address" '$1 == a && $3 ~ /^_GLOBAL__sub_I/ {print $3}')
        [ -n "$name" ] && { first=$name; break; }
    done
    case $first in *plugin_object*) ;; *) fail "first static initialiser is ${first:-none}, not the plug-in object's" ;; esac
    realigns_stack objdump
    ;;
windows)
    dump=$(i686-w64-mingw32-objdump -p "$file")
    exports=$(echo "$dump" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' | awk 'NR > 1 && NF {print $NF}' | tr '\n' ' ')
    [ "$exports" = "CreateInterface " ] || fail "exports: $exports"
    for dll in $(echo "$dump" | sed -n 's/^\s*DLL Name: //p'); do
        allowed "$allowed_windows" "${dll,,}" || fail "imports $dll"
    done
    realigns_stack i686-w64-mingw32-objdump
    ;;
*) fail "unknown kind $kind" ;;
esac
echo "ok: $file"

#!/usr/bin/env bash
# What a server operator relies on when dropping the binary into a server: it exports only
# CreateInterface, and it needs nothing beyond the system's own libraries (no C++ runtime,
# no MinGW runtime DLLs, no recent glibc).
#   check_deliverable.sh linux|windows|sanitized FILE
set -uo pipefail
kind=$1 file=$2
fail() { echo "FAIL: $*"; exit 1; }
[ -f "$file" ] || fail "$file is missing"

case $kind in
linux | sanitized)
    defined=$(nm -D --defined-only "$file" | awk '{print $3}' | sort -u | tr '\n' ' ')
    [ "$defined" = "CreateInterface " ] || fail "defines dynamic symbols: $defined"
    [ "$kind" = sanitized ] && exit 0
    needed=$(readelf -d "$file" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | tr '\n' ' ')
    for lib in $needed; do
        case $lib in libc.so.6 | libm.so.6 | libdl.so.2 | ld-linux.so.2) ;; *) fail "needs $lib" ;; esac
    done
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
    newest=$(objdump -T "$file" | grep -oE 'GLIBC_[0-9]+(\.[0-9]+)+' | sed 's/GLIBC_//' | sort -uV | tail -1)
    floor=2.17
    [ "$(printf '%s\n%s\n' "$newest" "$floor" | sort -V | tail -1)" = "$floor" ] ||
        fail "needs glibc $newest, newer than $floor"
    ;;
windows)
    dump=$(i686-w64-mingw32-objdump -p "$file")
    exports=$(echo "$dump" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' | awk 'NR > 1 && NF {print $NF}' | tr '\n' ' ')
    [ "$exports" = "CreateInterface " ] || fail "exports: $exports"
    for dll in $(echo "$dump" | sed -n 's/^\s*DLL Name: //p'); do
        case ${dll,,} in kernel32.dll | msvcrt.dll | user32.dll | advapi32.dll | ntdll.dll) ;; *) fail "imports $dll" ;; esac
    done
    ;;
*) fail "unknown kind $kind" ;;
esac
echo "ok: $file"

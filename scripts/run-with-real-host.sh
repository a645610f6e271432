#!/usr/bin/env bash
# Runs every example under the real Metamod:Source 1.3d host and under ours, and prints what
# differs in what players, the game and the plug-in show.
#   scripts/run-with-real-host.sh SDK_DIR HOST_DIR
# SDK_DIR: alliedmodders/hl2sdk at branch episode1, extracted; HOST_DIR: alliedmodders/
# metamod-source at commit ef9cc2d, extracted. Both stay outside the project: the real host is
# built from HOST_DIR, for 32-bit Linux, in a folder of its own under ${TMPDIR:-/tmp}, against
# the SDK's headers and its tier1 sources and linked against our support libraries; nothing of
# it enters the project tree. The real host's Windows build needs Microsoft's compiler, so this
# runs on Linux only.
# Each example runs in two copies of the build's server tree, one with our host and one with
# the real host in addons/metamod/bin/; the hosts' own lines ([META] ..., `meta list`) and the
# trees' paths are left out of the comparison. Exit status: 0 nothing differs, 1 something
# does, 2 the real host could not be built or a tool is missing.
set -uo pipefail
cd "$(dirname "$0")/.."

if [ $# -ne 2 ] || [ ! -d "$1/public" ] || [ ! -d "$2/sourcemm" ]; then
    echo "usage: scripts/run-with-real-host.sh SDK_DIR HOST_DIR (hl2sdk episode1, metamod-source ef9cc2d)" >&2
    exit 2
fi
sdk=$(cd "$1" && pwd)
host=$(cd "$2" && pwd)
command -v g++ >/dev/null || { echo "run-with-real-host: g++ with 32-bit support is needed" >&2; exit 2; }

cmake --preset linux >/dev/null && cmake --build --preset linux -j 5 >/dev/null ||
    { echo "run-with-real-host: the linux build failed" >&2; exit 2; }
build=$PWD/build/linux

work=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-real-host.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The host as its Makefile builds it, less what today's compilers take otherwise: C++98 with
# its permissive reading, no hidden visibility (which would hide CreateInterface under GCC 5
# and later), no -Werror; tier1 from the SDK's sources.
flags=(-m32 -std=gnu++98 -fpermissive -O2 -w -fPIC -fno-exceptions -fno-rtti -msse -D_LINUX -DNDEBUG
       -Dstricmp=strcasecmp -D_stricmp=strcasecmp -D_strnicmp=strncasecmp -Dstrnicmp=strncasecmp
       -D_snprintf=snprintf -D_vsnprintf=vsnprintf -D_alloca=alloca -Dstrcmpi=strcasecmp)
includes=(-I"$host/sourcemm" -I"$sdk/public" -I"$sdk/public/dlls" -I"$sdk/public/engine" -I"$sdk/public/tier0"
          -I"$sdk/public/tier1" -I"$sdk/public/vstdlib" -I"$sdk/tier1" -I"$host" -I"$host/sourcehook")
sources=("$host"/sourcemm/{oslink,util,concommands,CSmmAPI,sourcemm,CPlugin}.cpp "$host/sourcehook/sourcehook.cpp"
         "$sdk/tier1/convar.cpp" "$sdk/tier1/strtools.cpp")
mkdir -p "$work/obj"
for source in "${sources[@]}"; do
    (cd "$host/sourcemm" && g++ "${includes[@]}" "${flags[@]}" -c "$source" -o "$work/obj/$(basename "$source" .cpp).o") ||
        { echo "run-with-real-host: $source does not compile" >&2; exit 2; }
done
g++ -m32 -shared "$work"/obj/*.o -o "$work/server_i486.so" "$build/bin/tier0_i486.so" "$build/bin/vstdlib_i486.so" \
    -ldl -lm -static-libgcc -Wl,--no-undefined ||
    { echo "run-with-real-host: the real host does not link" >&2; exit 2; }

# What the players, the game and the plug-in show: the hosts' own lines and the tree's path out.
shown() {
    sed -e "s|$2|GAME|g" "$1" | grep -v -e '^\[META\]' -e '^Listing [0-9]* plugins*:$' -e '^  \[[0-9]*\] ' \
        -e '^-Id- ' -e '^\[[0-9][0-9]\] ' -e '^No plugins loaded\.$'
}

differs=0
for script in examples/*.txt; do
    name=$(basename "$script" .txt)
    case $name in *_config) continue ;; esac
    for which in ours real; do
        root=$work/$name-$which
        mkdir -p "$root/bin"
        cp -a "$build/game" "$root/game"
        cp "$build/bin/tier0_i486.so" "$build/bin/vstdlib_i486.so" "$root/bin/"
        [ -f "examples/${name}_config.txt" ] && cp "examples/${name}_config.txt" "$root/game/addons/quorvel/quorvel_config.txt"
        [ "$which" = real ] && cp "$work/server_i486.so" "$root/game/addons/metamod/bin/server_i486.so"
        "$build/bin/quorvel-sim" -game "$root/game" "$script" >"$work/$name-$which.out" 2>&1
        echo "exit status $?" >>"$work/$name-$which.out"
        shown "$work/$name-$which.out" "$root/game" >"$work/$name-$which.shown"
    done
    if diff -u --label "$name under our host" --label "$name under the real host" \
        "$work/$name-ours.shown" "$work/$name-real.shown"; then
        echo "$name: the same under both hosts ($(wc -l <"$work/$name-ours.shown") lines)"
    else
        differs=1
    fi
done
exit $differs

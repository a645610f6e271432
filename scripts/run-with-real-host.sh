#!/usr/bin/env bash
# Runs every example under the real Metamod:Source 1.3d host and under ours, and prints what
# differs in what the players, the game and the plug-in show.
#
#   scripts/run-with-real-host.sh SDK_DIR HOST_DIR
#
# SDK_DIR: alliedmodders/hl2sdk at branch episode1; HOST_DIR: alliedmodders/metamod-source at
# commit ef9cc2d. Exit 0 when nothing differs, 1 when something does, 2 when it cannot build
# or run.
#
# The real host is built from HOST_DIR's sourcemm/ and sourcehook/ and SDK_DIR's tier1
# convar.cpp and strtools.cpp, for 32-bit Linux, in a scratch folder under $TMPDIR: nothing of
# it enters the project. Its Makefile's flags, except -fvisibility=hidden (today's GCC then
# hides its CreateInterface) and -Werror; linked against the build's own tier0 and vstdlib.
#
# Each example runs as scripts/example.sh runs it (the build's server tree copied, the
# example's configuration installed), once with the tree as built and once with the real
# host in our host's place, addons/metamod/bin/server_i486.so, which gameinfo.txt names before
# the game's own folder. Both runs use the same folder, so paths print alike. The hosts' own
# lines are left out of the comparison: lines beginning "[META]", and what a `meta` line
# prints on the server console or a client's, but for the plug-in's hints, chat and
# [QUORVEL] and [SIGSYM] lines.
set -euo pipefail
cd "$(dirname "$0")/.."
project="$(pwd)"

fail() {
    echo "run-with-real-host: $*" >&2
    exit 2
}

source scripts/platform_trees.sh
platform_trees run-with-real-host.sh "public/eiface.h tier1/convar.cpp tier1/strtools.cpp" \
    "sourcemm/sourcemm.cpp sourcemm/ISmmPlugin.h sourcehook/sourcehook.cpp" "$@"
command -v g++ >/dev/null 2>&1 || fail "g++ is not installed (Debian packages g++ g++-multilib)"

scripts/setup.sh || fail "the packages the build needs are missing"
cmake --preset linux >/dev/null || fail "cmake --preset linux failed"
cmake --build --preset linux -j "$(nproc)" >/dev/null || fail "the linux build failed (cmake --build --preset linux)"
build="$project/build/linux"

work="$(mktemp -d "${TMPDIR:-/tmp}/quorvel-real-host.XXXXXX")"
keep=0
cleanup() {
    if [ $keep -eq 1 ]; then
        echo "run-with-real-host: the runs are kept in $work" >&2
    else
        rm -rf "$work"
    fi
}
trap cleanup EXIT

# --- The real host, as its Makefile builds it, with the changes above.
objects="$work/host-build"
mkdir -p "$objects"
flags=(-m32 -std=gnu++98 -fpermissive -O2 -funroll-loops -pipe -fPIC -fno-exceptions -fno-rtti -msse
       -Wall -Wno-non-virtual-dtor
       -D_LINUX -DNDEBUG -Dstricmp=strcasecmp -D_stricmp=strcasecmp -D_strnicmp=strncasecmp
       -Dstrnicmp=strncasecmp -D_snprintf=snprintf -D_vsnprintf=vsnprintf -D_alloca=alloca
       -Dstrcmpi=strcasecmp)
includes=(-I"$host/sourcemm" -I"$sdk/public" -I"$sdk/public/dlls" -I"$sdk/public/engine"
          -I"$sdk/public/tier0" -I"$sdk/public/tier1" -I"$sdk/public/vstdlib" -I"$sdk/tier1"
          -I"$host" -I"$host/sourcehook")
sources=("$host"/sourcemm/{oslink,util,concommands,CSmmAPI,sourcemm,CPlugin}.cpp
         "$host/sourcehook/sourcehook.cpp" "$sdk/tier1/convar.cpp" "$sdk/tier1/strtools.cpp")
log="$objects/build.log"
for source in "${sources[@]}"; do
    if ! g++ "${flags[@]}" "${includes[@]}" -c "$source" -o "$objects/$(basename "$source" .cpp).o" >>"$log" 2>&1; then
        grep -E "error|fatal" "$log" | head -20 >&2
        keep=1
        fail "the real host does not compile: $source (all of it in $log)"
    fi
done
real_host="$objects/server_i486.so"
if ! g++ -m32 -shared -o "$real_host" "$objects"/*.o -L"$build/bin" -l:tier0_i486.so -l:vstdlib_i486.so \
        -static-libgcc -ldl -lm -Wl,--no-undefined >>"$log" 2>&1; then
    tail -20 "$log" >&2
    keep=1
    fail "the real host does not link (all of it in $log)"
fi

# --- One server tree per run, at one place.
server="$work/server"
host_library="game/addons/metamod/bin/server_i486.so"

# Lays out the build's server tree at $server with the example's configuration; with "real",
# the real host in our host's place.
make_tree() {
    local example="$1" which="$2"
    rm -rf "$server"
    mkdir -p "$server/bin"
    cp -a "$build/bin/tier0_i486.so" "$build/bin/vstdlib_i486.so" "$server/bin/"
    cp -a "$build/game" "$server/game"
    [ -f "examples/${example}_config.txt" ] && cp "examples/${example}_config.txt" "$server/game/addons/quorvel/quorvel_config.txt"
    [ -f "$server/$host_library" ] || fail "the build's server tree has no host at $host_library"
    if [ "$which" = real ]; then
        cp "$real_host" "$server/$host_library"
        # An operator puts the host's folder first among the game's search paths.
        if ! grep -Eq '^[[:space:]]*GameBin[[:space:]]+\|gameinfo_path\|addons/metamod/bin([[:space:]]|$)' "$server/game/gameinfo.txt"; then
            sed -i '/^[[:space:]]*SearchPaths[[:space:]]*$/,/{/ s|{|{\n\t\t\tGameBin\t\|gameinfo_path\|addons/metamod/bin|' "$server/game/gameinfo.txt"
        fi
    fi
}

# The example with a marker line echoed before and after each `meta` line, at the server
# console or a client's (`as NAME meta ...`), so that what the host prints can be cut out.
begin_mark="@@ host lines begin"
end_mark="@@ host lines end"
mark_host_lines() {
    awk -v begin="echo $begin_mark" -v end="echo $end_mark" '
        { meta = ($1 == "meta") || ($1 == "as" && $3 == "meta") }
        meta { print begin }
        { print }
        meta { print end }' "$1"
}

# What is compared: the output without the host's own lines, then the exit status. What the
# plug-in does while a `meta` line runs (the hints of a pause, its load lines) stays in.
compared_lines() {
    awk -v begin="$begin_mark" -v end="$end_mark" '
        $0 == begin { cut = 1; next }
        $0 == end { cut = 0; next }
        /^\[META\]/ { next }
        cut && !/^\[(hint|chat) -> / && !/^\[(QUORVEL|SIGSYM)\]/ { next }
        { print }' "$1"
}

run_example() {
    local example="$1" which="$2" status=0
    make_tree "$example" "$which"
    mark_host_lines "examples/$example.txt" >"$work/$example.script"
    "$build/bin/quorvel-sim" --game "$server/game" "$work/$example.script" >"$work/$example.$which.log" 2>&1 || status=$?
    { compared_lines "$work/$example.$which.log"; echo "(exit status $status)"; } >"$work/$example.$which.compared"
    return $status
}

differ=0
examples=()
for script in examples/*.txt; do
    case "$script" in *_config.txt) continue ;; esac
    examples+=("$(basename "$script" .txt)")
done
for example in "${examples[@]}"; do
    if ! run_example "$example" ours; then
        cat "$work/$example.ours.log" >&2
        keep=1
        fail "$example does not run under our host: nothing to compare with"
    fi
    run_example "$example" real || true
    if diff -u --label "$example, our host" --label "$example, the real 1.3d host" \
            "$work/$example.ours.compared" "$work/$example.real.compared"; then
        echo "$example: the same under both hosts ($(grep -vc '^(exit status' "$work/$example.ours.compared") lines compared)"
    else
        differ=1
    fi
done

if [ $differ -eq 1 ]; then
    keep=1
    echo "run-with-real-host: the examples differ under the real host"
    exit 1
fi
echo "run-with-real-host: ${#examples[@]} examples, nothing differs"

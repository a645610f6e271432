# Sourced by the scripts that read the real platform: takes SDK_DIR and HOST_DIR from their
# command line into $sdk and $host, absolute, after checking that each is the tree it should
# be by files it must hold. The caller defines fail (print, exit 2).
#
#   platform_trees SCRIPT "SDK files" "HOST files" "$@"

platform_trees() {
    local script=$1 sdk_files=$2 host_files=$3 f
    shift 3
    [ $# -eq 2 ] || { echo "usage: scripts/$script SDK_DIR HOST_DIR" >&2; exit 2; }
    local sdk_is="the engine SDK, alliedmodders/hl2sdk at branch episode1"
    local host_is="the host, alliedmodders/metamod-source at commit ef9cc2d"
    sdk="$(cd "$1" 2>/dev/null && pwd)" || fail "SDK_DIR $1 is not a directory ($sdk_is)"
    host="$(cd "$2" 2>/dev/null && pwd)" || fail "HOST_DIR $2 is not a directory ($host_is)"
    for f in $sdk_files; do
        [ -f "$sdk/$f" ] || fail "SDK_DIR $sdk has no $f: not $sdk_is"
    done
    for f in $host_files; do
        [ -f "$host/$f" ] || fail "HOST_DIR $host has no $f: not $host_is"
    done
}

# Sourced by the scripts that run Windows programs, from the repository's top: a Wine prefix
# of the build's own, made and settled before tests start Wine in parallel (programs racing to
# create a prefix fail).
export WINEPREFIX="$PWD/build/wineprefix" WINEDEBUG=-all
if [ ! -d "$WINEPREFIX" ]; then
    mkdir -p build
    wineboot --init >/dev/null 2>&1 || true
    wineserver --wait || true
fi

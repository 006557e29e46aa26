#!/usr/bin/env bash
# Installs a build under a scratch prefix, and checks that the game runs from there with all its assets.
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cmake --install "$1" --prefix "$scratch/prefix" >/dev/null
cd "$scratch"

status=0
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout --preserve-status 5 \
    prefix/bin/pebblekin --save-dir saves 2>log || status=$?
if ((status != 0)) || grep -q 'Missing' log; then
    cat log >&2
    echo "The installed game failed, with status $status." >&2
    exit 1
fi
echo "The installed game runs."

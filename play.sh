#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
source "$root/scripts/packages.sh"

install_missing "${PLAY_PACKAGES[@]}"
leave_sudo "$root/play.sh" "$@"
(
    cd "$root"
    cmake --preset release --log-level=WARNING
    cmake --build --preset release --target pebblekin
)
exec "$root/build/release/pebblekin" "$@"

# The Debian packages that the project needs, and what it takes to install the missing ones.
# Sourced by play.sh, test.sh and .ci/run.

GAME_PACKAGES=(g++ cmake ninja-build pkgconf libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libgles-dev
    libegl-mesa0 libgl1-mesa-dri libfreetype-dev libsqlite3-dev fonts-woowa-bm)
PLAY_PACKAGES=("${GAME_PACKAGES[@]}" xdg-utils)
TEST_PACKAGES=("${GAME_PACKAGES[@]}" libgtest-dev libgmock-dev libbenchmark-dev default-jdk-headless xvfb xdotool)

# Where it can't install them it names them and carries on, since they may be there under other names.
install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|[[:space:]])installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || as_root=(sudo)
    if command -v apt-get >/dev/null && { ((EUID == 0)) || command -v sudo >/dev/null; }; then
        echo "Installing ${missing[*]}"
        "${as_root[@]}" apt-get update || true
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" &&
            return 0
    fi
    echo "These Debian packages, or your system's equivalents, are needed: ${missing[*]}" >&2
}

# Under sudo only the installing is for root: the build and the save must stay the player's own, or the
# next start without sudo would find neither. Starts the given script again as the user who owns it.
leave_sudo() {
    ((EUID == 0 && ${SUDO_UID:-0} != 0)) && [[ $(stat -c %u "$1") == "$SUDO_UID" ]] || return 0
    [[ -d /run/user/$SUDO_UID ]] && export XDG_RUNTIME_DIR=/run/user/$SUDO_UID
    exec runuser -u "$SUDO_USER" -- "$@"
}

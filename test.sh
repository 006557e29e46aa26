#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Needs no display, GPU or sound card.
#   ./test.sh [release|sanitize] [ctest options]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source scripts/packages.sh

preset=release
if [[ ${1:-} == release || ${1:-} == sanitize ]]; then
    preset=$1
    shift
fi

install_missing "${TEST_PACKAGES[@]}"
leave_sudo "$PWD/test.sh" "$preset" "$@"
cmake --preset "$preset" -DPEBBLEKIN_TESTS=ON -DPEBBLEKIN_REQUIRE_JNI=ON \
    -DCMAKE_COMPILE_WARNING_AS_ERROR="${WARNINGS_AS_ERRORS:-OFF}"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"

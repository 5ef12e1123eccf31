#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

game=$root/build/release/bin/tansybrook
# A built game answers --help and --version at once.
if [[ -x $game ]]; then
    for argument in "$@"; do
        [[ $argument == --help || $argument == -h || $argument == --version ]] && exec "$game" "$@"
    done
fi

install_missing_packages
build release tansybrook content
exec "$game" "$@"

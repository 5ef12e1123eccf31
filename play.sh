#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_missing_packages
build release tansybrook content
exec "$root/build/release/bin/tansybrook" "$@"

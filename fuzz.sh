#!/usr/bin/env bash
# ./fuzz.sh [TARGET] [SECONDS]   fuzzes one target, or all of them, for five minutes each unless told otherwise
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_missing_packages
build asan tansybrook-fuzz content
exec python3 -B "$root/scripts/fuzz.py" "$@"

#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks and runs them. Arguments go to the benchmark program, whose last line
# is one JSON object of the measured ratios.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_missing_packages
build release tansybrook-bench content
cd "$root"
exec build/release/bin/tansybrook-bench "$@"

#!/usr/bin/env bash
# ./test.sh          everything: the source checks, then the tests in the release and the sanitizer build
# ./test.sh FILTER   a quick run: the format of the changed files, the include, console and page checks, then, in the dev
#                    build, the tests a GoogleTest filter selects; a plain word means *word*
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_missing_packages
exec python3 -B "$root/scripts/run_tests.py" "$@"

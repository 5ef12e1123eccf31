# Shared by play.sh, test.sh and bench.sh. Everything here prints to stderr, leaving stdout to the program that is run.
# shellcheck shell=bash

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs those packages of scripts/packages.txt that this machine lacks.
install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install the equivalents of scripts/packages.txt by hand." >&2
        return
    fi
    local missing
    mapfile -t missing < <(comm -23 \
        <(grep -vE '^\s*(#|$)' "$root/scripts/packages.txt" | sort -u) \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}" >&2
    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo "${as_root[@]}")
    fi
    "${as_root[@]}" apt-get update -qq >&2 || echo "Could not refresh the package lists; trying the old ones." >&2
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]
build() {
    local preset=$1 folder=$root/build/$1
    shift
    echo "Building $preset..." >&2
    # A build folder remembers where it was configured, and is useless once the project has moved.
    if [[ ! -f $folder/build.ninja ]] || ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$root" "$folder/CMakeCache.txt"; then
        (cd "$root" && cmake --preset "$preset" --fresh >/dev/null) || return
    fi
    cmake --build "$folder" --parallel "$(build_jobs)" --target "${@:-all}" >&2
}

# A compiler a core, as far as there is a gigabyte of memory for each. JOBS overrides it.
build_jobs() {
    awk -v cores="$(nproc)" -v jobs="${JOBS:-}" '/^MemAvailable/ {
        gigabytes = int($2 / 1048576)
        print jobs ? jobs : gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores
    }' /proc/meminfo
}

# Sourced by run, check and bench/run: the Debian packages that they need, and the build.

# Without a libdecor plug-in the window has no title bar under Wayland.
BUILD_PACKAGES=(g++ make cmake libsdl2-dev libgif-dev libdecor-0-plugin-1-cairo)
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev xvfb x11-xkb-utils xdotool libx11-dev)
CLANG_PACKAGES=(clang clang-format clang-tidy)

# Installs those of the packages that are missing. Without apt it can only name them, and hopes for the best.
install_missing() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is no Debian system. If the build fails, install what corresponds to: $*" >&2
        return
    fi
    local installed package missing=() sudo=()
    installed=$(dpkg-query -W -f '${Package} ${db:Status-Status}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        grep -qxF "$package installed" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build FOLDER TARGET [CMAKE OPTIONS]: silent unless it fails.
build() {
    local folder=$1 target=$2
    shift 2
    mkdir -p "$folder"
    [[ -e $folder/bin/lumrascn ]] || echo "Building in $folder for the first time ..." >&2
    {
        if (($#)) || [[ ! -e $folder/cmake_install.cmake ]]; then cmake -S . -B "$folder" "$@"; fi &&
            cmake --build "$folder" --target "$target" --parallel "$(nproc)"
    } >"$folder/build.log" 2>&1 || {
        cat "$folder/build.log" >&2
        return 1
    }
}

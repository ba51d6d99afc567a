# Sourced by run, check and bench/run: the Debian packages that they need, and the build.

# Without a libdecor plug-in the window has no title bar under Wayland.
BUILD_PACKAGES=(g++ make cmake ninja-build libsdl2-dev libgif-dev libdecor-0-plugin-1-cairo)
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev xvfb x11-xkb-utils xdotool libx11-dev)
CLANG_PACKAGES=(clang clang-format clang-tidy)

# has_line TEXT LINE. Not grep: starting it for each question would be most of the time that ./run takes.
has_line() {
    [[ $'\n'$1$'\n' == *$'\n'"$2"$'\n'* ]]
}

# install_packages PACKAGE...: in one command, so that sudo asks once. One stale source fails the update, but seldom
# the install.
install_packages() {
    local sudo=()
    if ((EUID != 0)); then
        command -v sudo >/dev/null || return 1
        sudo=(sudo)
    fi
    echo "Installing $*" >&2
    "${sudo[@]}" bash -c 'apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@"' bash "$@"
}

# Installs those of the packages that are missing. Where it cannot, it names them and hopes for the best.
install_missing() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is no Debian system. If the build fails, install what corresponds to: $*" >&2
        return
    fi
    local installed package missing=()
    installed=$(dpkg-query -W -f '${Package} ${db:Status-Status}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        has_line "$installed" "$package installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    install_packages "${missing[@]}" ||
        echo "Going on without some packages. An administrator can add them with: apt-get install ${missing[*]}" >&2
}

# fits FOLDER GENERATOR: CMake can neither follow a checkout that has moved nor change a folder's generator.
fits() {
    local cache
    cache=$(<"$1/CMakeCache.txt")
    has_line "$cache" "CMAKE_HOME_DIRECTORY:INTERNAL=$PWD" && has_line "$cache" "CMAKE_GENERATOR:INTERNAL=$2"
}

# build FOLDER TARGET [CMAKE OPTIONS]: silent unless it fails.
build() {
    local folder=$1 target=$2
    shift 2
    local generator=Ninja builder=(ninja) # make can take a second to find that there is nothing to do
    command -v ninja >/dev/null || generator="Unix Makefiles" builder=(make -j "$(nproc)")

    [[ ! -e $folder/CMakeCache.txt ]] || fits "$folder" "$generator" || rm -rf "$folder"
    if [[ ! -e $folder/bin/lumrascn ]]; then
        echo "Building in $folder ..." >&2
        mkdir -p "$folder"
    fi
    {
        if (($#)) || [[ ! -e $folder/cmake_install.cmake ]]; then cmake -S . -B "$folder" -G "$generator" "$@"; fi &&
            "${builder[@]}" -C "$folder" "$target"
    } >"$folder/build.log" 2>&1 || {
        cat "$folder/build.log" >&2
        return 1
    }
}

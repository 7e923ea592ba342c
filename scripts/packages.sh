# shellcheck shell=bash
# Debian packages: those installed on the machine, and those only fetched into the cache.

PACKAGES=(
    g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix mingw-w64-tools libz-mingw-w64-dev
    cmake ninja-build ccache clang-format dpkg-dev googletest python3
    wine wine64 xvfb fonts-liberation
    xdotool imagemagick pngcheck ghostscript
)

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

install_packages() {
    local states package missing=()
    states=$(dpkg-query -W -f '<${Package} ${db:Status-Status}>' "${PACKAGES[@]}" 2>/dev/null || true)
    for package in "${PACKAGES[@]}"; do
        [[ $states == *"<$package installed>"* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        -o DPkg::Lock::Timeout=600 "${missing[@]}" >/dev/null
}

# The address at which this machine reaches Debian's main archive.
debian_mirror() {
    local mirror
    # shellcheck disable=SC2016 # The format is apt's, not the shell's.
    mirror=$(apt-get indextargets --no-release-info --format '$(REPO_URI)' \
        'Release: bookworm' 'Component: main' 'Identifier: Packages' | sed -n 1p)
    [[ $mirror ]] || die "apt has no source for Debian 12 (bookworm)"
    echo "$mirror"
}

# private_apt FOLDER TYPE SUITE ARCHITECTURE ARGUMENT...: runs apt-get in FOLDER on a state of its own in which
# nothing is installed, so that the machine's packages and architectures stay as they are.
private_apt() {
    local folder=$1 type=$2 suite=$3 architecture=$4 mirror
    shift 4
    mirror=$(debian_mirror)
    mkdir -p "$folder"/{lists/partial,archives/partial}
    touch "$folder/status"
    echo "$type [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $suite main" >"$folder/sources.list"
    local options=(
        -o Dir::State::lists="$folder/lists" -o Dir::State::status="$folder/status"
        -o Dir::State::extended_states="$folder/extended_states" -o Dir::Cache="$folder"
        -o Dir::Etc::sourcelist="$folder/sources.list" -o Dir::Etc::sourceparts=/dev/null
        -o APT::Architecture="$architecture" -o APT::Architectures="$architecture"
        -o APT::Sandbox::User="$(id -un)" -o Debug::NoLocking=true -o Acquire::Retries=3
    )
    (cd "$folder" && apt-get "${options[@]}" update && apt-get "${options[@]}" -y "$@")
}

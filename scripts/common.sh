# shellcheck shell=bash
# Places and helpers that every script uses.

set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Whatever is fetched or prepared once lives here, shared by all checkouts of one user.
export ORVEK_CACHE=${ORVEK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orvek-draw}

say() { echo "==> $*" >&2; }

die() {
    echo "error: $*" >&2
    exit 1
}

# module_of PRESET: the control that a CMake preset builds.
module_of() { echo "$ROOT/build/$1/ORVEK DRAW.OCX"; }

# target_of PRESET: x86 or x64.
target_of() { echo "${1%%-*}"; }

# cached NAME MESSAGE COMMAND...: has COMMAND fill the cache folder NAME, unless that was done before. The folder is
# passed as last argument. Checkouts that ask at the same time wait for the first; an interrupted attempt starts over.
cached() {
    local folder=$ORVEK_CACHE/$1 message=$2
    shift 2
    [[ -e $folder.done ]] && return
    mkdir -p "$ORVEK_CACHE"
    (
        flock 9
        [[ -e $folder.done ]] && exit
        say "$message"
        rm -rf "$folder"
        mkdir "$folder"
        trap '[[ -e $folder.done ]] || { tail -n 30 "$folder.log" >&2; die "the full log is $folder.log"; }' EXIT
        ("$@" "$folder") >"$folder.log" 2>&1 9>&-
        touch "$folder.done"
    ) 9>"$folder.lock"
}

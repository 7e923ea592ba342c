# shellcheck shell=bash
# libpng and GoogleTest have no MinGW packages, so they are cross-built from Debian's sources into the cache.

fetch_libpng() {
    private_apt "$1/apt" deb-src bookworm amd64 source libpng1.6
    mv "$1"/apt/libpng1.6-*/ "$1/source"
    rm -rf "$1/apt"
}

# cross_build TARGET SOURCE DESTINATION CMAKE_OPTION...
cross_build() {
    local target=$1 source=$2 destination=$3
    shift 3
    cmake -G Ninja -S "$source" -B "$destination/build" --toolchain "$ROOT/cmake/toolchains/$target.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$destination" "$@"
    cmake --build "$destination/build" --target install
    rm -rf "$destination/build"
}

build_libraries() {
    cross_build "$1" "$ORVEK_CACHE/libpng/source" "$2" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
    cross_build "$1" /usr/src/googletest "$2" -DCMAKE_CXX_STANDARD=20
}

# prepare_libraries TARGET
prepare_libraries() {
    cached libpng "Fetching the source of libpng" fetch_libpng
    cached "libraries-$1" "Building libpng and GoogleTest for $1" build_libraries "$1"
}

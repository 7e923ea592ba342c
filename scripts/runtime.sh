# shellcheck shell=bash
# The two Wine runtimes. The 64-bit one is the machine's. The 32-bit one is unpacked into the cache and runs under
# QEMU, which needs neither a second dpkg architecture nor a kernel that executes 32-bit programs.

unpack_wine32() {
    local root=$1 package
    private_apt "$root/apt" deb bookworm i386 install --download-only --no-install-recommends wine32 wine
    for package in "$root"/apt/archives/*.deb; do
        dpkg -x "$package" "$root"
    done
    rm -rf "$root/apt"

    # Wine's installation script marks MinGW's zlib as one of its own libraries; wineboot hangs without it.
    local zlib=$root/usr/lib/i386-linux-gnu/wine/i386-windows/zlib1.dll
    cp /usr/i686-w64-mingw32/lib/zlib1.dll "$zlib"
    printf 'Wine builtin DLL' | dd of="$zlib" bs=32 seek=2 conv=sync,notrunc
}

# Debian 12's own QEMU spins for most of a minute whenever Wine starts; the backport does not.
unpack_qemu() {
    local root=$1
    private_apt "$root/apt" deb bookworm-backports amd64 download qemu-user
    dpkg --fsys-tarfile "$root"/apt/qemu-user_*.deb | tar -x -C "$root" ./usr/bin/qemu-i386
    rm -rf "$root/apt"

    # Wine starts every process through the preloader beside its loader.
    cat >"$root/usr/lib/wine/wine-preloader" <<SCRIPT
#!/bin/sh
exec "$root/usr/bin/qemu-i386" -L "$root" \\
    -E LD_LIBRARY_PATH="$root/lib/i386-linux-gnu:$root/usr/lib/i386-linux-gnu" "\$@"
SCRIPT
    chmod +x "$root/usr/lib/wine/wine-preloader"
}

unpack_runtime32() {
    unpack_wine32 "$1"
    unpack_qemu "$1"
}

# use_runtime TARGET: sets Wine's environment, WINE (the command that starts a program), WINE_LIBRARIES and WINE_VERSION.
# shellcheck disable=SC2034 # They are read by session.sh.
use_runtime() {
    WINE_VERSION=$(dpkg-query -W -f '${Version}' wine64)
    export WINESERVER=/usr/lib/wine/wineserver64
    export WINEDEBUG=${WINEDEBUG:--all,err+seh}
    export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe,winedbg.exe='
    # The locale chooses the ANSI code page; this one gives 1252.
    export LC_ALL=C.UTF-8
    if [[ $1 == x86 ]]; then
        local root=$ORVEK_CACHE/wine32-$WINE_VERSION
        cached "${root##*/}" "Fetching the 32-bit Wine runtime" unpack_runtime32
        export WINEARCH=win32 WINELOADER=$root/usr/lib/wine/wine
        WINE=("$WINELOADER-preloader" "$WINELOADER")
        WINE_LIBRARIES=$root/usr/lib/i386-linux-gnu/wine/i386-windows
    else
        export WINEARCH=win64 WINELOADER=/usr/lib/wine/wine64
        WINE=("$WINELOADER")
        WINE_LIBRARIES=/usr/lib/x86_64-linux-gnu/wine/x86_64-windows
    fi
}

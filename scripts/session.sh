# shellcheck shell=bash
# A session is a throw-away Wine prefix with its server and, where wanted, a virtual display. Sessions share no
# registry, clipboard, focus or pointer, and end with the shell that started them.

# windows_path FILE
windows_path() { echo "Z:${1//\//\\}"; }

# begin_session FOLDER: the folder is removed when the shell exits.
begin_session() {
    SESSION=$1
    export WINEPREFIX=$SESSION/prefix
    trap end_session EXIT
    trap 'exit 130' INT TERM HUP
}

end_session() {
    stop_wine
    if [[ ${DISPLAY_PROCESS:-} ]]; then
        kill "$DISPLAY_PROCESS" 2>/dev/null || true
        wait "$DISPLAY_PROCESS" || true
    fi
    rm -rf "$SESSION"
}

# A program of the 32-bit Wine that hung before it reached the server outlives the server's end. It is known by the
# prefix in its environment.
kill_leftovers() {
    local environment pid
    for environment in /proc/[0-9]*/environ; do
        pid=${environment#/proc/}
        pid=${pid%/environ}
        if ((pid != $$ && pid != BASHPID)) && grep -qzxF "WINEPREFIX=$WINEPREFIX" "$environment" 2>/dev/null &&
            grep -qzF wine "/proc/$pid/cmdline" 2>/dev/null; then
            kill -KILL "$pid" 2>/dev/null || true
        fi
    done
}

stop_wine() {
    [[ -d $WINEPREFIX ]] || return 0
    "$WINESERVER" --kill || true
    "$WINESERVER" --wait
    kill_leftovers
    # Debian's Wine notes here the temporary folder that it made for the server's socket.
    if [[ -s $WINEPREFIX/wineserver ]]; then
        rm -rf "${TMPDIR:-/tmp}/$(<"$WINEPREFIX/wineserver")" "$WINEPREFIX/wineserver"
    fi
}

start_virtual_display() {
    local number
    mkfifo "$SESSION/display"
    setpriv --pdeathsig TERM Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset -extension GLX \
        3>"$SESSION/display" >"$SESSION/display.log" 2>&1 &
    DISPLAY_PROCESS=$!
    read -r number <"$SESSION/display" || die "the virtual display did not start: $(<"$SESSION/display.log")"
    export DISPLAY=:$number
}

has_display() { [[ ${DISPLAY:-} ]] && xdotool getdisplaygeometry >/dev/null 2>&1; }

# Links in place of Wine's copies of its own libraries make a prefix small enough to copy for every run.
link_wine_libraries() {
    local file
    find "$WINEPREFIX/drive_c" -type f -size +16k | while read -r file; do
        if cmp -s "$file" "$WINE_LIBRARIES/${file##*/}"; then
            ln -sf "$WINE_LIBRARIES/${file##*/}" "$file"
        fi
    done
    # An update of the prefix would write through the links.
    echo disable >"$WINEPREFIX/.update-timestamp"
}

make_template_prefix() {
    begin_session "$(mktemp -d)"
    start_virtual_display
    timeout 900 "${WINE[@]}" wineboot --init
    ln -s /usr/share/fonts/truetype/liberation/*.ttf "$WINEPREFIX/drive_c/windows/Fonts"
    timeout 300 "${WINE[@]}" regedit /S "$(windows_path "$ROOT/scripts/prefix.reg")"
    stop_wine
    link_wine_libraries
    # Wine links the user's folders to the real ones, which tests have no business in.
    find "$WINEPREFIX/drive_c/users" -type l -exec rm {} \; -exec mkdir {} \;
    cp -a "$WINEPREFIX/." "$1"
}

# Wine draws the buttons of its own title bars with this font. The others in its package would displace Liberation.
unpack_symbol_font() {
    private_apt "$1/apt" deb bookworm amd64 download fonts-wine
    dpkg --fsys-tarfile "$1"/apt/fonts-wine_*.deb | tar -xO ./usr/share/wine/fonts/marlett.ttf >"$1/marlett.ttf"
    rm -rf "$1/apt"
}

# prepare_wine TARGET
prepare_wine() {
    use_runtime "$1"
    cached symbol-font "Fetching Wine's symbol font" unpack_symbol_font
    local settings
    settings=$(cksum <"$ROOT/scripts/prefix.reg")
    TEMPLATE_PREFIX=$ORVEK_CACHE/prefix-$1-$WINE_VERSION-${settings%% *}
    cached "${TEMPLATE_PREFIX##*/}" "Preparing a Wine prefix for $1" make_template_prefix
}

# start_session PRESET virtual|any: "any" takes the user's display if there is one.
start_session() {
    prepare_wine "$(target_of "$1")"
    mkdir -p "$ROOT/build/$1"
    begin_session "$(mktemp -d "$ROOT/build/$1/session.XXXXXX")"
    cp -a "$TEMPLATE_PREFIX" "$WINEPREFIX"
    cp "$ORVEK_CACHE/symbol-font/marlett.ttf" "$WINEPREFIX/drive_c/windows/Fonts"
    if [[ $2 == virtual ]] || ! has_display; then
        start_virtual_display
        # Waiting for a window manager that is not there would stall every closing window.
        printf '%s\n' '' '[Software\\Wine\\X11 Driver]' '"Managed"="N"' >>"$WINEPREFIX/user.reg"
    fi
    # The server outlives the gaps between programs, yet ends by itself should this shell be killed outright.
    "$WINESERVER" -p30

    ORVEK_SOURCE=$(windows_path "$ROOT")
    ORVEK_MODULE=$(windows_path "$(module_of "$1")")
    export ORVEK_SOURCE ORVEK_MODULE
}

# The 32-bit Wine, on a loaded machine, now and then never finishes starting its services for the first program of
# a server. A second server does; a fault of the module's own would hang again.
register_control() {
    local status
    for attempt in 1 2; do
        status=0
        timeout 150 "${WINE[@]}" regsvr32 /s "$ORVEK_MODULE" >"$SESSION/register.log" 2>&1 || status=$?
        ((status == 124 && attempt == 1)) || break
        say "Registering did not finish; starting Wine's server again"
        stop_wine
        "$WINESERVER" -p30
    done
    ((status == 0)) || die "registering $ORVEK_MODULE failed with status $status. $(<"$SESSION/register.log")"
}

# run_program PROGRAM...: in the background, so that a signal ends the session at once.
run_program() {
    "$@" <&0 &
    wait $!
}

# photograph_window TITLE FILE: waits until the window is there and has stopped changing.
photograph_window() {
    local window previous current=
    window=$(timeout 120 xdotool search --sync --onlyvisible --limit 1 --name "$1") || die "no window \"$1\" appeared"
    for _ in {1..15}; do
        sleep 2
        previous=$current
        import -window "$window" "$2"
        current=$(identify -format '%#' "$2")
        [[ $current != "$previous" ]] || break
    done
}

# For scripts that need a display of their own for as long as they run.

# start_display WIDTHxHEIGHT: starts a virtual display of that size and points SDL at it, with its software renderer.
# What the display says goes to the file display_log, a new one unless the script has named it.
start_display() {
    local ready number
    ready=$(mktemp -u)
    mkfifo "$ready"
    [[ -n ${display_log:-} ]] || display_log=$(mktemp) made_display_log=$display_log
    # Left to itself, the display starts afresh whenever its last client leaves, and turns away whoever connects
    # meanwhile: an xdotool that ended just as a game connected left the game without a window.
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$ready" 2>"$display_log" &
    display_pid=$!
    read -r number <"$ready" || number=
    rm -f "$ready"
    if [[ -z $number ]]; then
        echo "The virtual display did not start: $(<"$display_log")" >&2
        return 1
    fi
    export DISPLAY=:$number SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
}

stop_display() {
    [[ -z ${display_pid:-} ]] || kill "$display_pid" 2>/dev/null || true
    [[ -z ${made_display_log:-} ]] || rm -f "$made_display_log"
}

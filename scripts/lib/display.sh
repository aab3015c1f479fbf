# For scripts that need a display of their own for as long as they run.

# start_display WIDTHxHEIGHT: starts a virtual display of that size and points SDL at it, with its software renderer.
start_display() {
    local ready
    ready=$(mktemp -u)
    mkfifo "$ready"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$ready" 2>/dev/null &
    display_pid=$!
    read -r number <"$ready"
    rm -f "$ready"
    export DISPLAY=:$number SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
}

stop_display() {
    [[ -z ${display_pid:-} ]] || kill "$display_pid" 2>/dev/null || true
}

#!/usr/bin/env bash
# Which renderer qiv picks for a real window of a virtual display, whose OpenGL, if any, draws on the processor: SDL's
# software renderer, unless it is told otherwise. Standing still, it shows the login screen and then the town.
source "$(dirname "$0")/common.sh"

start_display 1024x768
unset SDL_RENDER_DRIVER SDL_FRAMEBUFFER_ACCELERATION
start_devserver "$programs" 2>/dev/null

# stand LOG OPTION...: the veteran stands a moment on the login screen and in the town, and the game ends by itself.
# Meanwhile LOG.threads gets the number of the game's threads on the login screen, and LOG.maps what it has loaded.
stand() {
    local log=$1 game
    shift
    in_window "$log" env ASAN_OPTIONS=detect_leaks=0 "$programs/qiv" --server "$devserver_url" --account veteran \
        --user-dir "$log.user" --stand 1 "$@" >"$log.out"
    game=$window_pid
    repeat_until 'grep -q login "$log.out"' "sleep 0.1"
    awk '/^Threads:/ { print $2 }' "/proc/$game/status" >"$log.threads"
    cp "/proc/$game/maps" "$log.maps"
    window_pid=
    wait "$game" || fail "qiv $*: status $?"
    [[ $(<"$log.out") == $'login\ntown' ]] || fail "qiv $*: $(<"$log.out")"
    window_log=
}

stand default
grep -q 'the window is drawn by software, since' default || fail "by default: $(<default)"
[[ $(grep -c 'the window is drawn by' default) == 1 ]] || fail "the choice is not told once: $(<default)"
QIV_RENDERER=software stand variable
grep -q 'the window is drawn by software, since it was asked for' variable || fail "QIV_RENDERER: $(<variable)"
QIV_RENDERER=accelerated stand option --renderer software
grep -q 'the window is drawn by software, since it was asked for' option || fail "--renderer: $(<option)"

# Learning that OpenGL would rasterise on the processor leaves neither it nor its threads in the game.
! grep -q 'libGL' default.maps || fail "OpenGL stays loaded: $(grep libGL default.maps | head -3)"
(($(<default.threads) <= $(<option.threads) + 2)) ||
    fail "by default $(<default.threads) threads, $(<option.threads) with the software renderer asked for"

#!/usr/bin/env bash
# qiv in a real window of a virtual display: it answers the mouse and the keyboard, and keeps its files by XDG.
source "$(dirname "$0")/common.sh"

mkfifo display
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>display 2>/dev/null &
read -r number <display
export DISPLAY=:$number SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
start_devserver "$programs"

# The display's own libraries never free some of what they allocate.
XDG_DATA_HOME=$work/data ASAN_OPTIONS=detect_leaks=0 "$programs/qiv" --server "$devserver_url" --size 1024x768 &
game=$!

# repeat_until CONDITION ACTION: the game takes its time on a busy machine, and the actions do no harm twice.
repeat_until() {
    local deadline=$((SECONDS + 120))
    until eval "$1"; do
        ((SECONDS < deadline)) || fail "never came true: $1"
        xdotool $2
        sleep 0.5
    done
}
click() { echo "mousemove $1 $2 click 1 sleep 0.2"; }

# The server bar opens the list; its first panel is the server with the highest id.
repeat_until 'grep -rqs last_server_id data/qiv' "$(click 512 548) $(click 260 396)"
# Escape asks whether to leave.
repeat_until '! kill -0 $game 2>/dev/null' "key Escape sleep 0.2 $(click 386 504)"
wait $game || fail "qiv ended with status $?"

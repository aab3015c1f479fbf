#!/usr/bin/env bash
# scripts/play as it is, but with the programs already built: however the player leaves, nothing that it started is
# left running.
source "$(dirname "$0")/common.sh"

mkdir -p root/scripts/lib root/build
ln -s "$here/../../scripts/play" root/scripts/play
ln -s "$here/../../scripts/lib/devserver.sh" root/scripts/lib/devserver.sh
printf '#!/bin/sh\n' >root/scripts/build
chmod +x root/scripts/build
ln -s "$programs" root/build/release

start_display 1024x768
export XDG_DATA_HOME=$work/data ASAN_OPTIONS=detect_leaks=0

# play_and_leave COMMAND ACTION: starts the game by scripts/play and, once its window is shown, runs COMMAND and
# repeats the xdotool ACTION until scripts/play has ended.
play_and_leave() {
    window_name='^qiv$' in_window play.log root/scripts/play --size 1024x768
    local play=$window_pid started
    started=$(pgrep -d ' ' -P $play)
    [[ $(ps -o comm= -p "${started// /,}" | sort | xargs) == "qiv qiv-devserver" ]] || fail "started: $started"
    eval "$1"
    repeat_until '! kill -0 $play 2>/dev/null' "$2"
    wait $play || fail "scripts/play ended with status $?"
    for pid in $started; do
        local name
        name=$(ps -o comm= -p "$pid") || continue
        kill "$pid"
        fail "$name is still running"
    done
}

play_and_leave '"$programs/qiv-close-window" qiv' "sleep 0.1"
# Escape asks whether to leave.
play_and_leave : "key Escape sleep 0.2 $(click 386 504)"

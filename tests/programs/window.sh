#!/usr/bin/env bash
# qiv in a real window of a virtual display: a newcomer clicks into the town and closes the window; files are kept by
# XDG.
source "$(dirname "$0")/common.sh"

start_display 1024x768
start_devserver "$programs" 2>devserver.log

# The display's own libraries never free some of what they allocate.
in_window game.log env XDG_DATA_HOME="$work/data" ASAN_OPTIONS=detect_leaks=0 "$programs/qiv" --server "$devserver_url" \
    --size 1024x768

# The server bar opens the list; its first panel is the server with the highest id.
repeat_until 'grep -rqs last_server_id data/qiv' "$(click 512 548) $(click 260 396)"
# The account is new: entering leads to character creation, and its button into the town.
repeat_until 'grep -qs "is in the world" devserver.log' "$(click 512 637) sleep 1 $(click 840 716) sleep 1"
# The close button ends the game at once, and the server hears that the player has gone.
"$programs/qiv-close-window" qiv || fail "the window cannot be closed"
close_window "sleep 0.1"
repeat_until 'grep -qs "has left" devserver.log' "sleep 0.1"

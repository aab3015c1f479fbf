#!/usr/bin/env bash
# A spirit dragged with the real mouse in a real window: Spirit Dew dropped onto the Young Ox is absorbed by it, which
# the server keeps, so a second login no longer finds the dew.
source "$(dirname "$0")/common.sh"

start_display 1024x768
start_devserver "$programs" 2>devserver.log

in_window game.log env XDG_DATA_HOME="$work/data" ASAN_OPTIONS=detect_leaks=0 "$programs/qiv" --server "$devserver_url" \
    --size 1024x768 --account veteran

repeat_until 'grep -rqs last_server_id data/qiv' "$(click 512 548) $(click 260 396)"
repeat_until 'grep -qs "veteran is in the world" devserver.log' "$(click 512 637) sleep 1"
sleep 3
# The veteran is asked for the resource pack, and shown the notice board.
xdotool $(click 386 504) sleep 3 $(click 512 608) sleep 1
# The menu's switch, its star-reading entry, and the way from there to the spirits.
xdotool $(click 972 700) sleep 1 $(click 647 690) sleep 2 $(click 684 634) sleep 2
# From the dew's cell onto the ox's, slowly enough to be followed.
xdotool mousemove 712 296 mousedown 1 sleep 0.3 mousemove 690 296 sleep 0.2 mousemove 660 296 sleep 0.2 \
    mousemove 630 296 sleep 0.2 mousemove 620 296 sleep 0.5 mouseup 1 sleep 2
[[ -z ${SPIRIT_DRAG_SHOT:-} ]] || import -window root "$SPIRIT_DRAG_SHOT"
"$programs/qiv-close-window" qiv || fail "the window cannot be closed"
close_window "sleep 0.1"
repeat_until 'grep -qs "veteran has left" devserver.log' "sleep 0.1"

texts=$(printf 'login\nopen 26\nwait 1\ndump\n' | ASAN_OPTIONS=detect_leaks=0 "$programs/qiv-drive" \
    --server "$devserver_url" --account veteran) || fail "qiv-drive: $texts"
[[ $texts == *'"Young Ox"'* ]] || fail "the ox is gone: $texts"
[[ $texts != *'"Spirit Dew"'* ]] || fail "the dew was not absorbed: $texts"

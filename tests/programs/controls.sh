#!/usr/bin/env bash
# The gallery of controls in a real window: it answers clicks, drags and typed text, also once it has been resized.
source "$(dirname "$0")/common.sh"

start_display 1024x768
export LC_ALL=C.UTF-8
in_window controls.log env ASAN_OPTIONS=detect_leaks=0 "$programs/qiv-controls" >events

reported() { grep -qxF "$1" events; }
# retype X Y KEY...: replaces the text of the edit box at that point.
retype() { echo "$(click "$1" "$2") key --repeat 16 BackSpace key --delay 100 ${*:3} sleep 0.2"; }

repeat_until 'reported "visit 1"' "$(click 415 184)"
repeat_until 'reported "visit 8"' "mousemove 415 382 mousedown 1 mousemove 415 10 sleep 0.5 mouseup 1 sleep 1 $(click 415 390)"
repeat_until 'reported "Hi 云|123456"' \
    "$(retype 400 462 H space U4E91 Home Right i) $(retype 400 520 1 2 3 4 5 6 7) $(click 219 668)"

# Half as high, the picture lies in the middle between two bars.
xdotool search --name "qiv controls" windowsize 1024 384 windowmove 0 0
close_window "$(click 732 33)"

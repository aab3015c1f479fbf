#!/usr/bin/env bash
# What a player reads of the log: a start in a window of a virtual display, without a sound card, says in one line
# each how the window is drawn and why there is no sound, and nothing more through the login, the town and a shake of
# the lottery. What the game's developers log besides shows only when they ask for it.
source "$(dirname "$0")/common.sh"

start_display 1024x768
unset SDL_RENDER_DRIVER SDL_FRAMEBUFFER_ACCELERATION SDL_AUDIODRIVER
start_devserver "$programs" 2>/dev/null

in_window start env ASAN_OPTIONS=detect_leaks=0 "$programs/qiv" --server "$devserver_url" --account veteran \
    --user-dir user --stand 0.5 >/dev/null
wait $window_pid || fail "qiv: status $?"
window_log=
silent=$(grep -c '^playing without sound, since no sound device could be opened (.*); SDL_AUDIODRIVER' start || true)
[[ -e /dev/snd ]] || ((silent == 1)) || fail "the missing sound card is not told in one line: $(<start)"
((silent <= 1)) || fail "the missing sound is told more than once: $(<start)"
grep -v -e '^the window is drawn by software, since ' -e '^playing without sound, since ' start >others || true
[[ ! -s others ]] || fail "the log of a start holds more: $(<others)"
[[ $(grep -c 'the window is drawn by' start) == 1 ]] || fail "the renderer is not told once: $(<start)"

shake='login
open 44
wait 1
shake
shake
close'
"$programs/qiv-drive" --account veteran <<<"$shake" >/dev/null 2>shaken || fail "qiv-drive: $(<shaken)"
[[ ! -s shaken ]] || fail "a login and a shake log: $(<shaken)"
QIV_DEBUG_LOG=1 "$programs/qiv-drive" --account veteran <<<"$shake" >/dev/null 2>debug || fail "qiv-drive: $(<debug)"
grep -qx -- '-1.500000,0.800000,-1.000000,' debug || fail "the debug log has no reading of the accelerometer: $(<debug)"

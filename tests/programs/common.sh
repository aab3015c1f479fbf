# Each test of the built programs is given their folder, and gets an empty folder of its own to work in.
set -euo pipefail
programs=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../scripts/lib/devserver.sh"
source "$here/../../scripts/lib/display.sh"

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; stop_devserver; rm -rf "$work"' EXIT
cd "$work"
export SDL_AUDIODRIVER=dummy
display_log=$work/display.log

fail() {
    [[ -z ${window_log:-} ]] || { echo "What the program in the window said:" && cat "$window_log"; } >&2
    echo "FAILED: $*" >&2
    exit 1
}

# in_window LOG COMMAND...: starts a program that opens a window on the display, in the background, its errors in LOG,
# and returns once the window is shown, with the program's number in window_pid. A program that cannot open its window
# is started again, twice at most; then the display is at fault, and the test fails on that, with the display's log.
# The window is the program's own, unless window_name names the window that one of its children opens.
in_window() {
    local attempt deadline program shown
    window_log=$1
    shift
    # The messages name the program, not the env that sets its variables.
    for program in "$@"; do [[ $program == env || $program == *=* ]] || break; done
    program=${program##*/}
    for attempt in 1 2 3; do
        "$@" 2>"$window_log" &
        window_pid=$!
        shown=(--pid $window_pid)
        [[ -z ${window_name:-} ]] || shown=(--name "$window_name")
        deadline=$((SECONDS + 120))
        while kill -0 $window_pid 2>/dev/null; do
            xdotool search "${shown[@]}" >/dev/null && return
            ((SECONDS < deadline)) || fail "no window of $program was shown"
            sleep 0.2
        done
        wait $window_pid || true
        grep -q 'cannot open a window' "$window_log" || fail "$program ended before its window was shown"
        echo "$program could not open a window, at attempt $attempt: $(<"$window_log")" >&2
    done
    window_log=
    fail "set-up: the display lets no window be opened. The display's log: $(<"$display_log")"
}

# close_window ACTION: repeats the xdotool ACTION until the program in the window has ended, with status 0.
close_window() {
    local pid=$window_pid
    repeat_until '! kill -0 $window_pid 2>/dev/null' "$1"
    window_pid=
    wait $pid || fail "the program in the window ended with status $?"
}

# repeat_until CONDITION ACTION: the game takes its time on a busy machine, and the actions do no harm twice. Should the
# program in the window end meanwhile, the condition is given up at once.
repeat_until() {
    local deadline=$((SECONDS + 120))
    until eval "$1"; do
        ((SECONDS < deadline)) || fail "never came true: $1"
        if [[ -n ${window_pid:-} ]] && ! kill -0 "$window_pid" 2>/dev/null; then
            eval "$1" && return
            fail "the program in the window ended, and this never came true: $1"
        fi
        xdotool $2
        sleep 0.5
    done
}
click() { echo "mousemove $1 $2 click 1 sleep 0.2"; }

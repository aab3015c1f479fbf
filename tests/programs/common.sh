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

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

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

# Each test of the built programs is given their folder, and gets an empty folder of its own to work in.
set -euo pipefail
programs=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../scripts/lib/devserver.sh"

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; stop_devserver; rm -rf "$work"' EXIT
cd "$work"
export SDL_AUDIODRIVER=dummy

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

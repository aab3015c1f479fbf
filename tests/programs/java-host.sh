#!/usr/bin/env bash
# libqivgame.so in a real Java virtual machine; java/com/tazu/qivmobilequor/qivmobile.java plays the host.
source "$(dirname "$0")/common.sh"

entries=$(nm -D --defined-only "$programs/libqivgame.so" | grep -c ' Java_com_tazu_qivmobile')
((entries == 30)) || fail "the library exports $entries entry points for the channels"

javac -d classes $(find "$here/java" -name '*.java')
start_devserver "$programs"

# The library is built with AddressSanitizer, whose runtime must be the first in the process. The virtual machine
# handles its own faults, and frees little before it ends.
runtime=$(ldd "$programs/libqivgame.so" | awk '/libasan|libstdc\+\+/ { print $3 }' | sort | xargs)
LD_PRELOAD=$runtime ASAN_OPTIONS=detect_leaks=0:handle_segv=0 SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software \
    java -Xcheck:jni -Djava.library.path="$programs" -cp classes com.tazu.qivmobilequor.qivmobile \
    --server "$devserver_url" --content "$programs/content" --user-dir user --size 1024x768 2>&1 | tee output
! grep -E 'WARNING in native|FATAL ERROR' output || fail "the virtual machine found fault with the library"

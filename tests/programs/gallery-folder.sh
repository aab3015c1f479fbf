#!/usr/bin/env bash
# scripts/gallery as it is, with a stand-in for the build and the gallery program: it empties only a folder that is
# empty or was written by the gallery, and refuses any other with one line and status 2, leaving it as it was; with
# --words, the words of the pictures take the place of all those kept among the fixtures.
source "$(dirname "$0")/common.sh"

mkdir -p root/scripts root/build/release
ln -s "$here/../../scripts/gallery" root/scripts/gallery
printf '#!/bin/sh\n' >root/scripts/build
printf '#!/bin/sh\nfor last; do :; done\nmkdir -p "$last" && touch "$last/index.html" "$last/town.png" "$last/town.txt"\n' \
    >root/build/release/qiv-gallery
chmod +x root/scripts/build root/build/release/qiv-gallery

# refused FOLDER: the gallery leaves it alone and says why in one line.
refused() {
    local status=0 before
    before=$(ls -laR "$1" 2>&1)
    root/scripts/gallery "$1" 2>errors || status=$?
    [[ $status == 2 && $(wc -l <errors) == 1 && $(<errors) == *"$1"* ]] || fail "$1: status $status, $(<errors)"
    [[ $(ls -laR "$1" 2>&1) == "$before" ]] || fail "$1 was changed"
}
# written FOLDER: the gallery empties it and fills it anew.
written() {
    root/scripts/gallery "$@" || fail "$*: status $?"
    [[ $(ls "${@: -1}") == $'index.html\ntown.png\ntown.txt' ]] || fail "$*: holds $(ls "${@: -1}")"
}

written new
touch new/old.png
written new
[[ ! -e new/old.png ]] || fail "an old picture is kept"
mkdir empty
written empty
written --size 800x480 sized

mkdir home
touch home/notes.txt home/index.html home/town.png
refused home
mkdir pictures
touch pictures/town.png
refused pictures
mkdir hidden
touch hidden/index.html hidden/.profile
refused hidden
mkdir nested
touch nested/index.html
mkdir nested/sub.png
refused nested
ln -s new linked
refused linked
touch plain
refused plain
mkdir -p root/tests/fixtures/gallery
touch root/tests/fixtures/gallery/gone.txt
written --words new
[[ $(ls root/tests/fixtures/gallery) == town.txt ]] || fail "--words keeps $(ls root/tests/fixtures/gallery)"
status=0
root/scripts/gallery --words --album veteran new 2>errors || status=$?
[[ $status == 2 && $(wc -l <errors) == 1 ]] || fail "--words for one album: status $status, $(<errors)"
echo "the gallery empties only its own folders, and --words replaces the words kept"

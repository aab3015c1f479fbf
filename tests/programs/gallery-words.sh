#!/usr/bin/env bash
# gallery-words.sh PROGRAMS ALBUM "ALBUMS": one album of the gallery, played afresh, reaches every picture without a
# fault or a missing piece of content, and each picture shows what its words among the fixtures say, line for line.
# ALBUMS are those that have a test of their own, which must be all of them. Each difference is shown as a diff of the
# kept words against those shown; after an intended change, scripts/gallery --words writes them again.
source "$(dirname "$0")/common.sh"
album=$2
tested=$3
kept=$here/../fixtures/gallery

failed=()
albums=()
pictures=()
while read -r name files; do
    albums+=("$name")
    # Every album's pictures, for the words that no picture has any more.
    for file in $files; do
        pictures+=("$file")
        [[ $name == "$album" ]] && mine+=("$file")
    done
done < <("$programs/qiv-gallery" --list)
[[ ${albums[*]} == "$tested" ]] || fail "the albums are ${albums[*]}, the tests are for $tested"
[[ ${mine[*]+set} ]] || fail "there is no album $album"

if ! "$programs/qiv-gallery" --album "$album" shown >log 2>&1; then
    grep '^qiv-gallery:' log >&2 || tail -n 20 log >&2
    failed+=("the album has faults")
fi
for file in "${mine[@]}"; do
    [[ -f shown/$file.txt ]] || continue # Told among the faults.
    if [[ ! -f $kept/$file.txt ]]; then
        echo "--- $file: no words are kept; these are shown:" >&2
        cat "shown/$file.txt" >&2
        failed+=("$file")
    elif ! diff -u --label "kept $file.txt" --label "shown $file.txt" "$kept/$file.txt" "shown/$file.txt" >&2; then
        failed+=("$file")
    fi
done
for words in "$kept"/*.txt; do
    [[ -e $words ]] || continue
    name=$(basename "$words" .txt)
    [[ " ${pictures[*]} " == *" $name "* ]] || failed+=("words kept for $name, which no album has")
done

((${#failed[@]} == 0)) || fail "$album: ${failed[*]}; if the change was meant, scripts/gallery --words writes the words again"
echo "the $album album shows what its words say"

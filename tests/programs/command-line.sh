#!/usr/bin/env bash
# What qiv and qiv-drive print and answer, as a script that calls them sees it.
source "$(dirname "$0")/common.sh"

# refuses MESSAGE PROGRAM OPTION...: it ends with status 1 and a single line that holds the message.
refuses() {
    local status=0
    "$programs/$2" "${@:3}" 2>errors || status=$?
    [[ $status == 1 && $(wc -l <errors) == 1 && $(<errors) == *"$1"* ]] || fail "${*:2}: status $status, $(<errors)"
}

for program in qiv qiv-drive; do
    [[ $("$programs/$program" --help) == *--user-dir*--renderer* ]] || fail "$program --help"
    refuses 'unknown option "--fast"' $program --fast
    refuses '--account needs a value' $program --account
    refuses '--size takes' $program --size 1280
    refuses '--server takes' $program --server example.org
    refuses '--renderer takes auto, software or accelerated, not "fast"' $program --renderer fast
    refuses '--stand takes seconds' $program --stand soon
    refuses "content is not in $work/nowhere" $program --content nowhere
done
refuses 'tap mNothing: nothing named mNothing is shown' qiv-drive <<<'tap mNothing'
refuses 'wait soon: "soon" is no number' qiv-drive <<<'wait soon'
refuses 'fly: not a command' qiv-drive <<<'fly'

play() {
    "$programs/qiv-drive" --account anna --size 800x480 "$@" <<'COMMANDS'
# A comment.
dump
back
press Cancel
tap 640 130
wait 1
tap mNameNode
type 之剑
tap CreateBtnClick
wait 1
drag 600 200 500 200
open 6
shot town.png
dump
COMMANDS
}
play >first
[[ $(head -1 first) == '{"scene":1,"dialogs":[],"texts":['*'"Cloudrest Peak"'*'],"assertions":0}' ]] || fail "$(<first)"
[[ $(tail -1 first) == '{"scene":3,"dialogs":[6],"texts":['*'之剑"'*'],"assertions":0}' ]] || fail "$(<first)"
mv town.png first.png
play >second
cmp first second && cmp first.png town.png || fail "the same commands gave another result"

# A web server that is not there is told once, on the login screen.
"$programs/qiv-drive" --server http://127.0.0.1:1/ <<<$'wait 1\ndump' >unreachable 2>/dev/null
[[ $(grep -o 'Could not load the server list' unreachable | wc -l) == 1 ]] || fail "no server: $(<unreachable)"

start_devserver "$programs"
"$programs/qiv-drive" --server "$devserver_url" --account veteran --user-dir kept <<<$'login\ndump' >real
[[ $(<real) == '{"scene":3,'* ]] || fail "in real time: $(<real)"
grep -rq last_server_id kept || fail "nothing was kept in the user's folder"

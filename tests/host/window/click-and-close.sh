#!/usr/bin/env bash
# Starts the game, widens its window, accepts the terms by mouse, closes the window and looks for the save.
set -euo pipefail
bin=$1
saves=$(mktemp -d)
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LC_ALL=C
# The X libraries keep what they allocate until the process ends.
export ASAN_OPTIONS=detect_leaks=0

fail() { echo "$1" >&2; exit 1; }

# Repeats a command until it succeeds, for two minutes at most.
eventually() {
    for _ in $(seq 480); do
        "$@" && return
        sleep 0.25
    done
    fail "Gave up on: $*"
}

accept_terms() {
    xdotool mousemove --window "$window" 450 448 click 1
    [ -f "$saves/appdata.bin" ]
}

start_game() {
    "$bin/rozevododu" --save-dir "$saves" &
    game=$!
}

start_game
trap 'kill -KILL $game 2>/dev/null || true; rm -rf "$saves"' EXIT
eventually test -f "$saves/userdata.bin"
window=$(xdotool search --sync --onlyvisible --name ROZevododu)
xdotool windowsize --sync "$window" 900 700
eventually accept_terms

second_copy=$("$bin/rozevododu" --save-dir "$saves" 2>&1) && fail "A second copy ran on the same saves"
grep -q "in use" <<<"$second_copy" || fail "$second_copy"

rm "$saves/userdata.bin"
"$bin/close_window" "$window"
wait $game
[ -f "$saves/userdata.bin" ] || fail "Closing the window did not save"
printf 'launch\nexpect consent 1\n' >"$saves/check.journey"
"$bin/gametool" drive "$saves/check.journey" --save-dir "$saves"

rm "$saves"/*.bin
start_game
eventually test -f "$saves/userdata.bin"
kill -TERM $game
wait $game
[ -f "$saves/appdata.bin" ] || fail "SIGTERM did not save"

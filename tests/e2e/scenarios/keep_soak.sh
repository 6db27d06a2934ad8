#!/usr/bin/env bash
# A game typed quickly while the program is killed with SIGKILL at a random moment, again
# and again (CELLWRIGHT_SOAK_KILLS times, 12 unless set; CELLWRIGHT_SOAK_SEED repeats a run).
# After each restart the grid, read through AT-SPI, must be the grid after the last step the
# program had shown, or the one before it, or one it reached after that: never an older one,
# and never a grid it did not show.
source "$(dirname "$0")/../lib.sh" "$@"
e2e_start_session
kills=${CELLWRIGHT_SOAK_KILLS:-12}
seed=${CELLWRIGHT_SOAK_SEED:-$((RANDOM * 32768 + RANDOM))}
RANDOM=$seed
echo "e2e $e2e_name: seed $seed, $kills kills (CELLWRIGHT_SOAK_SEED=$seed repeats this run)"

e2e_start_program
e2e_menu alt+f n h
expect ~ "A new game has been initialized with *" status
grid=$(atspi cells)
solution=$(atspi solution)

for ((round = 1; round <= kills; round++)); do
    # The focus goes to the top-left cell; Tab walks the cells in reading order. A burst of
    # steps: each types a digit into the next empty cell, and the grid after each is noted.
    focus_cell "Row 1, column 1"
    states=("$grid")
    keys=()
    at=0
    state=$grid
    for ((step = 0; step < 8; step++)); do
        next=$(e2e_first_empty "$state" "$at")
        [ "$next" -lt 81 ] || break
        while [ "$at" -lt "$next" ]; do keys+=(Tab); at=$((at + 1)); done
        digit=$((RANDOM % 9 + 1))
        keys+=("$digit")
        state="${state:0:next}$digit${state:next+1}"
        states+=("$state")
    done
    [ "${#states[@]}" -gt 1 ] || { grid=$solution; break; }
    # What the program shows, read over and over while it types, until it is killed.
    : >"$workdir/seen"
    ( while atspi cells >>"$workdir/seen" 2>/dev/null; do :; done ) &
    watcher=$!
    ( sleep "0.$((RANDOM % 90 + 5))"; kill -9 "$app_pid" 2>/dev/null ) &
    killer=$!
    xdotool key --delay 45 "${keys[@]}" 2>/dev/null || true
    wait "$killer" 2>/dev/null || true
    e2e_kill_program
    kill "$watcher" 2>/dev/null || true
    wait "$watcher" 2>/dev/null || true
    # The last grid the program was seen to show.
    shown_index=0
    while read -r seen; do
        for ((i = 0; i < ${#states[@]}; i++)); do
            [ "${states[i]}" = "$seen" ] && [ "$i" -gt "$shown_index" ] && shown_index=$i
        done
    done <"$workdir/seen"
    e2e_start_program
    back=$(atspi until "$E2E_WAIT" "~" "*" cells)
    found=-1
    for ((i = 0; i < ${#states[@]}; i++)); do
        [ "${states[i]}" = "$back" ] && found=$i
    done
    [ "$found" -ge 0 ] || fail "round $round: the grid came back as a grid the program never showed: $back"
    [ "$found" -ge $((shown_index - 1)) ] ||
        fail "round $round: the grid came back $((shown_index - found)) steps behind what was shown"
    grid=$back
done
e2e_close_program
e2e_pass

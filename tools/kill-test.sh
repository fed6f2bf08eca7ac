#!/usr/bin/env bash
# Kill anywhere: SIGKILL the self-playing game at random moments (the title, the selectors, play,
# the dialogs, the star award scene, during flushes), then check that every restart opens the
# record intact with no progress lost beyond the last flush, reaches the title screen and plays on
# from it, and that a stored Classic board resumes. Prints the figures at the end.
# Usage: tools/kill-test.sh [HOST] [ROUNDS]   (defaults: build/rivavede3, 300)
set -euo pipefail
cd "$(dirname "$0")/.."
host="${1:-build/rivavede3}"
rounds="${2:-300}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/data"
value() { sqlite3 "$data/settings.sqlite" "select value from settings where key = '$1'" 2>/dev/null; }
fail() { echo "FAIL in round $round: $*"; exit 1; }

best=0 killedInClassic=0 resumed=0 played=0
for round in $(seq "$rounds"); do
    start=()
    [ $((round % 2)) -eq 0 ] && start=(--start classic)
    "$host" --headless --autoplay "${start[@]}" --seed "$round" --data-dir "$data" >/dev/null 2>"$work/killed.err" &
    pid=$!
    # Up to 3 s of wall time: several minutes of game time at the headless pace.
    sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.3f", 0.02 + 3 * r / 32768 }')"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true

    [ "$(sqlite3 "$data/settings.sqlite" "pragma integrity_check" 2>&1)" = ok ] || fail "the record is damaged"
    level=$(value puzzleMaxLevel)
    level=${level:-0}
    [ "$level" -ge "$best" ] || fail "the highest Puzzle level went back from $best to $level"
    best=$level
    board=$(value classicBoardString)

    # The restart opens the record as it is, reaches the title screen and plays a level from it.
    "$host" --headless --autoplay --levels 1 --frames 200000 --seed "$round" --data-dir "$data" \
        >"$work/restart.out" 2>"$work/restart.err" || fail "the restart failed: $(tail -3 "$work/restart.err")"
    ! grep -qi "broken\|moved aside\|cannot open" "$work/restart.err" || fail "$(grep -i "broken\|moved aside\|cannot open" "$work/restart.err")"
    grep -q "^level " "$work/restart.out" || fail "no level was played after the restart"
    played=$((played + 1))
    ls "$data" | grep -q broken && fail "a record was moved aside"

    # A Classic board stored by the killed run comes back when Classic starts again.
    if [ -n "$board" ] && [ "${#start[@]}" -gt 0 ]; then
        killedInClassic=$((killedInClassic + 1))
        rm -rf "$work/copy" && cp -r "$data" "$work/copy"
        sqlite3 "$work/copy/settings.sqlite" "update settings set value = '$board' where key = 'classicBoardString'"
        # Past the objective dialog and the fill, whose end stores the board again, before a move.
        "$host" --headless --verbose --autoplay --start classic --frames 400 --data-dir "$work/copy" >/dev/null \
            2>"$work/classic.err" || fail "Classic did not start"
        grep -q saveGameState "$work/classic.err" || fail "Classic did not fill its board"
        again=$(sqlite3 "$work/copy/settings.sqlite" "select value from settings where key = 'classicBoardString'")
        [ "$again" = "$board" ] || fail "the stored Classic board did not resume"
        resumed=$((resumed + 1))
    fi
    best=$(value puzzleMaxLevel)
    best=${best:-0}
done
echo "kill test: $rounds kills, $played restarts reached the title and played on, $resumed of $killedInClassic stored Classic boards resumed, highest Puzzle level $best, no record lost or damaged"

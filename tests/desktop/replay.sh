#!/usr/bin/env bash
# Recorded runs play back exactly: a Puzzle level and a Classic run are recorded by the autoplayer,
# then replayed (by the same program, and by a second one when given, such as the other build);
# every replay prints the same level lines, matches the recording's checks and leaves the same
# record.
# Usage: replay.sh HOST [OTHER_HOST]
set -euo pipefail
host="$1"
others=("$host" "${2:-}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

record() { sqlite3 "$1/settings.sqlite" "select key, value from settings order by key"; }

for run in "puzzle:2 1 7" "classic 2 3"; do
    read -r start levels seed <<<"$run"
    name=${start%%:*}
    "$host" --headless --autoplay --start "$start" --levels "$levels" --seed "$seed" --record "$work/$name.txt" \
        --data-dir "$work/$name-recorded" >"$work/$name-recorded.out" 2>/dev/null ||
        { echo "FAIL: recording $start"; exit 1; }
    [ "$(grep -c "^level $name " "$work/$name-recorded.out")" -eq "$levels" ] ||
        { echo "FAIL: the recorded $start run did not finish $levels levels:"; cat "$work/$name-recorded.out"; exit 1; }
    record "$work/$name-recorded" >"$work/$name-recorded.record"
    for replayer in "${others[@]}"; do
        [ -n "$replayer" ] || continue
        rm -rf "$work/$name-replayed"
        "$replayer" --headless --replay "$work/$name.txt" --data-dir "$work/$name-replayed" \
            >"$work/$name-replayed.out" 2>"$work/$name-replayed.err" ||
            { echo "FAIL: replaying $start with $replayer"; exit 1; }
        ! grep -q "goes another way than its recording" "$work/$name-replayed.err" ||
            { echo "FAIL: $start replayed by $replayer was said to part from its recording"; exit 1; }
        cmp -s "$work/$name-recorded.out" "$work/$name-replayed.out" ||
            { echo "FAIL: $start replayed by $replayer printed other lines:";
              diff "$work/$name-recorded.out" "$work/$name-replayed.out"; exit 1; }
        record "$work/$name-replayed" >"$work/$name-replayed.record"
        cmp -s "$work/$name-recorded.record" "$work/$name-replayed.record" ||
            { echo "FAIL: $start replayed by $replayer left another record:";
              diff "$work/$name-recorded.record" "$work/$name-replayed.record" | head; exit 1; }
    done
    cat "$work/$name-recorded.out"
done
echo "replay: 1 passed, 0 failed"

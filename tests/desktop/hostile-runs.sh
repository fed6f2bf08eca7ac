#!/usr/bin/env bash
# Hostile replays and recordings: damaged header lines are refused like the same options, huge
# files before reading, a crowd of fingers fast; a recording never lands on the game's own
# files or on a path that cannot take it; a replay that parts from its recording says where.
# Usage: hostile-runs.sh HOST
set -euo pipefail
host="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $1"; cat "$work/out"; exit 1; }

# Replays whose settings the command line would refuse: one line naming the file's line, exit 2.
header() { printf 'rivavede3 input 1\nseed 7\nstart %s\ntall 0\nlevels %s\nend 10\n' "$1" "$2"; }
for bad in "garbage 1" "puzzle:0 1" "libra:2147483647 1" "classic 0" "classic -7"; do
    read -r start levels <<<"$bad"
    header "$start" "$levels" >"$work/bad.txt"
    status=0
    "$host" --headless --replay "$work/bad.txt" --data-dir "$work/data" >"$work/out" 2>&1 || status=$?
    [ "$status" -eq 2 ] && [ "$(wc -l <"$work/out")" -eq 1 ] && grep -q "bad.txt line [35]: " "$work/out" ||
        fail "a replay with start $start, levels $levels gave $status:"
done
truncate -s 40M "$work/huge.txt"
status=0
"$host" --headless --replay "$work/huge.txt" --data-dir "$work/data" >"$work/out" 2>&1 || status=$?
[ "$status" -eq 2 ] && grep -q "more than any recorded run" "$work/out" || fail "a 40 MB replay gave $status:"

# Fingers that never lift: a phone's ten are tracked, the rest dropped, and the run stays quick.
{
    header title 1 | sed '$d'
    seq 0 99999 | awk '{ print "0 began " $1 " 160 240" }'
    echo "end 2"
} >"$work/fingers.txt"
status=0
timeout 10 "$host" --headless --replay "$work/fingers.txt" --data-dir "$work/data" >"$work/out" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "100,000 fingers gave $status:"

# A recording aimed at the data folder, or at a path that cannot take it, is refused before the run.
"$host" --headless --frames 2 --data-dir "$work/data" >/dev/null 2>&1
cp "$work/data/settings.sqlite" "$work/store.before"
mkdir -p "$work/folder"
ln -sf "$work/nowhere/x" "$work/dangling"
long=$(printf 'n%.0s' $(seq 300))
for target in "$work/data/settings.sqlite" "$work/data/other.txt" "$work/data/../data/run.txt" "$work/folder" \
    "$work/dangling" "$work/$long"; do
    status=0
    timeout 20 "$host" --headless --autoplay --record "$target" --data-dir "$work/data" >"$work/out" 2>&1 ||
        status=$?
    [ "$status" -eq 1 ] && grep -q "cannot write the recording" "$work/out" ||
        fail "recording to ${target:0:80} gave $status:"
done
cmp -s "$work/data/settings.sqlite" "$work/store.before" || fail "the store changed"
[ ! -e "$work/data/other.txt" ] && [ ! -e "$work/nowhere" ] || fail "a refused recording left files or folders"
# A recording through "..": only the path's own folders are made.
"$host" --headless --frames 5 --record "$work/a/../b/run.txt" --data-dir "$work/data" >"$work/out" 2>&1 ||
    fail "recording through .. failed:"
[ -e "$work/b/run.txt" ] && [ ! -e "$work/a" ] && [ ! -e "$work/b/run.txt.partial" ] ||
    fail "recording through .. made the wrong folders: $(ls "$work")"

# A replay that goes another way than its recording (another seed or game version) says so
# once: here the level line the file expects by frame 5 never comes. (replay.sh checks that an
# exact replay says nothing.)
printf 'rivavede3 input 1\nseed 7\nstart title\ntall 0\nlevels -1\ncheck 5 12345\nend 30\n' >"$work/parts.txt"
"$host" --headless --replay "$work/parts.txt" --data-dir "$work/parts" >"$work/out" 2>&1 || fail "replaying:"
[ "$(grep -c "goes another way than its recording by frame 6" "$work/out")" -eq 1 ] ||
    fail "a replay that parts from its recording was not told once:"

# A folder that exists but takes no files: the real cause, not "No such file".
status=0
"$host" --headless --frames 2 --screenshot-every 1 --screenshots /proc --data-dir "$work/data" >"$work/out" 2>&1 ||
    status=$?
[ "$status" -eq 1 ] && grep -q "cannot write screenshots to /proc: the folder takes no new files" "$work/out" ||
    fail "--screenshots /proc gave $status:"
# A full disk: the level line comes with a line saying the record could not be written. A small
# tmpfs needs root, in a mount namespace of its own so that nothing shows outside this test.
if [ "$(id -u)" -eq 0 ] && unshare -m true 2>/dev/null; then
    mkdir -p "$work/full"
    unshare -m bash -c '
        mount -t tmpfs -o size=256k tmpfs "$2" && { dd if=/dev/zero of="$2/filler" bs=4k 2>/dev/null || true; }
        "$1" --headless --autoplay --start puzzle:1 --levels 1 --seed 3 --data-dir "$2" >"$3" 2>&1' \
        _ "$host" "$work/full" "$work/out" || fail "the run on a full disk failed:"
    grep -B1 "^level puzzle 1: " "$work/out" | head -1 | grep -q "the record could not be written: the next level line is not kept" ||
        fail "the full disk was not told before the level line:"
else
    echo "skipped the full disk: it needs root and a mount namespace"
fi
echo "hostile runs: 1 passed, 0 failed"

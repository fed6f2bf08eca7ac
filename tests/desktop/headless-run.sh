#!/usr/bin/env bash
# The host headless: bad command lines are refused with exit code 2, a short run writes its
# screenshots and ends by itself, the data folder follows
# HOME and an absolute XDG_DATA_HOME, folders it cannot write are named with the real cause (a
# store it can only read still shows the player's progress), and SIGTERM stores the Classic board
# and saves the record as the phone's background event does.
set -euo pipefail
host="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

expect_usage_error() {
    local status=0
    "$host" "$@" >"$work/out" 2>&1 || status=$?
    if [ "$status" -ne 2 ] || ! grep -q "rivavede3: " "$work/out"; then
        echo "FAIL: '$*' gave exit code $status:"; cat "$work/out"; exit 1
    fi
}
expect_usage_error --frames
expect_usage_error --frames ten
expect_usage_error --frames 0
expect_usage_error --scale 9
expect_usage_error --screenshot-every 5
expect_usage_error --no-such-flag
expect_usage_error --resources "$work/none"
expect_usage_error --scene no-such-scene
grep -q 'no scene "no-such-scene"; scenes: ' "$work/out" || { echo "FAIL: unknown scene:"; cat "$work/out"; exit 1; }

[ "$("$host" --version)" = "rivavede3 1.1" ] && [ "$("$host" -V)" = "rivavede3 1.1" ] ||
    { echo "FAIL: --version"; exit 1; }
"$host" -h | grep -q "^  --data-dir DIR" || { echo "FAIL: -h"; exit 1; }

# The data folder: an absolute XDG_DATA_HOME, else HOME; a relative one is ignored; without either
# the game says so once and leaves nothing behind where it was started.
mkdir -p "$work/cwd"
(cd "$work/cwd" && HOME="$work/home" XDG_DATA_HOME=relative "$host" --headless --frames 30 >/dev/null 2>&1)
[ -e "$work/home/.local/share/rivavede3/settings.sqlite" ] && [ -z "$(ls -A "$work/cwd")" ] ||
    { echo "FAIL: a relative XDG_DATA_HOME was not ignored"; ls -R "$work/cwd" "$work/home"; exit 1; }
(cd "$work/cwd" && HOME="$work/home" XDG_DATA_HOME="$work/xdg" "$host" --headless --frames 30 >/dev/null 2>&1)
[ -e "$work/xdg/rivavede3/settings.sqlite" ] || { echo "FAIL: XDG_DATA_HOME was not used"; exit 1; }
(cd "$work/cwd" && env -u HOME -u XDG_DATA_HOME "$host" --headless --frames 30 >"$work/out" 2>&1) ||
    { echo "FAIL: a run without HOME failed"; cat "$work/out"; exit 1; }
[ "$(grep -c "neither HOME nor XDG_DATA_HOME" "$work/out")" -eq 1 ] && [ -z "$(ls -A "$work/cwd")" ] ||
    { echo "FAIL: without HOME:"; cat "$work/out"; ls -A "$work/cwd"; exit 1; }

"$host" --headless --frames 30 --screenshot-every 15 --screenshots "$work/shots" --data-dir "$work/data" \
    >"$work/out" 2>&1 || { echo "FAIL: headless run:"; cat "$work/out"; exit 1; }
for frame in 000015 000030; do
    file "$work/shots/frame-$frame.png" | grep -q "PNG image data, 640 x 960" ||
        { echo "FAIL: frame-$frame.png missing or wrong"; ls -l "$work/shots"; exit 1; }
done
[ ! -e "$work/shots/frame-000045.png" ] || { echo "FAIL: ran past --frames"; exit 1; }

# A fixed step makes a headless run repeat frame by frame.
"$host" --headless --frames 30 --screenshot-every 30 --screenshots "$work/again" --data-dir "$work/data2" \
    >/dev/null 2>&1
cmp -s "$work/shots/frame-000030.png" "$work/again/frame-000030.png" ||
    { echo "FAIL: two headless runs drew different frames"; exit 1; }
# So does a run that saves many frames, which draws them with the GL driver when there is one,
# whatever frames it saved before.
for every in 10 12; do
    "$host" --headless --seed 1 --frames 120 --screenshot-every $every --screenshots "$work/many$every" \
        --data-dir "$work/many-data$every" >/dev/null 2>&1
done
cmp -s "$work/many10/frame-000120.png" "$work/many12/frame-000120.png" ||
    { echo "FAIL: runs that saved other frames before drew frame 120 differently"; exit 1; }

"$host" --headless --frames=3 --screenshot-every=3 --screenshots="$work/equals" --data-dir="$work/data3" \
    >/dev/null 2>&1
[ -e "$work/equals/frame-000003.png" ] || { echo "FAIL: --flag=value"; exit 1; }

"$host" --headless --tall --frames 2 --screenshot-every 2 --screenshots "$work/tall" >/dev/null 2>&1
file "$work/tall/frame-000002.png" | grep -q "640 x 1136" || { echo "FAIL: --tall frame size"; exit 1; }
# No display, or one that cannot be reached: one line, and the game plays itself.
for display in "" ":99"; do
    env -u WAYLAND_DISPLAY DISPLAY="$display" "$host" --frames 30 --data-dir "$work/nodisplay" >"$work/out" 2>&1 ||
        { echo "FAIL: DISPLAY='$display' ended the run with an error"; cat "$work/out"; exit 1; }
    [ "$(grep -c "rivavede3: " "$work/out")" -eq 1 ] && grep -q "playing by itself, headless" "$work/out" ||
        { echo "FAIL: DISPLAY='$display' was not told in one line:"; cat "$work/out"; exit 1; }
done
grep -q 'cannot reach the display ":99"' "$work/out" || { echo "FAIL: the unreachable display is not named"; exit 1; }
env -u DISPLAY WAYLAND_DISPLAY=rivavede3-none XDG_RUNTIME_DIR="$work" "$host" --frames 30 --data-dir "$work/nodisplay" \
    >"$work/out" 2>&1 || { echo "FAIL: an unreachable Wayland display ended the run with an error"; cat "$work/out"; exit 1; }
[ "$(grep -c "rivavede3: " "$work/out")" -eq 1 ] && grep -q '"rivavede3-none".*playing by itself, headless' "$work/out" ||
    { echo "FAIL: an unreachable Wayland display was not told in one line:"; cat "$work/out"; exit 1; }

# Folders the player cannot write: the screenshots end the run with 1, the data folder is said
# once and the run goes on. Root writes anywhere, so these run as nobody when we are root.
as_player=()
if [ "$(id -u)" -eq 0 ]; then
    if command -v setpriv >/dev/null; then
        as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
        chmod 755 "$work"
    else
        as_player=(skip)
    fi
fi
if [ "${as_player[0]:-}" != skip ]; then
    mkdir -p "$work/locked"
    chmod 555 "$work/locked"
    status=0
    "${as_player[@]}" "$host" --headless --frames 2 --screenshot-every 1 --screenshots "$work/locked/shots" \
        --data-dir "$work/locked/data" >"$work/out" 2>&1 || status=$?
    [ "$status" -eq 1 ] && grep -q "cannot write screenshots to $work/locked/shots: Permission denied" "$work/out" ||
        { echo "FAIL: unwritable screenshots gave $status:"; cat "$work/out"; exit 1; }
    status=0
    "${as_player[@]}" "$host" --headless --frames 30 --data-dir "$work/locked/data" >"$work/out" 2>&1 || status=$?
    [ "$status" -eq 0 ] || { echo "FAIL: an unwritable data folder ended the run with $status"; cat "$work/out"; exit 1; }
    [ "$(grep -c "progress will not be kept" "$work/out")" -eq 1 ] &&
        grep -q "data folder $work/locked/data: Permission denied" "$work/out" ||
        { echo "FAIL: an unwritable data folder was not told once with its cause:"; cat "$work/out"; exit 1; }
    # A store that can be read but not written: the game goes on from the stored progress, and
    # says so in its one line on stderr. (The first run also shows that RIVAVEDE3_VERBOSE=1 brings
    # every log line back.)
    RIVAVEDE3_VERBOSE=1 "$host" --headless --autoplay --levels 1 --seed 7 --data-dir "$work/readonly" \
        >/dev/null 2>"$work/err"
    grep -q "^saveGameState$" "$work/err" || { echo "FAIL: RIVAVEDE3_VERBOSE=1 did not bring the log back"; exit 1; }
    chmod -R a-w "$work/readonly"
    status=0
    "${as_player[@]}" "$host" --headless --autoplay --levels 1 --seed 7 --data-dir "$work/readonly" \
        >"$work/out" 2>"$work/err" || status=$?
    chmod -R u+w "$work/readonly"
    [ "$status" -eq 0 ] && grep -q "^level puzzle 2: " "$work/out" ||
        { echo "FAIL: a read-only store did not go on from level 2 ($status):"; cat "$work/out" "$work/err"; exit 1; }
    [ "$(wc -l <"$work/err")" -eq 1 ] && grep -q "playing on the stored progress, changes will not be kept" "$work/err" ||
        { echo "FAIL: a read-only store was not told in one line:"; cat "$work/err"; exit 1; }
    # The recording is written at the end: a run that could not keep it ends before it starts.
    status=0
    "${as_player[@]}" timeout 20 "$host" --headless --autoplay --record "$work/locked/run.txt" \
        --data-dir "$work/locked/data" >"$work/out" 2>&1 || status=$?
    [ "$status" -eq 1 ] && grep -q "cannot write the recording $work/locked/run.txt: Permission denied" "$work/out" ||
        { echo "FAIL: an unwritable recording gave $status:"; cat "$work/out"; exit 1; }
fi

# SIGTERM: the Classic board is stored and the record saved before the program ends, and every
# screenshot taken is whole on disk. Waiting on the objective dialog the level is in progress, so
# there is a board to store.
"$host" --headless --verbose --start classic --data-dir "$work/term" --screenshot-every 2 \
    --screenshots "$work/termshots" >"$work/out" 2>&1 &
pid=$!
for _ in $(seq 100); do grep -q fsmShowReady "$work/out" 2>/dev/null && break; sleep 0.1; done
sleep 0.5
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "FAIL: SIGTERM ended the run with $status"; cat "$work/out"; exit 1; }
stored() { sqlite3 "$work/term/settings.sqlite" "select length(value) from settings where key = '$1'"; }
[ "$(stored classicBoardString)" -gt 0 ] && [ "$(stored majorVer)" -gt 0 ] ||
    { echo "FAIL: SIGTERM did not store the board and the record"; sqlite3 "$work/term/settings.sqlite" .dump | head; exit 1; }
last=$(find "$work/termshots" -name 'frame-*.png' | sort | tail -1)
[ -n "$last" ] || { echo "FAIL: no screenshot before SIGTERM"; exit 1; }
last=${last##*frame-}
for ((frame = 2; frame <= 10#${last%.png}; frame += 2)); do
    shot=$(printf "%s/termshots/frame-%06d.png" "$work" "$frame")
    # A whole PNG ends with its end chunk.
    [ "$(tail -c 8 "$shot" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 49454e44ae426082 ] ||
        { echo "FAIL: after SIGTERM ${shot##*/} is missing or cut short"; ls -l "$work/termshots" | tail; exit 1; }
done
echo "headless run: 1 passed, 0 failed"

#!/usr/bin/env bash
# The keyboard alone in a real window under Xvfb, keys sent by xdotool: from the title into a
# Classic level, a move picked, shifted and put back, the pause dialog by the back key, and Save &
# Exit back to the title with the board stored, and the title's back key ends the game.
set -euo pipefail
host="$1"
for tool in Xvfb xdotool sqlite3; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
xvfb_pid=""
host_pid=""
cleanup() {
    [ -n "$host_pid" ] && kill "$host_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(cat "$work/display")"

"$host" --scale 0.5 --seed 7 --data-dir "$work/data" >"$work/host.log" 2>&1 &
host_pid=$!
window=$(timeout 10 xdotool search --sync --name "Rivavede 3" | head -1) ||
    { echo "FAIL: no window"; cat "$work/host.log"; exit 1; }
key() {
    xdotool key --window "$window" "$1"
    sleep "${2:-0.4}"
}
stored() { sqlite3 "$work/data/settings.sqlite" "select value from settings where key = 'classicBoardString'" 2>/dev/null; }
sleep 4 # the loading scene
# The first key shows the focus on the settings button; Classic is two rows down.
key Down; key Down; key Down
key Return 3  # the objective dialog
key Return 3  # its Play: the board
key Up; key Return; key Left; key Escape 1  # a row picked, shifted and put back
key Escape 1.5  # the back key pauses
key shift+Tab  # from the dialog's first widget round to its last, Save & Exit
key Return 3
[ -n "$(stored)" ] || { echo "FAIL: Save & Exit did not store the Classic board"; cat "$work/host.log"; exit 1; }
key Escape 1  # the back key on the title ends the game
for _ in $(seq 50); do kill -0 "$host_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$host_pid" 2>/dev/null; then echo "FAIL: the game did not end on the title's back key"; exit 1; fi
status=0
wait "$host_pid" || status=$?
host_pid=""
[ "$status" -eq 0 ] || { echo "FAIL: the host ended with $status"; cat "$work/host.log"; exit 1; }
echo "keys in a window: 1 passed, 0 failed"

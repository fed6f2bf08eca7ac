#!/usr/bin/env bash
# The keyboard alone in a real window under Xvfb, keys sent by xdotool: from the title into a
# Classic level, a move picked, shifted and put back, the pause dialog by the back key, and Save &
# Exit back to the title with the board stored, and the title's back key ends the game.
set -euo pipefail
host="$1"
source "$(dirname "$0")/xvfb-session.sh" sqlite3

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
# SDL makes the window again when it gives it GL: the one found first may be gone.
window=$(xdotool search --name "Rivavede 3" | tail -1)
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
expect_host_ends "the title's back key"
echo "keys in a window: 1 passed, 0 failed"

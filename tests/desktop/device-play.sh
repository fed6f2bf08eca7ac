#!/usr/bin/env bash
# The game plays itself headless through the keyboard's key events and through a virtual game
# controller only: it wins Puzzle levels 1 to 3 from the title, and a Classic level whose
# recording (key and controller events, not touches) plays back to the same lines.
# Usage: device-play.sh HOST [PUZZLE_LEVELS] (fewer levels for a slow build)
set -euo pipefail
host="$1"
levels="${2:-3}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$host" --headless --autoplay-input keyboard --levels "$levels" --seed 1 --data-dir "$work/keys" >"$work/keys.out" 2>/dev/null ||
    { echo "FAIL: playing by keyboard"; cat "$work/keys.out"; exit 1; }
for level in $(seq "$levels"); do
    grep -q "^level puzzle $level: won" "$work/keys.out" ||
        { echo "FAIL: by keyboard, Puzzle level $level was not won:"; cat "$work/keys.out"; exit 1; }
done
"$host" --headless --autoplay-input controller --start classic --levels 1 --seed 2 --record "$work/pad.txt" \
    --data-dir "$work/pad" >"$work/pad.out" 2>/dev/null || { echo "FAIL: playing by controller"; exit 1; }
grep -q "^level classic 1: won" "$work/pad.out" || { echo "FAIL: by controller:"; cat "$work/pad.out"; exit 1; }
grep -q " pad press$" "$work/pad.txt" && ! grep -Eq " (began|moved|ended) " "$work/pad.txt" ||
    { echo "FAIL: the recording holds touches, or no controller presses"; exit 1; }
"$host" --headless --replay "$work/pad.txt" --data-dir "$work/replayed" >"$work/replayed.out" 2>/dev/null ||
    { echo "FAIL: replaying the controller's run"; exit 1; }
cmp -s "$work/pad.out" "$work/replayed.out" ||
    { echo "FAIL: the replay printed other lines:"; diff "$work/pad.out" "$work/replayed.out"; exit 1; }
cat "$work/keys.out" "$work/pad.out"
echo "device play: 1 passed, 0 failed"

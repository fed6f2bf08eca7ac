#!/usr/bin/env bash
# The host headless: bad command lines are refused with exit code 2, a short run writes its
# screenshots and ends by itself.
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

"$host" --headless --tall --frames 2 --screenshot-every 2 --screenshots "$work/tall" >/dev/null 2>&1
file "$work/tall/frame-000002.png" | grep -q "640 x 1136" || { echo "FAIL: --tall frame size"; exit 1; }
echo "headless run: 1 passed, 0 failed"

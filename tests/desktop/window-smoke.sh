#!/usr/bin/env bash
# The host in a real window under Xvfb: it opens, a click reaches the scene at the right design
# point, a screenshot of the screen shows the scene, and Escape (the back key) ends it.
set -euo pipefail
host="$1"
for tool in Xvfb xdotool import; do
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

# Half scale: a 320 x 480 window, so window pixels are design points with y down.
"$host" --scale 0.5 --data-dir "$work/data" >"$work/host.log" 2>&1 &
host_pid=$!
window=$(timeout 10 xdotool search --sync --name "Rivavede 3" | head -1) ||
    { echo "FAIL: no window"; cat "$work/host.log"; exit 1; }
# The loading scene comes first; click until the demo behind it answers.
for _ in $(seq 30); do
    xdotool mousemove --window "$window" 80 360 click 1
    sleep 0.5
    grep -q "DemoScene: tap at (80, 120)" "$work/host.log" && break
done
import -window root "$work/screen.png"
import -window "$window" "$work/window.png"
cp "$work/screen.png" window-smoke.png

grep -q "DemoScene: tap at (80, 120)" "$work/host.log" ||
    { echo "FAIL: the click did not reach the scene at (80, 120)"; cat "$work/host.log"; exit 1; }
spread=$(convert "$work/window.png" -colorspace gray -format '%[fx:standard_deviation]' info:)
awk -v s="$spread" 'BEGIN { exit !(s > 0.02) }' || { echo "FAIL: the window looks empty ($spread)"; exit 1; }

xdotool key --window "$window" Escape
for _ in $(seq 50); do kill -0 "$host_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$host_pid" 2>/dev/null; then echo "FAIL: the back key did not end the demo"; exit 1; fi
status=0
wait "$host_pid" || status=$?
host_pid=""
[ "$status" -eq 0 ] || { echo "FAIL: the host ended with $status"; cat "$work/host.log"; exit 1; }
echo "window smoke: 1 passed, 0 failed"

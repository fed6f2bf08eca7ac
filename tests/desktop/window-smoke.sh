#!/usr/bin/env bash
# The host in a real window under Xvfb (no window manager): it opens with its icon, a click
# reaches the scene at the right design point, a screenshot of the screen shows the scene, F11 and
# Alt+Enter fill the screen and F11 comes back with the clicks still landing right, hiding the
# window saves the record as the phone's background does, and so does another window taking the
# keyboard, and Escape (the back key) ends it.
set -euo pipefail
host="$1"
source "$(dirname "$0")/xvfb-session.sh" import xclock xprop

# Half scale: a 320 x 480 window, so window pixels are design points with y down.
"$host" --verbose --scale 0.5 --scene demo --data-dir "$work/data" >"$work/host.log" 2>&1 &
host_pid=$!
window=$(timeout 10 xdotool search --sync --name "Rivavede 3" | head -1) ||
    { echo "FAIL: no window"; cat "$work/host.log"; exit 1; }
# The window carries its own icon, for the window manager to show (set just after the window
# appears, so a loaded machine may find it a moment later). SDL makes the window again when it
# gives it GL, so the one found first may already be gone: look again each time.
for _ in $(seq 50); do
    window=$(xdotool search --name "Rivavede 3" | tail -1)
    xprop -id "$window" _NET_WM_ICON 2>/dev/null | grep -q "Icon (64 x 64)" && break
    sleep 0.1
done
xprop -id "$window" _NET_WM_ICON | grep -q "Icon (64 x 64)" || { echo "FAIL: the window has no icon"; exit 1; }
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

# Full screen on 800 x 600: the 640 x 960 frame is letterboxed to 400 x 600 in the middle, so the
# screen's centre is the design's centre.
xdotool key --window "$window" F11
sleep 1
read -r _ _ width height < <(xdotool getwindowgeometry --shell "$window" | awk -F= '/WIDTH|HEIGHT/ {print $2}' |
    xargs echo x x)
[ "$width x $height" = "800 x 600" ] || { echo "FAIL: F11 made the window $width x $height"; exit 1; }
xdotool mousemove 400 300 click 1
sleep 0.5
grep -q "DemoScene: tap at (160, 240)" "$work/host.log" ||
    { echo "FAIL: in full screen the click did not reach (160, 240)"; tail -3 "$work/host.log"; exit 1; }
import -window root "$work/full.png"
spread=$(convert "$work/full.png" -crop 400x600+200+0 -colorspace gray -format '%[fx:standard_deviation]' info:)
awk -v s="$spread" 'BEGIN { exit !(s > 0.02) }' || { echo "FAIL: the full screen looks empty ($spread)"; exit 1; }
xdotool key --window "$window" F11
sleep 1
xdotool mousemove --window "$window" 40 40 click 1
sleep 0.5
grep -q "DemoScene: tap at (40, 440)" "$work/host.log" ||
    { echo "FAIL: back from full screen the click did not reach (40, 200)"; tail -3 "$work/host.log"; exit 1; }

# Hidden, the game saves its record (nothing before has: the demo keeps no progress).
record() { sqlite3 "$work/data/settings.sqlite" "select value from settings where key = 'majorVer'" 2>/dev/null; }
[ -z "$(record)" ] || { echo "FAIL: the record was saved before"; exit 1; }
xdotool windowunmap --sync "$window"
sleep 0.5
[ "$(record)" = 1 ] ||
    { echo "FAIL: hiding the window did not save the record"; ls -l "$work/data"; exit 1; }
xdotool windowmap --sync "$window"
sleep 0.3

xdotool key --window "$window" Escape
expect_host_ends "the back key on the demo"
# Another window taking the keyboard saves the record too; given the keyboard back, the game
# answers again.
"$host" --verbose --scale 0.5 --scene demo --data-dir "$work/focus" >"$work/focus.log" 2>&1 &
host_pid=$!
window=$(timeout 10 xdotool search --sync --name "Rivavede 3" | head -1) ||
    { echo "FAIL: no window the second time"; cat "$work/focus.log"; exit 1; }
for _ in $(seq 30); do
    xdotool mousemove --window "$window" 80 360 click 1
    sleep 0.5
    grep -q "DemoScene: tap at (80, 120)" "$work/focus.log" && break
done
xdotool windowfocus --sync "$window"
sleep 0.5
focused() { sqlite3 "$work/focus/settings.sqlite" "select value from settings where key = 'majorVer'" 2>/dev/null; }
[ -z "$(focused)" ] || { echo "FAIL: the record was saved before the focus left"; exit 1; }
xclock -geometry 100x100+700+0 &
other_pid=$!
other=$(timeout 10 xdotool search --sync --name xclock | head -1) || { echo "FAIL: no second window"; exit 1; }
xdotool windowfocus --sync "$other"
sleep 0.5
[ "$(focused)" = 1 ] || { echo "FAIL: losing the keyboard did not save the record"; cat "$work/focus.log"; exit 1; }
xdotool windowfocus --sync "$window"
sleep 0.5
xdotool mousemove --window "$window" 40 40 click 1
sleep 0.5
grep -q "DemoScene: tap at (40, 440)" "$work/focus.log" ||
    { echo "FAIL: back with the keyboard the game did not answer"; tail -3 "$work/focus.log"; exit 1; }
# Alt+Enter toggles full screen as F11 does.
xdotool key --window "$window" alt+Return
sleep 1
read -r _ _ width height < <(xdotool getwindowgeometry --shell "$window" | awk -F= '/WIDTH|HEIGHT/ {print $2}' |
    xargs echo x x)
[ "$width x $height" = "800 x 600" ] || { echo "FAIL: Alt+Enter made the window $width x $height"; exit 1; }
xdotool key --window "$window" Escape
status=0
wait "$host_pid" || status=$?
host_pid=""
[ "$status" -eq 0 ] || { echo "FAIL: the second run ended with $status"; cat "$work/focus.log"; exit 1; }

# Without a sound card the audio library's own complaints stay out of sight: one line at most.
SDL_AUDIODRIVER=alsa "$host" --frames 30 --scene demo --data-dir "$work/data" >"$work/audio.log" 2>&1 ||
    { echo "FAIL: the run without sound failed"; cat "$work/audio.log"; exit 1; }
if grep -q "ALSA lib" "$work/audio.log" || [ "$(grep -ci "audio" "$work/audio.log")" -gt 1 ]; then
    echo "FAIL: more than one line about the missing audio device:"; cat "$work/audio.log"; exit 1
fi
echo "window smoke: 1 passed, 0 failed"

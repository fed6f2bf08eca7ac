# Sourced by the window tests, with the tools they need besides Xvfb and xdotool: skips (77)
# without them, makes $work, starts Xvfb on a display of its own and exports DISPLAY. On exit the
# host ($host_pid, once set), another program the test started ($other_pid) and Xvfb are
# stopped and $work goes.
for tool in Xvfb xdotool "$@"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
xvfb_pid=""
host_pid=""
other_pid=""
cleanup() {
    [ -n "$host_pid" ] && kill "$host_pid" 2>/dev/null || true
    [ -n "$other_pid" ] && kill "$other_pid" 2>/dev/null || true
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

# The host ends by itself within five seconds, with status 0; else FAIL, saying what should have
# ended it.
expect_host_ends() {
    for _ in $(seq 50); do kill -0 "$host_pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$host_pid" 2>/dev/null; then echo "FAIL: $1 did not end the host"; exit 1; fi
    local status=0
    wait "$host_pid" || status=$?
    host_pid=""
    [ "$status" -eq 0 ] || { echo "FAIL: the host ended with $status"; cat "$work/host.log"; exit 1; }
}

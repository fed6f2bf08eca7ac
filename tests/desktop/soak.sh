#!/usr/bin/env bash
# Soak: the game plays LEVELS levels by itself from START (and one more, so that the peak memory of
# the last can be read while the program still runs). It must print a line for each level, end by
# itself with no sanitizer report and never trip the watchdog (a level of more than 20 minutes or
# 3 minutes without change, in game time), and keep stderr to a few notices (10 lines at most).
# Prints the peak memory after the 10th and the last level.
# Usage: soak.sh HOST LEVELS [START] [SEED]
set -euo pipefail
host="$1"
levels="$2"
start="${3:-title}"
seed="${4:-1}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
args=(--headless --autoplay --levels "$((levels + 1))" --seed "$seed" --data-dir "$work/data")
[ "$start" = title ] || args+=(--start "$start")

peak() { awk '/^VmHWM/ {print $2}' "/proc/$1/status" 2>/dev/null || echo 0; }
began=$(date +%s)
coproc game { exec "$host" "${args[@]}" 2>"$work/err"; }
pid=$game_PID
count=0 early=0 late=0
while IFS= read -r line <&"${game[0]}"; do
    echo "$line"
    count=$((count + 1))
    [ "$count" -eq 10 ] && early=$(peak "$pid")
    [ "$count" -eq "$levels" ] && late=$(peak "$pid")
done
status=0
wait "$pid" || status=$?
if [ "$status" -ne 0 ] || [ "$count" -ne "$((levels + 1))" ] || grep -q "ERROR: \|runtime error" "$work/err"; then
    echo "FAIL: the soak ended with $status after $count levels:"
    grep -v "^showPop\|^TranserverStack" "$work/err" | tail -30
    exit 1
fi
if [ "$(wc -l <"$work/err")" -gt 10 ]; then
    echo "FAIL: $(wc -l <"$work/err") lines on stderr in $levels levels:"
    head -20 "$work/err"
    exit 1
fi
echo "soak: $levels levels from $start in $(($(date +%s) - began)) s; peak memory ${early} kB after level 10, ${late} kB after level $levels"

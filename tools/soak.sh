#!/usr/bin/env bash
# The long soak: 100 levels played by the game itself in the sanitizer build with leak checking
# (Puzzle levels 1-60 from the title screen, every kind of level, then 40 Classic levels), and
# 100 Puzzle levels in the optimised build, whose peak memory after level 100 must stay within
# 10 % of that after level 10. ./check runs a 10-level soak in both builds.
# Usage: tools/soak.sh [BUILD] [ASAN_BUILD]   (defaults: build-check, build-asan, as ./check leaves them)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-check}"
asan="${2:-build-asan}"
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

bash tests/desktop/soak.sh "$asan/rivavede3" 60 title 1 | tail -1
bash tests/desktop/soak.sh "$asan/rivavede3" 40 classic 2 | tail -1
summary=$(bash tests/desktop/soak.sh "$build/rivavede3" 100 title 3 | tail -1)
echo "$summary"
read -r early late < <(sed -E 's/.*memory ([0-9]+) kB after level 10, ([0-9]+) kB.*/\1 \2/' <<<"$summary")
awk -v a="$early" -v b="$late" 'BEGIN {
    printf "peak memory: %.1f MB after level 10, %.1f MB after level 100 (%+.1f %%)\n", a / 1024, b / 1024, (b - a) * 100 / a
    exit !(b <= a * 1.1)
}' || { echo "FAIL: peak memory grew by more than 10 %"; exit 1; }
echo "soak: passed"

#!/usr/bin/env bash
# The level lab's short form: 30 Puzzle levels from across the 600, two seeds each. Every run must
# finish with a result, the report and its charts must be written, and a second call must find
# every run already done.
set -euo pipefail
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
tools/lab --build "${BUILD:-build-check}" --every 20 --seeds 2 --out "$out" 2>/dev/null | tail -3
rows=$(tail -n +2 "$out/runs.csv" | wc -l)
[ "$rows" -eq 60 ] || { echo "FAIL: $rows runs in the results, not 60"; exit 1; }
if cut -d, -f5 "$out/runs.csv" | tail -n +2 | grep -qv -e '^won$' -e '^lost$'; then
    echo "FAIL: runs that did not finish:"; grep -e ',error,' -e ',stuck,' "$out/runs.csv"; exit 1
fi
for file in report.html levels.png kinds.png stages.png summary-levels.csv summary-kinds.csv; do
    [ -s "$out/$file" ] || { echo "FAIL: no $file"; exit 1; }
done
again=$(tools/lab --build "${BUILD:-build-check}" --every 20 --seeds 2 --out "$out")
grep -q 'already in' <<<"$again" || { echo "FAIL: the second call played again"; exit 1; }
echo "lab: passed"

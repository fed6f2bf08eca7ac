#!/usr/bin/env bash
# The shipped layout sheets are playable and are exactly what the generator writes.
set -euo pipefail
python3 -B -m unittest discover -s tools/layouts -p 'test_*.py' -q
python3 -B tools/layouts/validate.py Resources/layouts/SW3Classic.csv Resources/layouts/SW3Libra.csv \
    Resources/layouts/SW3Puzzle.csv
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT
python3 -B tools/layouts/generate.py --out "$fresh"
for sheet in SW3Classic SW3Libra SW3Puzzle; do
    if ! cmp -s "$fresh/$sheet.csv" "Resources/layouts/$sheet.csv"; then
        echo "Resources/layouts/$sheet.csv differs from what tools/layouts/generate.py writes"
        exit 1
    fi
done
echo "layouts: sheets valid and up to date"

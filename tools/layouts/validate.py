#!/usr/bin/env python3
"""Checks layout sheets the way the game reads them; prints each bad row with its reason.

The sheet's name (the file name without ".csv") tells the game mode: SW3Classic, SW3Libra, or
anything else for Puzzle. Exits with 1 when any row is bad.
"""

import pathlib
import sys

import layoutlib as lib


def main(paths):
    if not paths:
        print("usage: validate.py SHEET.csv...", file=sys.stderr)
        return 2
    bad = 0
    for path in map(pathlib.Path, paths):
        try:
            text = path.read_text()
        except OSError as error:
            print(f"{path.name}: cannot be read ({error.strerror})")
            bad += 1
            continue
        sheet = path.stem if path.stem in lib.MIN_ROWS else "SW3Puzzle"
        for row, reason in lib.sheet_problems(sheet, text):
            print(f"{path.name}: {'row %d: ' % row if row else ''}{reason}")
            bad += 1
    if bad:
        print(f"validate: {bad} problem(s)")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

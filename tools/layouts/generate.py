#!/usr/bin/env python3
"""Writes the layout sheets SW3Classic.csv, SW3Libra.csv and SW3Puzzle.csv.

Puzzle level L uses row L, and the game draws its objective kind from the level number with a
seeded generator; this script draws the same kind and shapes the row to fit it: lock codes on
lock levels, biscuit codes on biscuit levels. Shapes and obstacles grow harder within each stage
of 60 levels and from stage to stage. The output is the same on every run.
"""

import argparse
import pathlib
import sys

import layoutlib as lib

STAGE_LEVELS = 60


def difficulty(level):
    """0 for the first level, rising within a stage and from stage to stage; each stage starts a
    little easier than the previous one ended."""
    stage, place = divmod(level - 1, STAGE_LEVELS)
    return min(1.0, 0.08 * stage + 0.25 * place / (STAGE_LEVELS - 1))


class Shaper:
    """Board shapes in a w x h box, drawn from a seeded stream."""

    def __init__(self, rng):
        self.rng = rng

    def pick(self, first, last):
        return self.rng.int_between(first, last) if last > first else first

    def chance(self, probability):
        return self.rng.int_between(0, 999) < probability * 1000

    @staticmethod
    def box(w, h):
        return {(x, y) for x in range(w) for y in range(h)}

    def rect(self, w, h):
        return self.box(w, h)

    def corner_cut(self, w, h, depth=None):
        k = depth or self.pick(1, 2)
        return {(x, y) for x, y in self.box(w, h)
                if min(x, w - 1 - x) + min(y, h - 1 - y) >= k}

    def octagon(self, w, h):
        return self.corner_cut(w, h, self.pick(3, max(3, min(w, h) // 2)))

    def l_shape(self, w, h):
        a, b = self.pick(2, w // 2), self.pick(2, h // 2)
        right, top = self.chance(0.5), self.chance(0.5)
        return {(x, y) for x, y in self.box(w, h)
                if not ((x >= w - a if right else x < a) and (y < b if top else y >= h - b))}

    def stairs(self, w, h):
        k = self.pick(3, min(w, h) - 1)
        return {(x, y) for x, y in self.box(w, h) if x + y >= k}

    def holes(self, w, h):
        cells = self.box(w, h)
        for _ in range(self.pick(1, 3)):
            x, y = self.pick(1, w - 2), self.pick(1, h - 2)
            cells -= {(x, y), (w - 1 - x, y)}
        return cells

    def donut(self, w, h):
        hw, hh = self.pick(1, min(3, w - 4)), self.pick(1, min(3, h - 4))
        left, top = (w - hw) // 2, (h - hh) // 2
        return {(x, y) for x, y in self.box(w, h)
                if not (left <= x < left + hw and top <= y < top + hh)}

    def notch(self, w, h, top, bottom):
        nw = self.pick(1, 3) if w % 2 else self.pick(1, 2) * 2
        nd = self.pick(2, max(2, h // 2 - 1))
        left = (w - nw) // 2
        return {(x, y) for x, y in self.box(w, h)
                if not (left <= x < left + nw and ((top and y < nd) or (bottom and y >= h - nd)))}

    def u_shape(self, w, h):
        return self.notch(w, h, top=True, bottom=False)

    def h_shape(self, w, h):
        return self.notch(w, h, top=True, bottom=True)

    def t_shape(self, w, h):
        band, stem = self.pick(2, 4), self.pick(3, w - 2)
        if (w - stem) % 2:
            stem += 1
        left = (w - stem) // 2
        return {(x, y) for x, y in self.box(w, h) if y < band or left <= x < left + stem}

    def cross(self, w, h):
        cw, ch = self.pick(1, max(1, (w - 3) // 2)), self.pick(1, max(1, (h - 3) // 2))
        return {(x, y) for x, y in self.box(w, h)
                if not ((x < cw or x >= w - cw) and (y < ch or y >= h - ch))}

    def hourglass(self, w, h):
        side = self.pick(1, 2)
        waist = {h // 2 - 1, h // 2}
        return {(x, y) for x, y in self.box(w, h) if y not in waist or side <= x < w - side}


FIRST_SIZES = [(9, 10), (9, 10), (9, 9), (9, 9), (8, 9)]

# Shape families with the difficulty from which they appear.
FAMILIES = [
    (0.00, "rect"), (0.00, "corner_cut"), (0.06, "holes"), (0.10, "l_shape"), (0.14, "narrow"),
    (0.14, "wide"), (0.20, "u_shape"), (0.25, "t_shape"), (0.28, "donut"), (0.32, "cross"),
    (0.38, "octagon"), (0.45, "h_shape"), (0.50, "stairs"), (0.55, "hourglass"),
]


def board_size(shaper, family, d):
    if family == "narrow":
        return shaper.pick(5, 6), shaper.pick(9, 10)
    if family == "wide":
        return 9, shaper.pick(5, 7)
    return shaper.pick(max(6, 9 - round(3 * d)), 9), shaper.pick(max(6, 10 - round(4 * d)), 10)


def shape_for(shaper, level, d):
    if level <= len(FIRST_SIZES):  # the first levels: the whole board, barely trimmed
        return Shaper.box(*FIRST_SIZES[level - 1])
    families = [name for start, name in FAMILIES if d >= start]
    family = families[shaper.pick(0, len(families) - 1)]
    w, h = board_size(shaper, family, d)
    make = {"narrow": shaper.rect, "wide": shaper.rect}.get(family) or getattr(shaper, family)
    return make(w, h)


def mirrored_picks(shaper, cells, w, count):
    """Up to `count` cells chosen in mirror pairs across the board's middle column."""
    chosen, pool = set(), sorted(cells)
    while len(chosen) < count and len(chosen) < len(pool):
        x, y = pool[shaper.pick(0, len(pool) - 1)]
        chosen |= {(x, y), (w - 1 - x, y)} & cells
    return chosen


def codes_for(cells, locks, biscuits):
    w = max(x for x, _ in cells) + 1
    h = max(y for _, y in cells) + 1
    left, top = (lib.COLS - w) // 2, (lib.ROWS - h) // 2
    grid = [[0] * lib.ROWS for _ in range(lib.COLS)]
    for x, y in cells:
        code = biscuits.get((x, y), 1) + (4 if (x, y) in locks else 0)
        grid[left + x][top + y] = code
    return grid


def playable(grid, min_lines):
    """Valid, with enough draggable lines that can match, and every lock breakable."""
    codes = [grid[f % lib.COLS][f // lib.COLS] for f in range(lib.FIELDS)]
    if lib.row_problems("SW3Puzzle", [str(code) for code in codes]):
        return False
    layout = lib.Layout(codes)
    if len(layout.match_lines(locks_apply=True)) < min_lines:
        return False
    return all(layout.breakable(cell, locks_apply=True) for cell in layout.lock_cells())


def biscuit_level(shaper, d):
    if d > 0.4 and shaper.chance(0.4 * d):
        return 4
    if shaper.chance(0.2 + 0.5 * d):
        return 3
    return 2


def puzzle_row(level):
    kind = lib.puzzle_kind(level)
    d = difficulty(level)
    shaper = Shaper(lib.SeededRandom(level * 7919 + 17))
    for attempt in range(200):
        cells = shape_for(shaper, level, d)
        w = max(x for x, _ in cells) + 1
        locks, biscuits = set(), {}
        if kind in lib.LOCK_KINDS:
            wanted = 2 + round(10 * d) + shaper.pick(0, 2) - attempt // 20
            locks = mirrored_picks(shaper, cells, w, max(1, min(wanted, len(cells) // 4)))
        if kind in lib.STONE_KINDS:
            wanted = 4 + round(14 * d) + shaper.pick(0, 3)
            pair_levels = {}  # both cells of a mirror pair get one level, so the picture stays symmetric
            for x, y in sorted(mirrored_picks(shaper, cells, w, min(wanted, len(cells) * 3 // 5))):
                pair = (min(x, w - 1 - x), y)
                pair_levels.setdefault(pair, biscuit_level(shaper, d))
                biscuits[(x, y)] = pair_levels[pair]
        grid = codes_for(cells, locks, biscuits)
        if playable(grid, min_lines=3 if d < 0.5 else 2):
            return grid
    raise SystemExit(f"no playable layout found for Puzzle level {level}")


# Classic and Libra keep whole rectangles: their boards are saved and resumed, and a cell without
# slot inside the board would have no tile token of its own in the saved text.
CLASSIC_SIZES = [(9, 10), (9, 10), (9, 9), (8, 10), (9, 9), (8, 9), (9, 8), (7, 10), (8, 8), (9, 7),
                 (7, 9), (8, 10), (9, 10)]
LIBRA_SIZES = [(9, 9)]


def rectangles(sizes):
    return [codes_for(Shaper.box(w, h), set(), {}) for w, h in sizes]


def sheets():
    return {
        "SW3Classic": rectangles(CLASSIC_SIZES),
        "SW3Libra": rectangles(LIBRA_SIZES),
        "SW3Puzzle": [puzzle_row(level) for level in range(1, lib.PUZZLE_LEVELS + 1)],
    }


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=pathlib.Path,
                        default=pathlib.Path(__file__).resolve().parents[2] / "Resources" / "layouts")
    args = parser.parse_args(argv)
    args.out.mkdir(parents=True, exist_ok=True)
    for name, grids in sheets().items():
        (args.out / f"{name}.csv").write_text(lib.write_sheet(grids))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

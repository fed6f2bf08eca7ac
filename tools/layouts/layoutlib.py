"""The game's reading of layout sheets, its seeded level draw, and the playability rules.

Every rule here mirrors the game code: the sheet reader, the layout decoding and trimming, the
hole and movable-line counts, and the seeded generator that picks a Puzzle level's kind.
"""

COLS, ROWS = 9, 10
FIELDS = COLS * ROWS
PUZZLE_LEVELS = 600
MIN_ROWS = {"SW3Classic": 13, "SW3Libra": 1, "SW3Puzzle": PUZZLE_LEVELS}

LEVEL_KIND_LOCK, LEVEL_KIND_STONE, LEVEL_KIND_LOCK_STONE = 4, 5, 6
LOCK_KINDS = (LEVEL_KIND_LOCK, LEVEL_KIND_LOCK_STONE)
STONE_KINDS = (LEVEL_KIND_STONE, LEVEL_KIND_LOCK_STONE)


def int32(value):
    value &= 0xFFFFFFFF
    return value - (1 << 32) if value & 0x80000000 else value


class SeededRandom:
    """Park-Miller minimal standard generator in Carta's form, with 32-bit arithmetic."""

    def __init__(self, seed):
        self.seed = int32(seed)

    def rand(self):
        s = self.seed
        lo = 16807 * (s & 0xFFFF)
        hi = 16807 * (s >> 16)
        t = int32(lo + (hi >> 15) + ((hi & 0x7FFF) << 16))
        if t < 0:
            t = int32(t - 2147483647)
        self.seed = t
        return t

    def int_between(self, first, last):
        r = self.rand()
        remainder = r % 10000000 if r >= 0 else -((-r) % 10000000)
        return first + int((last - first + 1) * (remainder / 10000000.0))


def puzzle_kind(level):
    """The objective kind the game draws for a Puzzle level up to 600."""
    return SeededRandom(level * 10005).int_between(2, 9)


def read_sheet(text):
    """Rows of fields as the game's sheet reader splits them: blank lines make no row, and a
    semicolon at the end of a line makes no extra field."""
    rows = []
    for line in text.split("\n"):
        if not line:
            continue
        fields = line.split(";")
        if line.endswith(";"):
            fields.pop()
        rows.append(fields)
    return rows


def write_sheet(grids):
    return "".join(";".join(str(grid[f % COLS][f // COLS]) for f in range(FIELDS)) + "\n" for grid in grids)


class Layout:
    """A decoded row: the used rectangle moved to the top-left corner, as the game trims it."""

    def __init__(self, codes):
        # codes: 90 integers, top row first
        grid = [[codes[y * COLS + x] for y in range(ROWS)] for x in range(COLS)]
        rows = [y for y in range(ROWS) if any(grid[x][y] for x in range(COLS))]
        cols = [x for x in range(COLS) if any(grid[x][y] for y in range(ROWS))]
        self.height = rows[-1] - rows[0] + 1 if rows else 0
        self.width = cols[-1] - cols[0] + 1 if cols else 0
        top, left = (rows[0], cols[0]) if rows else (0, 0)
        self.cells = [[grid[left + x][top + y] for y in range(self.height)] for x in range(self.width)]

    def code(self, x, y):
        return self.cells[x][y]

    def slot(self, x, y):
        return 0 <= x < self.width and 0 <= y < self.height and self.cells[x][y] != 0

    def row(self, y):
        return [(x, y) for x in range(self.width)]

    def col(self, x):
        return [(x, y) for y in range(self.height)]

    def lines(self):
        return [self.row(y) for y in range(self.height)] + [self.col(x) for x in range(self.width)]

    def has_hole(self, line):
        """A code-0 cell between two filled cells of the line."""
        seen_filled = gap_open = False
        for x, y in line:
            if self.cells[x][y] == 0:
                gap_open = gap_open or seen_filled
            elif gap_open:
                return True
            else:
                seen_filled = True
        return False

    def movable_count(self):
        return sum(not self.has_hole(line) for line in self.lines())

    def lock_cells(self):
        return {(x, y) for x in range(self.width) for y in range(self.height) if self.cells[x][y] > 4}

    def free_lines(self, locks_apply):
        """Lines the player can drag at the start of a level: no hole, no locked tile, and at
        least two slots, so that a shift moves something."""
        locks = self.lock_cells() if locks_apply else set()
        free = []
        for line in self.lines():
            slots = {cell for cell in line if self.slot(*cell)}
            if len(slots) >= 2 and not self.has_hole(line) and not slots & locks:
                free.append(slots)
        return free

    def trominoes(self):
        """Every set of three edge-connected slots."""
        shapes = [((0, 0), (1, 0), (2, 0)), ((0, 0), (0, 1), (0, 2)),
                  ((0, 0), (1, 0), (0, 1)), ((0, 0), (1, 0), (1, 1)),
                  ((0, 0), (0, 1), (1, 1)), ((1, 0), (0, 1), (1, 1))]
        found = []
        for x in range(self.width):
            for y in range(self.height):
                for shape in shapes:
                    cells = {(x + dx, y + dy) for dx, dy in shape}
                    if all(self.slot(*cell) for cell in cells):
                        found.append(cells)
        return found

    def match_lines(self, locks_apply):
        """Free lines whose shift can bring a new match: three connected slots that share a cell
        with the line without covering all of it (a shift only permutes the colours of a line, so
        a group that holds the whole line was there before the shift)."""
        groups = self.trominoes()
        return [line for line in self.free_lines(locks_apply)
                if any(group & line and not line <= group for group in groups)]

    def breakable(self, cell, locks_apply):
        """Some free line can bring a match that takes in this cell."""
        groups = [group for group in self.trominoes() if cell in group]
        return any(group & line and not line <= group for line in self.free_lines(locks_apply) for group in groups)


def row_problems(sheet, fields):
    """The reasons the game could not play this row; empty when it can."""
    if len(fields) < FIELDS:
        return [f"only {len(fields)} of {FIELDS} fields"]
    codes = []
    for index, field in enumerate(fields[:FIELDS]):
        if len(field) != 1 or field not in "012345678":
            return [f"field {index} is {field!r}, not a code 0 to 8"]
        codes.append(int(field))
    layout = Layout(codes)
    if layout.width == 0:
        return ["no slot at all"]
    problems = []
    if sheet != "SW3Puzzle" and any(layout.code(x, y) == 0 for x in range(layout.width)
                                    for y in range(layout.height)):
        problems.append("a cell without slot inside the board (a saved board has no token for it)")
    if layout.movable_count() == 0:
        problems.append("no movable line: every row and column has a hole")
    # Puzzle rows may be drawn with a lock kind on levels above 600, so locks always count there.
    elif not layout.match_lines(locks_apply=sheet == "SW3Puzzle"):
        problems.append("no row or column can ever make a match, so the start-of-level repair would never end")
    return problems


def sheet_problems(sheet, text):
    """(row number or None, reason) for everything wrong with a sheet."""
    rows = read_sheet(text)
    problems = []
    needed = MIN_ROWS.get(sheet, 1)
    if len(rows) < needed:
        problems.append((None, f"{len(rows)} rows, the game reads {needed}"))
    for number, fields in enumerate(rows, start=1):
        problems += [(number, reason) for reason in row_problems(sheet, fields)]
    return problems

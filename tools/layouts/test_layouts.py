"""The validator on hand-made bad rows, and the reading rules it shares with the game."""

import unittest

import layoutlib as lib


def row(*lines, fill="0"):
    """A sheet row from board rows given as strings of codes, top-left aligned."""
    fields = [fill] * lib.FIELDS
    for y, line in enumerate(lines):
        for x, code in enumerate(line.split()):
            fields[y * lib.COLS + x] = code
    return fields


class RowProblems(unittest.TestCase):
    def test_bad_rows_are_rejected_with_their_reason(self):
        cases = [
            ("short", "SW3Puzzle", row("1 1 1 1")[:89], "only 89 of 90 fields"),
            ("code above 8", "SW3Puzzle", row("1 1 9 1"), "field 2 is '9'"),
            ("negative code", "SW3Puzzle", row("1 1 1 1", "-1"), "field 9 is '-1'"),
            ("carriage return", "SW3Puzzle", row("1 1 1 1") + ["1\r"], None),
            ("carriage return inside", "SW3Classic", row("1 1 1 1")[:3] + ["1\r"] + row()[4:],
             "field 3 is '1\\r'"),
            ("no slot", "SW3Puzzle", row(), "no slot at all"),
            ("every line has a hole", "SW3Puzzle", row("0 1 0 1", "1 0 1 0", "0 1 0 1", "1 0 1 0"),
             "no movable line"),
            ("two cells only", "SW3Puzzle", row("1 1"), "can ever make a match"),
            ("a line of three turns in place", "SW3Puzzle", row("1 1 1"), "can ever make a match"),
            ("every line holds a lock", "SW3Puzzle", row("5 1 1", "1 5 1", "1 1 5"), "can ever make a match"),
            ("hole inside a Classic board", "SW3Classic", row("1 1 1", "1 0 1", "1 1 1"), "without slot"),
        ]
        for name, sheet, fields, reason in cases:
            with self.subTest(name):
                problems = lib.row_problems(sheet, fields)
                if reason is None:
                    self.assertEqual(problems, [])  # fields after the 90th are not read
                else:
                    self.assertTrue(any(reason in p for p in problems), problems)

    def test_playable_rows_pass(self):
        cases = [
            ("full board", "SW3Puzzle", row(*["1 1 1 1 1 1 1 1 1"] * 10)),
            ("a line of four can match alone", "SW3Puzzle", row("1 1 1 1")),
            ("locks are plain slots outside Puzzle", "SW3Classic", row("5 1 1", "1 5 1", "1 1 5")),
            ("a free row beside locked ones", "SW3Puzzle", row("5 1 1", "1 1 1", "1 1 5")),
            ("trimmed from the middle", "SW3Puzzle", row("0 0 0", "0 0 1 1 1", "0 0 1 0 1", "0 0 1 1 1")),
        ]
        for name, sheet, fields in cases:
            with self.subTest(name):
                self.assertEqual(lib.row_problems(sheet, fields), [])


class SheetReading(unittest.TestCase):
    def test_blank_lines_make_no_row_and_a_final_semicolon_no_field(self):
        self.assertEqual(lib.read_sheet("1;2;\n\n3;;4\n\n"), [["1", "2"], ["3", "", "4"]])

    def test_a_short_sheet_is_reported_without_a_row_number(self):
        text = ";".join(["1"] * 90) + "\n"
        self.assertIn((None, "1 rows, the game reads 13"), lib.sheet_problems("SW3Classic", text))
        self.assertEqual(lib.sheet_problems("SW3Libra", text), [])

    def test_trimming_moves_the_used_rectangle_to_the_corner(self):
        layout = lib.Layout([int(f) for f in row("0 0 0 0", "0 0 0 0", "0 0 0 0", "0 0 1 2 3 4")])
        self.assertEqual((layout.width, layout.height), (4, 1))
        self.assertEqual([layout.code(x, 0) for x in range(4)], [1, 2, 3, 4])


class SeededDraw(unittest.TestCase):
    def test_park_miller_sequence(self):
        rng = lib.SeededRandom(1)
        self.assertEqual([rng.rand(), rng.rand()], [16807, 282475249])
        self.assertEqual(lib.SeededRandom(0).rand(), 0)

    def test_kinds_are_two_to_nine(self):
        self.assertEqual({lib.puzzle_kind(level) for level in range(1, 601)}, set(range(2, 10)))


if __name__ == "__main__":
    unittest.main()

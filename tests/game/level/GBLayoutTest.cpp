/*
 * Checks how a sheet row of 90 fields becomes a board: the fields are decoded, the shape is
 * trimmed and moved to the top-left corner, its slots, holes and locks are counted, and the result
 * is mirrored or turned. Some tests call the decoding and counting steps directly, others write a
 * sheet and run the whole preparation on it. The later tests cover rows, codes and cells that
 * cannot be used, where a full plain board, a plain slot or a failed check takes over and the log
 * tells why.
 */
#include "level/GBLayout.h"

#include <gmock/gmock.h>

#include "LayoutRows.h"

namespace {

using rvtest::fullBoardRow;
using rvtest::layoutRow;
using ::testing::ElementsAre;

// Works on one layout per test: decode skips sheet and rotation, prepare goes through both.
class GBLayoutTest : public rvtest::LayoutSheetTest {
protected:
    // The test framework builds a new fixture for each test, so no counts carry over between
    // tests.
    eng::RefPtr<GBLayout> layout = newLayout();

    // Counting follows trimming because the empty slots are those inside the trimmed rectangle,
    // not those of the whole grid.
    void decode(std::initializer_list<const char*> lines) {
        layout->decodeAndTrimLayout(layoutRow(lines));
        layout->countEffectiveAndEmptySlots();
        layout->countLockSlots();
    }
    // Puts `row` as the only row of the Puzzle sheet and prepares it with `rotation`.
    void prepare(const std::vector<std::string>& row, int rotation) {
        // The sheet is written first, since prepareLevel looks its row up there; rows are numbered
        // from 1.
        writeSheet("SW3Puzzle", {row});
        layout->prepareLevel(1, GAME_MODE_PUZZLE, rotation);
    }
};

TEST_F(GBLayoutTest, TrimsEmptyBorderRowsAndColumnsAndMovesTheShapeToTheCorner) {
    // The shape starts at column 2, row 3 and ends up at (0,0). Its 4 x 5 rectangle has 20 cells,
    // 14 of them filled, which leaves the 6 empty ones in the middle as a single area.
    decode({".", ".", ".", ". . 1 1 1 1", ". . 1 . . 1", ". . 1 . . 5", ". . 1 . . 1", ". . 2 3 4 1"});
    EXPECT_EQ(layout->boardWidth(), 4);
    EXPECT_EQ(layout->boardHeight(), 5);
    EXPECT_THAT(picture(*layout), ElementsAre("1 1 1 1", "1 . . 1", "1 . . 5", "1 . . 1", "2 3 4 1"));
    for (int x = 0; x < kBoardMaxCols; ++x) // nothing stays behind outside the rectangle
        for (int y = 0; y < kBoardMaxRows; ++y)
            if (x >= 4 || y >= 5) {
                EXPECT_EQ(layout->getBlockTypeAtXY(x, y), 0) << x << "," << y;
            }
    EXPECT_EQ(layout->effectiveSlots(), 14);
    EXPECT_EQ(layout->emptySlots(), 6);
    EXPECT_EQ(layout->emptySegments(), 1);
    EXPECT_EQ(layout->movableCount(), 4); // rows 0 and 4, columns 0 and 3
    // The one lock slot is the cell with code 5.
    EXPECT_EQ(layout->lockSlots(), 1);
}

TEST_F(GBLayoutTest, HolesLieBetweenTwoFilledCellsOfALine) {
    struct Case {
        const char* row;
        bool hole;
    } cases[] = {{"1 . 1", true}, {"1 1 .", false}, {". 1 1", false}};
    for (const Case& c : cases) {
        // a full second row keeps the board as wide as the tested row
        decode({c.row, "1 1 1 1"});
        // Empty cells before the first or after the last filled cell are no hole, so "1 1 ." and
        // ". 1 1" both give false.
        EXPECT_EQ(layout->holeOnRow(0), c.hole) << c.row;
    }
    decode({"1 . . 1", "1 1 1 1"});
    EXPECT_TRUE(layout->holeOnRow(0));

    // The empty middle row survives trimming because filled rows lie on both sides of it. The
    // movable count is 3: three rows without a hole plus no column, as the only column has one.
    decode({"1", ".", "1"});
    EXPECT_EQ(layout->boardWidth(), 1); // too narrow for a hole along a row
    EXPECT_FALSE(layout->holeOnRow(1));
    EXPECT_TRUE(layout->holeOnCol(0));
    EXPECT_EQ(layout->calMovableCount(), 3);
}

TEST_F(GBLayoutTest, EmptyAreasJoinOnlyAcrossEdgesAndAreNumberedInReadingOrder) {
    decode({"1 . 1 1", "1 1 . 1", "1 1 . .", ". 1 1 1"});
    EXPECT_EQ(layout->emptySegments(), 3); // (1,0) and (2,1) touch only at a corner
    EXPECT_EQ(layout->emptySlots(), 5);
    EXPECT_EQ(layout->segmentIdAtXY(1, 0), 1);
    EXPECT_EQ(layout->segmentIdAtXY(2, 1), 2);
    // This cell belongs to area 2 through (2,2), which shares an edge with both (2,1) and (3,2).
    EXPECT_EQ(layout->segmentIdAtXY(3, 2), 2);
    EXPECT_EQ(layout->segmentIdAtXY(0, 3), 3);
    // A filled cell belongs to no area and reads 0, which is why the areas are numbered from 1.
    EXPECT_EQ(layout->segmentIdAtXY(0, 0), 0);
}

TEST_F(GBLayoutTest, LockSlotsCountCodesAboveFourInEveryMode) {
    writeSheet("SW3Classic", {layoutRow({"5 6 7 8", "1 2 3 4"})});
    layout->prepareLevel(1, GAME_MODE_CLASSIC, BOARD_ROTATION_NONE);
    // Codes 5 to 8 are the four locks. They count as effective slots too, so all eight cells are
    // effective.
    EXPECT_EQ(layout->lockSlots(), 4);
    EXPECT_EQ(layout->effectiveSlots(), 8);
}

TEST_F(GBLayoutTest, MirrorsAndTurnsTransformTheTrimmedRectangle) {
    const auto shape = layoutRow({"1 2 3", "4 5 6"});
    // In a clockwise turn the left column, read upwards, becomes the top row: 1 over 4 gives "4
    // 1". With both mirrors first, "6 5 4" over "3 2 1" turns into a top row of "3 6".
    struct Case {
        int rotation;
        std::vector<std::string> expected;
    } cases[] = {
        {BOARD_ROTATION_NONE, {"1 2 3", "4 5 6"}},
        {BOARD_ROTATION_HORIZONTAL_MIRROR, {"3 2 1", "6 5 4"}},
        {BOARD_ROTATION_VERTICAL_MIRROR, {"4 5 6", "1 2 3"}},
        {BOARD_ROTATION_BOTH_MIRRORS, {"6 5 4", "3 2 1"}},
        {BOARD_ROTATION_CLOCKWISE, {"4 1", "5 2", "6 3"}},
        {BOARD_ROTATION_BOTH_MIRRORS_CLOCKWISE, {"3 6", "2 5", "1 4"}},
        {17, {"1 2 3", "4 5 6"}}, // not a rotation: left alone
    };
    // One layout serves all the cases, so each preparation has to start again from the sheet row
    // and not from the previous turn.
    for (const Case& c : cases) {
        prepare(shape, c.rotation);
        EXPECT_EQ(picture(*layout), c.expected) << "rotation " << c.rotation;
        EXPECT_EQ(layout->lockSlots(), 2) << "counts are taken before the rotation";
    }
}

TEST_F(GBLayoutTest, QuarterTurnIsSkippedForTenRowsAndMovesTheCornerOtherwise) {
    auto full = fullBoardRow();
    full[0] = "2"; // top-left
    // A quarter turn would make the ten rows ten columns, one more than the grid has, so the
    // marked corner stays where it is.
    prepare(full, BOARD_ROTATION_CLOCKWISE);
    EXPECT_EQ(layout->boardWidth(), 9);
    EXPECT_EQ(layout->boardHeight(), 10);
    EXPECT_EQ(layout->getBlockTypeAtXY(0, 0), 2);

    // The turn is dropped here but the two mirrors still move the corner from (0,0) to (8,9).
    prepare(full, BOARD_ROTATION_BOTH_MIRRORS_CLOCKWISE); // only the mirrors act
    EXPECT_EQ(layout->getBlockTypeAtXY(8, 9), 2);
    EXPECT_EQ(layout->getBlockTypeAtXY(0, 0), 1);

    auto nineRows = full;
    // Cell (x, y) is field y * 9 + x, so fields 81 to 89 are the tenth row. Without it the board
    // trims to 9 x 9 and the turn goes ahead, taking the corner to (8,0).
    for (int x = 0; x < 9; ++x)
        nineRows[81 + x] = "0";
    prepare(nineRows, BOARD_ROTATION_CLOCKWISE);
    EXPECT_EQ(layout->boardWidth(), 9);
    EXPECT_EQ(layout->boardHeight(), 9);
    EXPECT_EQ(layout->getBlockTypeAtXY(8, 0), 2);
    EXPECT_EQ(layout->getBlockTypeAtXY(0, 0), 1);
}

TEST_F(GBLayoutTest, FullBoardCountsFeedTheScoreFormula) {
    prepare(fullBoardRow(), BOARD_ROTATION_NONE);
    EXPECT_EQ(layout->layoutRow(), 1);
    EXPECT_EQ(layout->effectiveSlots(), 90);
    EXPECT_EQ(layout->emptySlots(), 0);
    EXPECT_EQ(layout->emptySegments(), 0);
    // Ten rows and nine columns without a hole.
    EXPECT_EQ(layout->movableCount(), 19);
    EXPECT_FALSE(log().contains("GBLayout"));
}

TEST_F(GBLayoutTest, FieldsReadLikeAtoi) {
    // Leading blanks and a sign are accepted and reading stops at the first character that is no
    // digit, so a carriage return at a line end does no harm. A number too large for an int is
    // held at the largest one.
    struct Case {
        const char* field;
        int code;
    } cases[] = {{"7", 7},   {"  3", 3}, {"+2", 2},
                 {"-1", -1}, {"5x", 5},  {"x5", 0},
                 {"", 0},    {"1\r", 1}, {"99999999999", 2147483647}};
    for (const Case& c : cases)
        EXPECT_EQ(GBLayout::decodeField(c.field), c.code) << c.field;
}

TEST_F(GBLayoutTest, UnusableSheetRowsBecomeAFullPlainBoardWithOneLogLine) {
    // Row 1 is one field short, row 2 has no filled cell and row 3 is usable; it is there so that
    // row 4 is the first one past the end.
    auto shortRow = fullBoardRow();
    shortRow.resize(89);
    writeSheet("SW3Puzzle", {shortRow, layoutRow({}), layoutRow({"1 1 1"})});
    struct Case {
        int row;
        const char* logged;
    } cases[] = {
        {1, "GBLayout: sheet SW3Puzzle.csv row 1 holds 89 of 90 fields, using a full 9 x 10 board"},
        {2, "GBLayout: sheet SW3Puzzle.csv row 2 has no slot, using a full 9 x 10 board"},
        {4, "GBLayout: sheet SW3Puzzle.csv has no row 4 (3 rows), using a full 9 x 10 board"},
        {0, "GBLayout: sheet SW3Puzzle.csv has no row 0 (3 rows), using a full 9 x 10 board"},
    };
    for (const Case& c : cases) {
        // Clearing the log makes the count below cover this case alone.
        log().clear();
        // The turn asked for leaves no trace, because the replacement board has ten rows.
        layout->prepareLevel(c.row, GAME_MODE_PUZZLE, BOARD_ROTATION_CLOCKWISE);
        EXPECT_EQ(log().count("GBLayout"), 1) << c.row;
        EXPECT_TRUE(log().contains(c.logged)) << c.row;
        EXPECT_EQ(layout->boardWidth(), 9);
        EXPECT_EQ(layout->boardHeight(), 10);
        EXPECT_EQ(layout->effectiveSlots(), 90);
        EXPECT_EQ(layout->lockSlots(), 0);
    }
}

TEST_F(GBLayoutTest, AMissingSheetIsLoggedWithTheRowAndPlaysAFullBoard) {
    eng::FileUtils::getInstance()->setSearchPaths({dataDir()}); // no shipped sheets either
    layout->prepareLevel(5, GAME_MODE_LIBRA, BOARD_ROTATION_NONE);
    // An unreadable sheet has a message of its own, apart from the one for a row missing from a
    // readable sheet.
    EXPECT_TRUE(
        log().contains("GBLayout: sheet SW3Libra.csv cannot be read, row 5 uses a full 9 x 10 board"));
    EXPECT_EQ(layout->effectiveSlots(), 90);
    EXPECT_EQ(layout->movableCount(), 19);
}

TEST_F(GBLayoutTest, CodesOutsideTheLayoutTypesAreReadAsPlainSlots) {
    prepare(layoutRow({"1 9 1", "1 -3 5"}), BOARD_ROTATION_NONE);
    // Two codes are out of range, 9 and -3, yet one line is logged, and it names the first of
    // them.
    EXPECT_EQ(log().count("GBLayout"), 1);
    EXPECT_TRUE(log().contains(
        "GBLayout: sheet SW3Puzzle.csv row 1 holds code 9 outside 0 to 8, read as a plain slot"));
    EXPECT_THAT(picture(*layout), ElementsAre("1 1 1", "1 1 5"));
    EXPECT_EQ(layout->lockSlots(), 1);
}

TEST_F(GBLayoutTest, SheetFollowsTheGameMode) {
    EXPECT_STREQ(GBLayout::sheetNameForMode(GAME_MODE_CLASSIC), "SW3Classic");
    EXPECT_STREQ(GBLayout::sheetNameForMode(GAME_MODE_LIBRA), "SW3Libra");
    EXPECT_STREQ(GBLayout::sheetNameForMode(GAME_MODE_PUZZLE), "SW3Puzzle");
    // A mode without a sheet of its own falls back to the Puzzle sheet.
    EXPECT_STREQ(GBLayout::sheetNameForMode(0), "SW3Puzzle");
}

TEST_F(GBLayoutTest, CellsOffTheGridAreFailedChecks) {
    // Column 9 and row 10 are each one past the last. The write and the read both log a failed
    // check and the run goes on, the read giving LAYOUT_TYPE_NONE.
    layout->setBlockTypeTo(LAYOUT_TYPE_SLOT, 9, 0);
    EXPECT_EQ(layout->getBlockTypeAtPos({0, 10}), LAYOUT_TYPE_NONE);
    EXPECT_EQ(log().count("Assert failed: GBLayout::"), 2);
}

} // namespace

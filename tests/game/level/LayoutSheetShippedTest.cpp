// The shipped layout sheets, read through the game's own decoding: every row plays, and every
// Puzzle level finds the obstacles its objective needs.
#include <set>

#include "FQFramework.x9/util/FQCSVFileReader.h"
#include "level/GameParams.h"
#include "LayoutRows.h"

namespace {

// Writes no sheet of its own, so the lookup passes the empty test directory and reaches the
// shipped resources.
class ShippedLayoutSheetTest : public rvtest::LayoutSheetTest {
protected:
    // Looks only inside the board's rectangle, so fields of the row outside it do not count as
    // holes.
    static bool anyCell(const GBLayout& layout, bool (*test)(int code)) {
        for (int x = 0; x < layout.boardWidth(); ++x)
            for (int y = 0; y < layout.boardHeight(); ++y)
                if (test(layout.getBlockTypeAtXY(x, y))) return true;
        return false;
    }
    static bool isHole(int code) { return code == LAYOUT_TYPE_NONE; }
    static bool isLock(int code) { return code > LAYOUT_TYPE_STONE3; }
    // A lock adds 4 to the code of the cell beneath it, which is taken off before the test. Code 8
    // is therefore a lock and a biscuit at once, while 5 is a lock on a plain slot.
    static bool isBiscuit(int code) {
        return (code > LAYOUT_TYPE_STONE3 ? code - 4 : code) > LAYOUT_TYPE_SLOT;
    }
};

TEST_F(ShippedLayoutSheetTest, EveryRowOfEverySheetDecodesAsItStands) {
    struct Case {
        int mode;
        size_t rows;
    } cases[] = {{GAME_MODE_CLASSIC, 13}, {GAME_MODE_LIBRA, 1}, {GAME_MODE_PUZZLE, 600}};
    // The row counts are tied to the level rules: Classic draws from 13 rows, Libra plays row 1 at
    // any level, and Puzzle has one row for each level up to 600.
    for (const Case& c : cases) {
        const FQCSVSheet sheet = FQCSVFileReader::readFile(GBLayout::sheetNameForMode(c.mode), true);
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->size(), c.rows);
        // Rows are numbered from 1, as levels are.
        for (int row = 1; row <= static_cast<int>(sheet->size()); ++row) {
            eng::RefPtr<GBLayout> layout = newLayout();
            layout->prepareLevel(row, c.mode, BOARD_ROTATION_NONE);
            EXPECT_GT(layout->movableCount(), 0) << c.mode << " row " << row;
            // A saved Classic or Libra board has no token for a cell without slot.
            if (c.mode != GAME_MODE_PUZZLE) {
                EXPECT_FALSE(anyCell(*layout, isHole)) << c.mode << " row " << row;
            }
        }
    }
    // A layout that cannot find its row reports it under this name and falls back to a full board,
    // which would pass the checks above. The silent log rules that out.
    EXPECT_FALSE(log().contains("GBLayout"));
}

TEST_F(ShippedLayoutSheetTest, EveryPuzzleLevelHasTheLocksAndBiscuitsOfItsKind) {
    GameParams& params = *GameParams::sharedManager();
    for (int level = 1; level <= 600; ++level) {
        // Going through setGameMode takes the kind and the row from the same path as in play, so a
        // mismatch between the two shows up here.
        params.setGameMode(GAME_MODE_PUZZLE, level);
        const int kind = params.levelKind;
        ASSERT_EQ(params.layoutRow, level);
        const bool lockKind = kind == LEVEL_KIND_LOCK || kind == LEVEL_KIND_LOCK_STONE;
        const bool stoneKind = kind == LEVEL_KIND_STONE || kind == LEVEL_KIND_LOCK_STONE;
        // The comparison works both ways: a lock on a level of another kind fails just as a
        // missing one does. The combined kind needs both obstacles.
        EXPECT_EQ(anyCell(*params.layout, isLock), lockKind) << "level " << level << " kind " << kind;
        EXPECT_EQ(anyCell(*params.layout, isBiscuit), stoneKind) << "level " << level << " kind " << kind;
        EXPECT_GE(params.tileSize, 34);
    }
    EXPECT_FALSE(log().contains("GBLayout"));
}

TEST_F(ShippedLayoutSheetTest, LevelsAboveSixHundredFitTheScreenInEveryRotation) {
    GameParams& params = *GameParams::sharedManager();
    std::set<int> rotations;
    // 1200 levels are enough for each of the six rotations to be drawn.
    for (int level = 601; level <= 1800; ++level) {
        params.setGameMode(GAME_MODE_PUZZLE, level);
        rotations.insert(params.boardRotation);
        EXPECT_LE(params.boardWidth, 9);
        EXPECT_LE(params.boardHeight, 10);
        // A full 9 by 10 board is 306 by 340 at tile size 34. Laid on its side it would be 340
        // wide and break this bound.
        EXPECT_LE(params.boardSize.width, 314);
        EXPECT_LE(params.boardSize.height, 378);
    }
    EXPECT_EQ(rotations.size(), 6u);
}

TEST_F(ShippedLayoutSheetTest, PuzzleStartsEasyAndGrowsHarderOverTheStages) {
    GameParams& params = *GameParams::sharedManager();
    struct StageFigures {
        double slots = 0, locks = 0;
        int lockLevels = 0;
    } first, last;
    // Stage 0 covers levels 1 to 60 and stage 9 covers levels 541 to 600.
    for (auto [stage, figures] : {std::pair{0, &first}, std::pair{9, &last}}) {
        for (int level = stage * 60 + 1; level <= stage * 60 + 60; ++level) {
            params.setGameMode(GAME_MODE_PUZZLE, level);
            figures->slots += params.layout->effectiveSlots();
            // Only levels with locks enter the lock average, so it measures how many locks such a
            // level has and not how often the kind is drawn.
            if (params.layout->lockSlots() > 0) {
                figures->locks += params.layout->lockSlots();
                ++figures->lockLevels;
            }
        }
    }
    EXPECT_GT(first.slots / 60, last.slots / 60 + 10);
    // If a stage had no lock level, its average would be 0 / 0, which is not a number, and the
    // comparison would fail.
    EXPECT_LT(first.locks / first.lockLevels, last.locks / last.lockLevels);
    params.setGameMode(GAME_MODE_PUZZLE, 1);
    EXPECT_EQ(params.layout->effectiveSlots(), 90);
}

} // namespace

/*
 * Checks the numbers a level is played with, which GameParams works out from the stored
 * parameters, the game mode, the level and the row of the layout sheet. The fixture first fixes
 * the screen size and the random seed. A test may then fill the store or write its own sheet, and
 * this has to happen before the manager or the level that uses it is set up. After that,
 * setGameMode recalculates the public fields, and the expectations read them from the shared
 * manager. Because that manager is shared, a later call also shows whether values of the previous
 * level were cleared.
 */
#include "level/GameParams.h"

#include <bit>
#include <cmath>
#include <set>

#include "FQFramework.x9/util/FQMath.h"
#include "FQFramework.x9/util/FQStorage.h"
#include "FQFramework.x9/util/FQUtil.h"
#include "LayoutRows.h"
#include "engine/Director.h"

namespace {

using rvtest::fullBoardRow;
using rvtest::layoutRow;

class GameParamsTest : public rvtest::LayoutSheetTest {
protected:
    void SetUp() override {
        LayoutSheetTest::SetUp();
        // The expected board origins rest on this size: a board 306 wide starts at (320 - 306) / 2
        // = 7.
        eng::Director::getInstance()->setDesignResolutionSize(320, 480, eng::ResolutionPolicy::ExactFit);
        FQMath::setSeed(20240611); // the time-seeded draws repeat from run to run
    }
    GameParams& params() { return *GameParams::sharedManager(); }

    // A stored set (versions 1.0) with the given integers; the rest of the keys read as 0.
    static void storeSet(std::initializer_list<std::pair<const char*, int>> values) {
        // Call this before the first params() of a test, since the manager takes its values from
        // the store when it is created. Give both ends of a range, because a key left out reads as
        // 0 and not as its default.
        FQStorage* storage = FQStorage::sharedManager();
        // With both versions at 0 the store would count as empty and the defaults would replace
        // the values given here.
        storage->setIntForKey(1, "GameParamMajorVer");
        for (auto [key, value] : values)
            storage->setIntForKey(value, key);
    }

    // A Puzzle sheet of full boards in which some rows are replaced.
    void writePuzzleSheet(std::initializer_list<std::pair<int, std::vector<std::string>>> rows) {
        // Row numbers start at 1 and must stay within 1 to 20, as each is used as an index after
        // subtracting 1.
        std::vector<std::vector<std::string>> sheet(20, fullBoardRow());
        for (const auto& [number, fields] : rows)
            sheet[number - 1] = fields;
        writeSheet("SW3Puzzle", sheet);
    }
};

TEST_F(GameParamsTest, AnEmptyStoreGivesEveryDefaultUnderItsKey) {
    // The table is indexed by the value of GameParam, so its order must match the enum. A
    // parameter added to the enum needs its entry at the same position, or the loop compares the
    // wrong keys or reads past the end.
    struct Case {
        const char* key;
        double value;
    } cases[] = {
        {"GameParamMajorVer", 1},
        {"GameParamMinorVer", 0},
        {"CommonGMShowHintInterval", 4},
        {"CommonGMBonusProgressMax", 60000},
        {"ClassicGMLevelScoreReq", 5000},
        {"ClassicGMDropLargeBool_StartLevel", 2},
        {"ClassicGMDropLargeChance", 40},
        {"ClassicGMDropLockChance", 0},
        {"ClassicGMDropSpecialMax_StartLevel", 5},
        {"ClassicGMDropSpecialChance", 22},
        {"PuzzleScoreGMLevelScoreReq", 4000},
        {"PuzzleScoreGMDropLockMaxDefault", 10},
        {"PuzzleScoreGMDropLockChance", 0},
        {"PuzzleTimeGMLevelScoreReq", 4000},
        {"PuzzleTimeGMLevelTimeLimit", 180.0},
        {"PuzzleSpecialGMLevelSpecialReq", 0},
        {"PuzzleSpecialGMDropSpecialChance", 30},
        {"PuzzleCountGMNumOfTiles", 3},
        {"PuzzleCountGMTileCountReq", 30},
        {"PuzzleLibraGMMinBalance", 7},
        {"PuzzleLibraGMMaxBalance", 10},
        {"LibraGMMinBalance", 5},
        {"LibraGMMaxBalance", 15},
    };
    EXPECT_EQ(params().gameMode, 0);
    EXPECT_EQ(params().levelKind, 0);
    EXPECT_EQ(params().gameLevel, -1);
    EXPECT_EQ(params().showHintInterval(), 4);
    EXPECT_EQ(params().bonusProgressMax(), 60000);
    // Saving writes the defaults out, so the loop can compare the manager's copy and the store's
    // copy of each value.
    params().saveGameParams();
    FQStorage* storage = FQStorage::sharedManager();
    for (int i = 0; i < static_cast<int>(GameParam::Count); ++i) {
        const auto param = static_cast<GameParam>(i);
        const Case& c = cases[i];
        EXPECT_STREQ(GameParams::keyOf(param), c.key);
        // The time limit is kept as a float and has to be read through the float calls on both
        // sides.
        if (param == GameParam::PuzzleTimeLevelTimeLimit) {
            EXPECT_EQ(params().storedFloat(param), c.value);
            EXPECT_EQ(storage->getFloatForKey(c.key), c.value);
        } else {
            EXPECT_EQ(params().storedInt(param), c.value) << c.key;
            EXPECT_EQ(storage->getIntForKey(c.key), c.value) << c.key;
        }
    }
}

TEST_F(GameParamsTest, AStoredSetIsKeptUnlessBothVersionsAreZero) {
    // Both versions are still 0 here, so the stored 7 is passed over and the default 4 applies.
    FQStorage::sharedManager()->setIntForKey(7, "CommonGMShowHintInterval");
    EXPECT_EQ(params().showHintInterval(), 4);
    // Dropping the manager makes the next params() read the store again. The 7 is still there, as
    // the defaults were not saved over it.
    GameParams::destroyInstance();

    // A minor version alone is enough to keep the set, even with the major version at 0.
    FQStorage::sharedManager()->setIntForKey(3, "GameParamMinorVer");
    FQStorage::sharedManager()->setFloatForKey(90.5f, "PuzzleTimeGMLevelTimeLimit");
    EXPECT_EQ(params().showHintInterval(), 7);
    EXPECT_EQ(params().storedFloat(GameParam::PuzzleTimeLevelTimeLimit), 90.5f);
    EXPECT_EQ(params().storedInt(GameParam::ClassicDropLargeChance), 0); // absent from the set
    // The set was stored as 0.3 but reads as 1.0 once loaded, so the manager puts its own version
    // in place of the stored one.
    EXPECT_EQ(params().storedInt(GameParam::MajorVer), 1);
    EXPECT_EQ(params().storedInt(GameParam::MinorVer), 0);
}

TEST_F(GameParamsTest, ClassicFormulasFollowTheLevel) {
    // The score grows by 300 a level: level 20 needs 5000 + 19 * 300 = 10700. The lock odds are 75
    // - 2 * level with a floor of 15, which level 30 just reaches and level 100 would pass. The
    // lock maximum is level - 2, not below 0. Large drops begin at the stored start level 2, and
    // the special maximum is still 0 at level 3, before its start level 5.
    struct Case {
        int level, scoreReq, lockOdds, lockMax;
        bool dropLarge;
        int specialMax;
    } cases[] = {
        {1, 5000, 73, 0, false, 0},   {2, 5300, 71, 0, true, 0},    {3, 5600, 69, 1, true, 0},
        {20, 10700, 35, 18, true, 3}, {30, 13700, 15, 28, true, 3}, {100, 34700, 15, 98, true, 3},
    };
    for (const Case& c : cases) {
        params().setGameMode(GAME_MODE_CLASSIC, c.level);
        EXPECT_EQ(params().levelKind, LEVEL_KIND_SCORE);
        EXPECT_EQ(params().levelScoreReq(), c.scoreReq) << c.level;
        EXPECT_EQ(params().dropLockChance(), c.lockOdds) << c.level;
        EXPECT_EQ(params().lockMax, c.lockMax) << c.level;
        EXPECT_EQ(params().dropLarge, c.dropLarge) << c.level;
        EXPECT_EQ(params().specialMax, c.specialMax) << c.level;
        EXPECT_EQ(params().dropLargeChance(), 40);
        EXPECT_EQ(params().dropSpecialChance(), 22);
        // These targets belong to Puzzle. The time limit stays 0 here although the store has a
        // default of 180 for it.
        EXPECT_EQ(params().levelSpecialReq(), 0);
        EXPECT_EQ(params().levelTimeLimit(), 0.0f);
        EXPECT_EQ(params().star2Score, 0);
        EXPECT_EQ(params().star3Score, 0);
    }
}

TEST_F(GameParamsTest, ClassicLevelsAfterThirteenReuseOneRowEachTime) {
    for (int level = 1; level <= 13; ++level) {
        params().setGameMode(GAME_MODE_CLASSIC, level);
        EXPECT_EQ(params().layoutRow, level);
    }
    std::set<int> rows;
    for (int level = 14; level <= 200; ++level) {
        params().setGameMode(GAME_MODE_CLASSIC, level);
        const int row = params().layoutRow;
        // The second call must find the same row, so the draw has to depend on the level alone. A
        // draw from the running random sequence would give a replayed level another board.
        params().setGameMode(GAME_MODE_CLASSIC, level);
        EXPECT_EQ(params().layoutRow, row);
        EXPECT_EQ(params().boardRotation, BOARD_ROTATION_NONE);
        rows.insert(row);
    }
    // Over these 187 levels each of the 13 rows has to turn up, and no row outside them.
    EXPECT_EQ(rows, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    params().setGameMode(GAME_MODE_CLASSIC, 14);
    EXPECT_EQ(params().layoutRow, 7); // the layout generator's draw for the same seed
}

TEST_F(GameParamsTest, PuzzleKindsComeFromTheLevelSeed) {
    // The same draws the layout generator makes when it shapes the sheet.
    const int kinds[] = {8, 7, 5, 4, 2, 9, 7, 6, 4, 3, 9, 8, 8, 7, 5, 4, 2, 9, 7, 6};
    // The sheet's obstacles were placed for these kinds. If the order or number of draws changed,
    // level 4, for example, could ask for locks on a board that has none.
    for (int level = 1; level <= 20; ++level) {
        params().setGameMode(GAME_MODE_PUZZLE, level);
        EXPECT_EQ(params().levelKind, kinds[level - 1]) << level;
        EXPECT_EQ(params().layoutRow, level);
        EXPECT_EQ(params().boardRotation, BOARD_ROTATION_NONE);
    }
}

TEST_F(GameParamsTest, PuzzleLevelsAboveSixHundredRepeatTheirRowKindAndRotation) {
    struct Case {
        int level, row, kind, rotation;
    } cases[] = {{601, 531, LEVEL_KIND_SPECIAL, BOARD_ROTATION_BOTH_MIRRORS},
                 {602, 420, LEVEL_KIND_COUNT, BOARD_ROTATION_VERTICAL_MIRROR}};
    for (const Case& c : cases) {
        params().setGameMode(GAME_MODE_PUZZLE, c.level);
        // The picture is copied as text because the next setGameMode may change the layout it was
        // taken from.
        const std::vector<std::string> board = picture(*params().layout);
        // Playing another level in between keeps the comparison from passing on values left over
        // from the first call.
        params().setGameMode(GAME_MODE_PUZZLE, 7);
        params().setGameMode(GAME_MODE_PUZZLE, c.level);
        EXPECT_EQ(params().layoutRow, c.row);
        EXPECT_EQ(params().levelKind, c.kind);
        EXPECT_EQ(params().boardRotation, c.rotation);
        EXPECT_EQ(picture(*params().layout), board);
    }
}

TEST_F(GameParamsTest, LibraTiltIsClampedIntoTheStoredRangeAndTakesEitherSign) {
    // The narrow range makes both clamps act: the sums run from 8 to 14, so 8 and 9 become 10, and
    // 14 becomes 13.
    storeSet({{"LibraGMMinBalance", 10}, {"LibraGMMaxBalance", 13}});
    std::set<int> tilts;
    for (int i = 0; i < 200; ++i) {
        params().setGameMode(GAME_MODE_LIBRA, 1); // 10 + 1 + (-3 .. 3) reaches below and above
        // The sign is drawn as well, so 200 rounds have to produce eight values. The fixed seed
        // keeps that outcome the same in each run.
        tilts.insert(params().initialLibraDiff);
    }
    EXPECT_EQ(tilts, (std::set<int>{-13, -12, -11, -10, 10, 11, 12, 13}));
    EXPECT_EQ(params().levelKind, LEVEL_KIND_LIBRA);
    EXPECT_EQ(params().layoutRow, 1);

    params().setGameMode(GAME_MODE_LIBRA, 50); // any level plays row 1
    EXPECT_EQ(params().layoutRow, 1);
    // Level 50 gives at least 10 + 50 - 3 = 57, so the upper clamp decides whatever is drawn, and
    // only the sign is open.
    EXPECT_EQ(std::abs(params().initialLibraDiff), 13);
    EXPECT_FALSE(params().dropLarge);
    EXPECT_EQ(params().lockMax + params().specialMax + params().star2Score + params().star3Score, 0);
}

TEST_F(GameParamsTest, LibraPlatesTakeTheirCountsOfColoursAndNeverShareOne) {
    // Indexed by the libra type, left count first. The last entry, 4 and 4, uses up all eight
    // colours, so the plates can only stay apart if no colour is drawn twice.
    const std::pair<int, int> counts[] = {{1, 1}, {1, 2}, {2, 2}, {1, 3}, {2, 3},
                                          {1, 4}, {3, 3}, {2, 4}, {3, 4}, {4, 4}};
    constexpr uint32_t kColourBits = 0x1FE; // bits 1 to 8
    for (int type = LIBRA_TYPE_1V1; type <= LIBRA_TYPE_4V4; ++type) {
        params().setupLibraTilePlate(type);
        const uint32_t left = params().libraLeftMask, right = params().libraRightMask;
        EXPECT_EQ(std::popcount(left), counts[type].first) << type;
        EXPECT_EQ(std::popcount(right), counts[type].second) << type;
        EXPECT_EQ(left & right, 0u);
        EXPECT_EQ((left | right) & ~kColourBits, 0u);
    }
    const uint32_t left = params().libraLeftMask;
    // Types just outside the range must leave the plates alone, so the left mask of the last valid
    // type is still there afterwards.
    params().setupLibraTilePlate(10);
    params().setupLibraTilePlate(-1);
    EXPECT_EQ(params().libraLeftMask, left);
}

TEST_F(GameParamsTest, LockMovesGrowWithLockSlotsAndShrinkWithTheExpectedScore) {
    // Levels 4, 9 and 16 are lock levels.
    writePuzzleSheet({
        {4, layoutRow({"5 1 1 1 1 5", "1 1 1 1 1 1", "1 1 5 5 1 1", "1 1 1 1 1 1", "1 1 1 1 1 1",
                       "1 1 1 1 1 1", "1 1 1 1 1 1", "5 1 1 1 1 5"})},
        {9,
         [] {
             auto row = fullBoardRow();
             // Fields 0 and 89 are opposite corners of the 9 by 10 board. Code 8 is a lock as well
             // as 5, only over another kind of cell.
             row[0] = row[89] = "8";
             return row;
         }()},
        {16, layoutRow({"1 1 1", "1 5 1", "1 1 1"})},
    });
    struct Case {
        int level, expectedScore, lockClearMoves;
    } cases[] = {{4, 7300, 12 + 5}, {9, 10300, 4 + 2}, {16, 4100, 2 + 8}};
    // The first summand is two moves for each lock: six locks give 12, two give 4 and one gives 2.
    // The second falls as the expected score rises, from 8 at 4100 to 2 at 10300.
    for (const Case& c : cases) {
        params().setGameMode(GAME_MODE_PUZZLE, c.level);
        ASSERT_EQ(params().levelKind, LEVEL_KIND_LOCK);
        EXPECT_EQ(params().expectedScore(), c.expectedScore) << c.level;
        EXPECT_EQ(params().lockClearMoves, c.lockClearMoves) << c.level;
        EXPECT_EQ(params().expectedMoveForLockClear(), c.lockClearMoves);
    }
}

TEST_F(GameParamsTest, PuzzleStarThresholdsComeFromTheExpectedScore) {
    writePuzzleSheet({{5, layoutRow({"1 1 1 1 1 1", "1 1 1 1 1 1", "1 1 1 1 1 1", "1 1 1 1 1 1",
                                     "1 1 1 1 1 1", "1 1 1 1 1 1", "1 1 1 1 1 1", "1 1 1 1 1 1"})}});
    struct Case {
        int level, star2, star3;
    } cases[] = {{1, 10300, 12800}, {5, 7300, 9100}};
    // Two stars need the expected score. Three need a quarter more, cut to whole hundreds: 7300 *
    // 1.25 = 9125 becomes 9100.
    for (const Case& c : cases) {
        params().setGameMode(GAME_MODE_PUZZLE, c.level);
        EXPECT_EQ(params().star2Score, c.star2);
        EXPECT_EQ(params().star3Score, c.star3);
    }
    // These lines rely on level 5 being the last case. Its score target is the expected score of
    // its board, not the stored 4000.
    EXPECT_EQ(params().levelKind, LEVEL_KIND_TIME);
    EXPECT_EQ(params().levelScoreReq(), 7300);
    EXPECT_EQ(params().levelTimeLimit(), 180.0f);
}

TEST_F(GameParamsTest, PuzzleKindsSetTheirOwnTargets) {
    params().setGameMode(GAME_MODE_PUZZLE, 1); // kind 8
    int required = 0;
    // Which colours are asked for is drawn, so the test counts them: three colours of 30 tiles
    // each, as the stored defaults say.
    for (int colour = 1; colour <= 8; ++colour) {
        const int count = params().getLevelTileReq(colour);
        EXPECT_TRUE(count == 0 || count == 30);
        required += count ? 1 : 0;
    }
    EXPECT_EQ(required, 3);
    // Colours just outside 1 to 8 have no target.
    EXPECT_EQ(params().getLevelTileReq(0) + params().getLevelTileReq(9), 0);

    struct SpecialCase {
        int level, specialReq;
    } specials[] = {{10, 4}, {296, 14}, {331, 15}};
    // Only the target grows with the level; the special maximum and the drop chance stay the same.
    for (const SpecialCase& c : specials) {
        params().setGameMode(GAME_MODE_PUZZLE, c.level);
        ASSERT_EQ(params().levelKind, LEVEL_KIND_SPECIAL);
        EXPECT_EQ(params().levelSpecialReq(), c.specialReq) << c.level;
        EXPECT_EQ(params().specialMax, 3);
        EXPECT_EQ(params().dropSpecialChance(), 30);
    }

    params().setGameMode(GAME_MODE_PUZZLE, 6); // kind 9
    // Puzzle has its own balance range, 7 to 10, apart from the 5 to 15 of Libra mode. The tilt
    // may have either sign.
    EXPECT_GE(std::abs(params().initialLibraDiff), 7);
    EXPECT_LE(std::abs(params().initialLibraDiff), 10);
    EXPECT_NE(params().libraLeftMask, 0u);
    // The level played just before was a special one with a maximum of 3 and a target of 15, so
    // zeros here show that setGameMode clears what the new kind does not use.
    EXPECT_EQ(params().specialMax + params().lockMax + params().dropLargeChance() +
                  params().dropSpecialChance() + params().levelScoreReq() + params().levelSpecialReq(),
              0);
}

TEST_F(GameParamsTest, TileSizeAndBoardGeometryFollowTheBoard) {
    // In level 2 only the top line is seven cells wide. The board is measured by the rectangle
    // around its cells, so the gaps below still count.
    writePuzzleSheet({
        {2, layoutRow({"1 1 1 1 1 1 1", "1", "1", "1", "1", "1", "1", "1", "1", "1"})},
        {3, layoutRow({"1 1 1 1 1", "1 1 1 1 1", "1 1 1 1 1", "1 1 1 1 1", "1 1 1 1 1"})},
    });
    struct Case {
        int level;
        float tileSize, halfTileSize, dropTimePerCell;
        eng::Size boardSize;
        eng::Vec2 boardOrigin;
    } cases[] = {
        {1, 34, 17, 0.07f, {306, 340}, {7, 67}},
        {2, 37, 18.5f, 0.07f, {259, 370}, {30.5f, 52}},
        {3, 50, 25, 0.095f, {250, 250}, {35, 112}},
    };
    // The tighter direction sets the tile size: nine columns at 34 make 306, ten rows at 37 make
    // 370, and a 5 by 5 board stops at 50 though larger tiles would fit. The origin centres the
    // board and adds the offset: (480 - 340) / 2 - 3 = 67.
    for (const Case& c : cases) {
        params().setGameMode(GAME_MODE_PUZZLE, c.level);
        EXPECT_EQ(params().tileSize, c.tileSize) << c.level;
        EXPECT_EQ(params().halfTileSize, c.halfTileSize) << c.level;
        EXPECT_FLOAT_EQ(params().dropTimePerCell, c.dropTimePerCell) << c.level;
        EXPECT_EQ(params().boardSize, c.boardSize) << c.level;
        EXPECT_EQ(params().boardOrigin, c.boardOrigin) << c.level;
        EXPECT_EQ(params().boardOffset, eng::Vec2(0, -3));
        EXPECT_EQ(params().maxTileColor, 8);
    }
}

TEST_F(GameParamsTest, TallScreensCentreTheBoardWithoutOffset) {
    eng::Director::getInstance()->setDesignResolutionSize(320, 568, eng::ResolutionPolicy::ExactFit);
    // The offset depends on FQUtil, whose instance has to be made anew to take in the changed
    // screen size.
    FQUtil::destroyInstance();
    params().setGameMode(GAME_MODE_CLASSIC, 1);
    EXPECT_EQ(params().boardOffset, eng::Vec2(0, 0));
    // The 70 is (480 - 340) / 2, so the origin is still reckoned on a height of 480 even on this
    // taller screen.
    EXPECT_EQ(params().boardOrigin, eng::Vec2(7, 70));
}

TEST_F(GameParamsTest, UnknownModesAndLevelsWithoutRowStillMakeAPlayableBoard) {
    params().setGameMode(7, 3);
    EXPECT_TRUE(log().contains("GameParams: unknown game mode 7, playing level 3 as Puzzle"));
    EXPECT_EQ(params().gameMode, GAME_MODE_PUZZLE);
    EXPECT_EQ(params().layoutRow, 3);

    params().setGameMode(GAME_MODE_CLASSIC, 0);
    EXPECT_TRUE(log().contains("GBLayout: sheet SW3Classic.csv has no row 0"));
    // Without a row the board falls back to the full 9 by 10 cells, so the tile size still comes
    // out as 34.
    EXPECT_EQ(params().boardWidth, 9);
    EXPECT_EQ(params().boardHeight, 10);
    EXPECT_EQ(params().tileSize, 34);
}

} // namespace

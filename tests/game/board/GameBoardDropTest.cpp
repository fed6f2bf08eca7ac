// Putting tiles on and off the board, falling through holes, filling from above, and where the
// drop hands over when everything rests.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "common/BoardScenario.h"
#include "common/SceneTest.h"
#include "engine/AudioEngine.h"
#include "player/Player.h"

namespace {

using Rows = std::vector<std::string>;

// Colours 5 to 8 in a pattern without any match.
const Rows kQuietBoard = {"5 6 7 8 5", "7 8 5 6 7", "5 6 7 8 5", "7 8 5 6 7", "5 6 7 8 5"};
// One string stands for a row, from the top, and one character for a cell: '1' is a slot for a
// tile, '0' a hole. Cells are addressed as (x, y) from the top left, so tiles fall towards larger
// y.
const Rows kFullLayout = {"11111", "11111", "11111", "11111", "11111"};

class GameBoardDropTest : public rvtest::SceneTest {
protected:
    // Replaces the board of an earlier call. References and raw tile pointers taken from the
    // previous scenario dangle from then on, so a test that loops over cases has to fetch them
    // again in each pass.
    rvtest::BoardScenario& scenario(const Rows& layout = kFullLayout) {
        scenario_ = std::make_unique<rvtest::BoardScenario>(layout);
        return *scenario_;
    }
    // Compares whole strings, so the argument has to be the full recorded request, file name
    // included; a part of one counts as 0.
    int requestsOf(const std::string& request) const {
        const auto& all = eng::AudioEngine::getInstance()->requests();
        return static_cast<int>(std::count(all.begin(), all.end(), request));
    }

    // Enters the drop and steps to its first paced run.
    void startDrop(rvtest::BoardScenario& s) {
        s.board().fsm->changeState("fsmDropTiles");
        s.stepSeconds(GameBoard::kDropInterval);
    }

    std::unique_ptr<rvtest::BoardScenario> scenario_;
};

TEST_F(GameBoardDropTest, AddingOutsideTheBoardOrOnATileIsRefused) {
    rvtest::BoardScenario& s = scenario();
    // In a tile row the letter gives the kind and the digit the colour, so L1 is a lock of colour
    // 1. A dot leaves its cell empty.
    s.putTiles({"L1 . . . ."});
    GameBoard& board = s.board();
    const TileClass* before = s.tile(0, 0);
    EXPECT_EQ(board.addTileAt(0, 0, TILE_TYPE_LOCK, 2, TILE_CREATE_EFFECT_NONE, 0), nullptr);
    EXPECT_TRUE(log().contains("addTileAt: A tile already exists at position:0,0"));
    EXPECT_EQ(board.addTileAt(5, 0, TILE_TYPE_LOCK, 2, TILE_CREATE_EFFECT_NONE, 0), nullptr);
    EXPECT_TRUE(log().contains("addTileAt: position out of bound:5,0"));
    EXPECT_EQ(board.addTileAt(0, -1, TILE_TYPE_CANDY, 2, TILE_CREATE_EFFECT_NONE, 0), nullptr);
    EXPECT_TRUE(log().contains("addTileAt: position out of bound:0,-1"));
    EXPECT_EQ(s.tile(0, 0), before);
    // Two of the three refused calls asked for a lock. A counter raised before the position is
    // checked would read more than 1 here.
    EXPECT_EQ(board.lockTilesOnBoard, 1);
}

TEST_F(GameBoardDropTest, ARemovedLockLeavesACandyOfItsColourAfterTheDelay) {
    rvtest::BoardScenario& s = scenario();
    s.putTiles({"L3 . . . ."});
    // The lock is gone from the count and its candy is in the grid at once; the 0.3 s delay only
    // keeps the candy hidden and marked as moving. At 0.25 s it must still be hidden, at 0.35 s in
    // total it must be shown and at rest.
    s.board().removeTileAt(0, 0, TILE_DELETE_EFFECT_SPLASH, 0.3f);
    EXPECT_EQ(s.board().lockTilesOnBoard, 0);
    const TileClass* candy = s.tile(0, 0);
    ASSERT_NE(candy, nullptr);
    EXPECT_EQ(candy->type, TILE_TYPE_CANDY);
    EXPECT_EQ(candy->colour, 3);
    EXPECT_TRUE(candy->moving);
    s.stepSeconds(0.25f);
    EXPECT_FALSE(candy->main->isVisible());
    s.stepSeconds(0.1f);
    EXPECT_TRUE(candy->main->isVisible());
    EXPECT_FALSE(candy->moving);
    EXPECT_EQ(Player::sharedPlayer()->readLevelTileProgress(3), 1);
}

TEST_F(GameBoardDropTest, StabilityReadsEverySlotOfAColumn) {
    rvtest::BoardScenario& s = scenario({"101", "111"});
    s.putTiles({"1 . 2", "3 4 5"});
    EXPECT_TRUE(s.board().isColStable(1)) << "a hole needs no tile";
    EXPECT_TRUE(s.board().isBoardStable());
    s.tile(2, 1)->moving = true;
    EXPECT_FALSE(s.board().isColStable(2));
    EXPECT_TRUE(s.board().isBoardMoving());
    s.tile(2, 1)->moving = false;
    // An emptied slot separates the two queries: the board is not stable because (0,1) is a slot
    // without a tile, yet nothing moves. Code that waits for the board to rest cannot use one as
    // the negation of the other.
    s.board().boardGrid->setBlockToNullAtXY(0, 1);
    EXPECT_FALSE(s.board().isBoardStable());
    EXPECT_FALSE(s.board().isBoardMoving());
}

TEST_F(GameBoardDropTest, TilesFallThroughAHoleIntoTheSlotsBelow) {
    rvtest::BoardScenario& s = scenario({"111", "101", "111", "111"});
    // Column 1 has a slot at row 0, a hole at row 1 and two empty slots at rows 2 and 3. Its
    // single tile must pass the hole and end at row 3; rows 0 and 2 are then filled from above
    // while the hole stays empty.
    s.putTiles({"5 1 6", "7 . 8", "5 . 6", "7 . 8"});
    const TileClass* falling = s.tile(1, 0);
    s.board().fsm->changeState("fsmDropTiles");
    s.stepSeconds(0.1f);
    // The grid already names the target cell while the tile is still on its way, so the tile's
    // position is compared only after the board has come to rest.
    EXPECT_EQ(s.tile(1, 3), falling);
    EXPECT_EQ(s.tile(1, 0), nullptr) << "no new tile while the column falls";
    ASSERT_TRUE(s.runUntilState("fsmWaitForTouch", 5));
    EXPECT_EQ(s.tile(1, 3), falling);
    EXPECT_EQ(falling->position(), s.board().positionOfTileAtXY(1, 3));
    EXPECT_EQ(s.tile(1, 1), nullptr);
    EXPECT_NE(s.tile(1, 0), nullptr);
    EXPECT_NE(s.tile(1, 2), nullptr);
}

TEST_F(GameBoardDropTest, NewTilesEnterOneAfterAnotherAndOnlyTheFirstSoundsOnLanding) {
    rvtest::BoardScenario& s = scenario({"1", "1", "1", "1"});
    startDrop(s);
    for (int y = 0; y < 4; ++y) {
        SCOPED_TRACE(y);
        const TileClass* tile = s.tile(0, y);
        ASSERT_NE(tile, nullptr);
        // The lowest tile, y = 3, starts one cell above the top slot and the highest, y = 0,
        // starts four above it. From row -1 to 3 and from row -4 to 0 are both four cells, so the
        // landings differ by the waiting times alone.
        const int k = 4 - y;
        EXPECT_EQ(tile->position(), s.board().positionOfTileAtXY(0, -k)) << "k cells above the top slot";
        EXPECT_TRUE(tile->moving);
    }
    const float drop = s.params().dropTimePerCell;
    // The lowest tile waits 0.1 s and falls four cells; each one above it waits 0.1 s longer.
    s.stepSeconds(0.1f + 4 * drop + 0.02f);
    EXPECT_FALSE(s.tile(0, 3)->moving);
    EXPECT_TRUE(s.tile(0, 2)->moving);
    s.stepSeconds(0.1f);
    EXPECT_FALSE(s.tile(0, 2)->moving);
    EXPECT_TRUE(s.tile(0, 1)->moving);
    // This step covers two landings. With d for the time of four cells, row 1 lands at 0.3 + d and
    // row 0 at 0.4 + d, and the clock now stands at 0.42 + d.
    s.stepSeconds(0.2f);
    EXPECT_FALSE(s.tile(0, 0)->moving);
    EXPECT_EQ(requestsOf("playEffect tileDrop.mp3"), 1);
}

TEST_F(GameBoardDropTest, SpecialCandiesDropUpToTheBonusCap) {
    struct Case {
        int specialMax;
        bool bonus;
        int expected;
    };
    const Rows full(10, "111111111");
    // The board has 90 slots, far more than the cap of 20, so the cap decides the result and not
    // the room. The bonus case keeps the same cap and must still drop none.
    for (const Case& c : {Case{20, false, 20}, Case{20, true, 0}, Case{0, false, 0}}) {
        rvtest::BoardScenario& s = scenario(full);
        s.params().specialMax = c.specialMax;
        s.board().bonusActive = c.bonus;
        startDrop(s);
        EXPECT_EQ(s.board().specialTilesOnBoard, c.expected);
        int specials = 0;
        // The text of a row separates its cells by blanks, so stepping by two visits the cells as
        // long as each is written with one character. This checks the board's counter against the
        // tiles really in the grid.
        for (const std::string& row : s.tiles())
            for (size_t i = 0; i < row.size(); i += 2)
                specials += row[i] == '0';
        EXPECT_EQ(specials, c.expected);
    }
}

TEST_F(GameBoardDropTest, ALargeCandyInTheTopRowOverAFullColumnPushesTheBottomTileOut) {
    rvtest::BoardScenario& s = scenario({"111", "111", "111", "111"});
    s.putTiles({". . .", "5 6 5", "7 8 7", "5 6 5"});
    // The position given is that of the lower left cell. At row 0 the upper half of the candy has
    // no row to stand in, and the full column below leaves no room to sink, so the bottom tile has
    // to give way.
    s.board().addTileAt(0, 0, TILE_TYPE_LARGE, 2, TILE_CREATE_EFFECT_NONE, 0);
    TileClass* bottom = s.tile(0, 3);
    // Holds a reference of its own, so that the tile can still be read after the board has let go
    // of it.
    eng::RefPtr<TileClass> watch(bottom);
    startDrop(s);
    EXPECT_EQ(s.tile(0, 3), nullptr);
    EXPECT_TRUE(bottom->moving);
    // One cell of falling time takes the tile past the bottom edge; the 0.02 s on top allow for
    // the frame in which it is removed.
    s.stepSeconds(s.params().dropTimePerCell + 0.02f);
    EXPECT_EQ(bottom->parent(), nullptr) << "it leaves below the board";
}

TEST_F(GameBoardDropTest, TheLargeCandysHalvesAreLevelledByPushingTilesOutBelow) {
    rvtest::BoardScenario& s = scenario({"111", "111", "111", "111"});
    // The candy covers rows 0 and 1 of the first two columns. Below its left half lie a 5 and a 7,
    // below its right half nothing, so it cannot fall evenly until the left column is as empty as
    // the right.
    s.putTiles({"g g 5", "G2 g 6", "5 . 7", "7 . 5"});
    TileClass* underLeft = s.tile(0, 3);
    TileClass* nextUp = s.tile(0, 2);
    eng::RefPtr<TileClass> watch(underLeft), watchToo(nextUp);
    startDrop(s);
    // Two tiles more under the left half than under the right: both leave the grid at once, and
    // the large candy starts to fall in the same pass.
    for (const TileClass* pushed : {underLeft, nextUp}) {
        // A lookup of a tile that is not in the grid gives (-1, -1). The tiles are out of the grid
        // while they still move on screen.
        EXPECT_EQ(s.board().boardGrid->getBlockPosByObject(pushed), eng::Vec2(-1, -1));
        EXPECT_TRUE(pushed->moving);
    }
    s.stepSeconds(4 * s.params().dropTimePerCell + 0.05f);
    EXPECT_EQ(underLeft->parent(), nullptr);
    EXPECT_EQ(nextUp->parent(), nullptr);
    ASSERT_TRUE(s.runUntilState("fsmWaitForTouch", 5));
    // With both tiles gone the candy falls two rows, and its lower cells go from row 1 to row 3,
    // the bottom row, side by side.
    EXPECT_EQ(s.tile(0, 3)->type, TILE_TYPE_LARGE);
    EXPECT_EQ(s.tile(1, 3)->type, TILE_TYPE_LARGE_BOTTOM_RIGHT);
}

TEST_F(GameBoardDropTest, CascadesFromAnEmptyBoardEndWholeAndAtRest) {
    // Seeded fills with large candies, locks and specials dropping; every cascade must come to
    // rest on a full board whose large candy, if any, stands whole.
    const Rows full(10, "111111111");
    int largeCandies = 0;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // Each seed is a level of its own; a won level clears the score when it is recorded.
        Player::sharedPlayer()->setLevelScore(0);
        scenario_ = std::make_unique<rvtest::BoardScenario>(full, GAME_MODE_CLASSIC, LEVEL_KIND_SCORE, seed);
        rvtest::BoardScenario& s = *scenario_;
        s.params().dropLarge = true;
        s.params().lockMax = 3;
        s.params().specialMax = 3;
        // A cascade rich in special candies could meet the score target; without an objective
        // the board waits.
        s.board().removeLevelReq();
        s.board().fsm->changeState("fsmDropTiles");
        ASSERT_TRUE(s.runUntilState("fsmWaitForTouch", 60)) << s.state();
        EXPECT_TRUE(s.board().isBoardStable());
        // Collects where each kind of large cell stands. Reading a kind that was not found yields
        // an empty list, so a missing part fails the comparison below instead of ending the test
        // with an exception.
        std::map<TILE_TYPE, std::vector<eng::Vec2>> large;
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 10; ++y)
                if (const TileClass* t = s.tile(x, y); t->isLargeCell())
                    large[t->type].push_back(eng::Vec2(static_cast<float>(x), static_cast<float>(y)));
        if (large.empty()) continue;
        ++largeCandies;
        ASSERT_EQ(large[TILE_TYPE_LARGE].size(), 1u);
        // The other three parts are checked relative to the lower left one. If that stands at
        // (3,5), the others must be at (4,5), (3,4) and (4,4).
        const eng::Vec2 at = large[TILE_TYPE_LARGE][0];
        EXPECT_EQ(large[TILE_TYPE_LARGE_BOTTOM_RIGHT], std::vector<eng::Vec2>{at + eng::Vec2(1, 0)});
        EXPECT_EQ(large[TILE_TYPE_LARGE_TOP_LEFT], std::vector<eng::Vec2>{at + eng::Vec2(0, -1)});
        EXPECT_EQ(large[TILE_TYPE_LARGE_TOP_RIGHT], std::vector<eng::Vec2>{at + eng::Vec2(1, -1)});
        EXPECT_TRUE(s.board().largeTileOnBoard);
    }
    // Seeds without a large candy skip the checks of its parts. If all twelve did, the loop would
    // pass without having tested them.
    EXPECT_GT(largeCandies, 0) << "some seed should drop a large candy";
}

TEST_F(GameBoardDropTest, WhenEverythingRestsTheDropHandsOver) {
    struct Case {
        const char* name;
        Rows tiles;
        bool bonus;
        const char* next;
    };
    Rows matching = kQuietBoard;
    // The first three 5s of the row also touch the 5 at (2,1), so this board holds one group of
    // four.
    matching[0] = "5 5 5 8 5";
    const Case cases[] = {
        {"no match: wait for a move", kQuietBoard, false, "fsmWaitForTouch"},
        {"no match in the bonus: explode on, with nothing left to explode", kQuietBoard, true, "fsmLevelUp"},
        {"a match: score", matching, false, "fsmMatchAndScore"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rvtest::BoardScenario& s = scenario();
        s.putTiles(c.tiles);
        s.board().bonusActive = c.bonus;
        // The boards are full and at rest, so the first run finds nothing to drop and has to
        // choose the next state by itself.
        startDrop(s);
        EXPECT_EQ(s.state(), c.next);
    }
}

TEST_F(GameBoardDropTest, ResetLeavesAnEmptyGridAndNoTiles) {
    rvtest::BoardScenario& s = scenario();
    s.putTiles(kQuietBoard);
    TileClass* tile = s.tile(2, 2);
    eng::RefPtr<TileClass> watch(tile);
    s.board().resetBoard();
    EXPECT_EQ(s.tile(2, 2), nullptr);
    EXPECT_EQ(tile->parent(), nullptr);
    // A tile that outlives the board through another reference must not keep a pointer to the grid
    // it stood in.
    EXPECT_EQ(tile->grid, nullptr);
}

} // namespace

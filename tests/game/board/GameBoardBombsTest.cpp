// Bomb and line-bomb blasts with their chain, delays and points, and biscuits breaking down.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "FQFramework.x9/effects/FQEffect.h"
#include "common/BoardScenario.h"
#include "common/SceneTest.h"
#include "player/Player.h"

namespace {

using Rows = std::vector<std::string>;

// Colours 5 to 8 in a pattern without any match.
const Rows kQuiet4x4 = {"5 6 7 8", "7 8 5 6", "5 6 7 8", "7 8 5 6"};
const Rows kLayout4x4 = {"1111", "1111", "1111", "1111"};

class GameBoardBombsTest : public rvtest::SceneTest {
protected:
    // The new scenario is built before the assignment destroys the old one. References and tiles
    // taken from an earlier call end there, so a test that loops must fetch them again.
    rvtest::BoardScenario& scenario(const Rows& layout = kLayout4x4, GAME_MODE mode = GAME_MODE_CLASSIC,
                                    int kind = LEVEL_KIND_SCORE) {
        scenario_ = std::make_unique<rvtest::BoardScenario>(layout, mode, kind);
        return *scenario_;
    }
    // Cells whose tile is on its way out.
    std::vector<std::pair<int, int>> goingCells() const {
        // Filled column by column from the top, so the pairs come out sorted and can be compared
        // directly with a list written in that order.
        std::vector<std::pair<int, int>> cells;
        for (int x = 0; x < scenario_->board().cols; ++x)
            for (int y = 0; y < scenario_->board().rows; ++y)
                if (const TileClass* t = scenario_->tile(x, y); t && t->moving) cells.emplace_back(x, y);
        return cells;
    }
    // The score lives in the shared player, not in the board.
    int levelScore() const { return Player::sharedPlayer()->levelScore(); }

    std::unique_ptr<rvtest::BoardScenario> scenario_;
};

TEST_F(GameBoardBombsTest, ABombInACornerTakesTheRestOfItsSquare) {
    rvtest::BoardScenario& s = scenario();
    Rows tiles = kQuiet4x4;
    tiles[0] = "B1 6 7 8";
    // The 0 at (1, 1) is the special candy, inside the part of the bomb's square that lies on the
    // board.
    tiles[1] = "7 0 5 6";
    s.putTiles(tiles);
    s.board().removeTileAt(0, 0, TILE_DELETE_EFFECT_BURST_BUBBLE, 0);
    const std::vector<std::pair<int, int>> square = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    EXPECT_EQ(goingCells(), square);
    EXPECT_EQ(s.board().chain, 1);
    // Its own cell adds 10 x the chain before the blast, 0; each tile 10, the special candy 100.
    EXPECT_EQ(levelScore(), 120);
    EXPECT_EQ(Player::sharedPlayer()->levelSpecialCount, 1);
    // The two plain tiles and the bomb itself. The bomb's pop-up uses the chain after the blast,
    // 1, while its score used the chain before it, 0, so the pop-ups add up to 130 and the score
    // to 120.
    EXPECT_EQ(rvtest::popUpsOf(s.board(), 10), 3);
    EXPECT_EQ(rvtest::popUpsOf(s.board(), 100), 1);
    EXPECT_EQ(s.tile(0, 0)->deleteEffect, TILE_DELETE_EFFECT_SPLASH_LARGE);
    EXPECT_NE(s.board().actionByTag(FQEffect::kShakeActionTag), nullptr) << "the screen shakes";
}

// The blasts nest: the first bomb takes (0, 1), then reaches the bomb at (1, 0), whose own blast
// takes (1, 1), (2, 0) and (2, 1) before the first one goes on. That is why (1, 1) scores with
// chain 2 although it lies in both squares.
TEST_F(GameBoardBombsTest, ABombSetsOffItsNeighbourWithTheRaisedChainAndLater) {
    rvtest::BoardScenario& s = scenario();
    Rows tiles = kQuiet4x4;
    tiles[0] = "B1 B2 7 8";
    s.putTiles(tiles);
    s.board().removeTileAt(0, 0, TILE_DELETE_EFFECT_BURST_BUBBLE, 0);
    EXPECT_EQ(s.board().chain, 2);
    EXPECT_EQ(goingCells().size(), 6u) << "both squares";
    // The second bomb's own pop-up shows the chain it raised, after the first blast's removal
    // delay; the first blast shows the same points for the bomb it caught, without that delay.
    auto shownTwenties = [&] {
        int shown = 0;
        // Colour 2 singles out the second bomb, since the tiles its blast takes also show 20 but
        // have colours 5 to 8. Pop-ups still waiting for their delay are not counted.
        for (const rvtest::PopUp& popUp : rvtest::popUpsOn(s.board()))
            if (popUp.points == 20 && popUp.colour == 2 && popUp.shown) ++shown;
        return shown;
    };
    std::vector<float> delays;
    // Steps frame by frame and notes the time whenever the count rises, once per new pop-up even
    // if two appear in one frame. The frame limit ends the loop if one never shows, and the ASSERT
    // below then fails before delays is indexed.
    for (int frame = 1; frame <= 150 && delays.size() < 2; ++frame) {
        const int before = shownTwenties();
        s.step();
        for (int n = before; n < shownTwenties(); ++n)
            delays.push_back(frame * rvtest::BoardScenario::kStep);
    }
    ASSERT_EQ(delays.size(), 2u);
    EXPECT_NEAR(delays[0], 1.5f, 0.01f);
    EXPECT_GE(delays[1], 1.5f + 0.2f);
    EXPECT_LE(delays[1], 1.5f + 0.6f);
    // First blast: 0 + 10 (its lower neighbour) + 20 (the bomb beside it, scored after its own
    // blast raised the chain); second blast: 10 + three tiles at 20.
    EXPECT_EQ(levelScore(), 100);
}

TEST_F(GameBoardBombsTest, TilesOfAScoredGroupAreNeverCaught) {
    rvtest::BoardScenario& s = scenario();
    Rows tiles = kQuiet4x4;
    tiles[0] = "B1 6 7 8";
    s.putTiles(tiles);
    // Set after putTiles has placed the tile and before the blast looks at it. The tile at (0, 1),
    // left without this change, shows that the blast itself still works.
    s.tile(1, 1)->group = 2;
    s.board().removeTileAt(0, 0, TILE_DELETE_EFFECT_BURST_BUBBLE, 0);
    EXPECT_FALSE(s.tile(1, 1)->moving);
    EXPECT_TRUE(s.tile(0, 1)->moving);
}

TEST_F(GameBoardBombsTest, ALineBlastSweepsOutwardAt0_12sPerCell) {
    // Ten rows of nine slots. With the bomb in row 5, rows 1 and 9 are both four cells away, so
    // one moment in time checks both directions.
    const Rows layout(10, "111111111");
    rvtest::BoardScenario& s = scenario(layout);
    Rows tiles;
    // Two rows alternate, shifted by two colours, so that no line of equal candies forms around
    // the blast.
    for (int y = 0; y < 10; ++y)
        tiles.push_back(y % 2 ? "7 8 5 6 7 8 5 6 7" : "5 6 7 8 5 6 7 8 5");
    tiles[5] = "7 8 5 6 V1 8 5 6 7";
    s.putTiles(tiles);
    s.board().removeTileAt(4, 5, TILE_DELETE_EFFECT_BURST_BUBBLE, 0);
    // The whole column is marked as leaving at once; only the visible bursts are spread over time.
    // Column 3 shows that this bomb does not sweep its row.
    for (int y = 0; y < 10; ++y)
        EXPECT_TRUE(s.tile(4, y)->moving) << y;
    EXPECT_FALSE(s.tile(3, 5)->moving);
    // Taken before time advances, so the checks below stay on these tiles even if the cells change
    // meanwhile.
    const TileClass* fourAbove = s.tile(4, 1);
    const TileClass* fourBelow = s.tile(4, 9);
    // Four cells at 0.12 s make 0.48 s: at 0.46 s the tiles must still be visible, and at 0.50 s
    // they must be gone.
    s.stepSeconds(0.46f);
    EXPECT_TRUE(fourAbove->main->isVisible());
    EXPECT_TRUE(fourBelow->main->isVisible());
    s.stepSeconds(0.04f);
    EXPECT_FALSE(fourAbove->main->isVisible()) << "bursts 0.48 s after the bomb";
    EXPECT_FALSE(fourBelow->main->isVisible());
}

TEST_F(GameBoardBombsTest, ALineBlastScoresTheLargeCandyOnce) {
    rvtest::BoardScenario& s = scenario({"1111", "1111", "1111", "1111", "1111"});
    // The large candy fills columns 1 and 2 of rows 0 and 1. The bomb in column 1 meets it in two
    // cells, yet it must score 40 once and leave from all four, including the two in column 2
    // outside the blast.
    s.putTiles({"5 g g 8", "7 G5 g 6", "5 6 7 8", "7 V1 5 6", "5 6 7 8"});
    s.board().removeTileAt(1, 3, TILE_DELETE_EFFECT_BURST_BUBBLE, 0);
    EXPECT_EQ(rvtest::popUpsOf(s.board(), 40), 1);
    for (const auto& [x, y] : {std::pair{1, 0}, std::pair{2, 0}, std::pair{1, 1}, std::pair{2, 1}})
        EXPECT_TRUE(s.tile(x, y)->moving);
    EXPECT_FALSE(s.board().largeTileOnBoard);
    // 10 x 0 for the bomb, 10 for each of its column's two other tiles, 40 for the large candy.
    EXPECT_EQ(levelScore(), 60);
}

TEST_F(GameBoardBombsTest, ABiscuitOfLevelTwoTakesTwoHits) {
    // A biscuit's level is one less than its layout digit, so 3 gives level 2. The sprite's tag
    // holds the hits still needed.
    rvtest::BoardScenario& s = scenario({"3111", "1111", "1111", "1111"}, GAME_MODE_PUZZLE, LEVEL_KIND_STONE);
    GameBoard& board = s.board();
    ASSERT_EQ(board.stoneCount, 1);
    ASSERT_NE(board.stones[cellIndex(0, 0)], nullptr);
    EXPECT_EQ(board.stones[cellIndex(0, 0)]->tag(), 2);
    s.putTiles({"2 . . .", ". . . .", ". . . .", ". . . ."});
    // The first hit lowers the tag and changes the picture of a biscuit that stays in place, so
    // stoneCount does not move until the last hit.
    board.removeTileAt(0, 0, TILE_DELETE_EFFECT_NONE, 0);
    ASSERT_NE(board.stones[cellIndex(0, 0)], nullptr);
    EXPECT_EQ(board.stones[cellIndex(0, 0)]->tag(), 1);
    EXPECT_EQ(board.stones[cellIndex(0, 0)]->pictureName(), "gp_biscuit1");
    EXPECT_EQ(board.stoneCount, 1);
    // The first hit took the candy, so a new one is put on the cell to carry the second hit.
    s.putTiles({"3 . . .", ". . . .", ". . . .", ". . . ."});
    board.removeTileAt(0, 0, TILE_DELETE_EFFECT_NONE, 0);
    EXPECT_EQ(board.stones[cellIndex(0, 0)], nullptr);
    EXPECT_EQ(board.stoneCount, 0);
    int crumbs = 0;
    // The layer holds other nodes as well, hence the cast and the picture name. The count comes
    // after both hits, so 8 is the total then on the layer.
    for (eng::Node* child : board.tileLayer->children())
        if (auto* sprite = dynamic_cast<lh::LevelSprite*>(child);
            sprite && sprite->pictureName() == "gp_biscuit1piece")
            ++crumbs;
    EXPECT_EQ(crumbs, 8);
}

TEST_F(GameBoardBombsTest, OpeningALockLeavesTheBiscuitForTheCandyAfterIt) {
    rvtest::BoardScenario& s = scenario({"2111", "1111", "1111", "1111"}, GAME_MODE_PUZZLE, LEVEL_KIND_STONE);
    GameBoard& board = s.board();
    // A locked candy over a biscuit of level 1. The first removal spends itself on the lock, and
    // the second, on the same cell, takes the candy and with it the biscuit.
    s.putTiles({"L4 . . .", ". . . .", ". . . .", ". . . ."});
    board.removeTileAt(0, 0, TILE_DELETE_EFFECT_BURST_BUBBLE, 0);
    EXPECT_EQ(board.stoneCount, 1);
    board.removeTileAt(0, 0, TILE_DELETE_EFFECT_BURST_BUBBLE, 0);
    EXPECT_EQ(board.stoneCount, 0);
}

TEST_F(GameBoardBombsTest, BiscuitsFollowTheLevelKind) {
    struct Case {
        int kind;
        int stones;
        int level;
    };
    for (const Case& c :
         {Case{LEVEL_KIND_STONE, 1, 3}, Case{LEVEL_KIND_STONE_FILL, 7, 2}, Case{LEVEL_KIND_SCORE, 0, 0}}) {
        SCOPED_TRACE(c.kind);
        GameBoard& board = scenario({"4011", "1111"}, GAME_MODE_PUZZLE, c.kind).board();
        EXPECT_EQ(board.stoneCount, c.stones);
        // Level 0 stands for no biscuit; the entry is then null and has no tag to read.
        if (c.level) {
            EXPECT_EQ(board.stones[cellIndex(0, 0)]->tag(), c.level);
        }
        EXPECT_FALSE(board.isSlot(1, 0));
        // Also run for the SCORE level, where there is nothing to clear. The count and the cell
        // entries must be reset together.
        board.cleanUpStones();
        EXPECT_EQ(board.stoneCount, 0);
        EXPECT_EQ(board.stones[cellIndex(0, 0)], nullptr);
    }
}

TEST_F(GameBoardBombsTest, LockedCellsStartLockedOnlyOnLockLevels) {
    for (int kind : {LEVEL_KIND_LOCK, LEVEL_KIND_SCORE}) {
        GameBoard& board = scenario({"5111"}, GAME_MODE_PUZZLE, kind).board();
        // The digit 5 marks the cell as locked at the start only on a LOCK level; on any kind
        // tried here it remains a usable slot.
        EXPECT_EQ(board.startLocked[cellIndex(0, 0)] != 0, kind == LEVEL_KIND_LOCK);
        EXPECT_TRUE(board.isSlot(0, 0));
    }
}

} // namespace

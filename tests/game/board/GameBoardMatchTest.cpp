// Group search on the query grid, scoring passes and the one-by-one removal of matched tiles.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "common/BoardScenario.h"
#include "common/SceneTest.h"
#include "player/Player.h"

namespace {

using Rows = std::vector<std::string>;

const Rows kFullLayout = {"11111", "11111", "11111", "11111", "11111"};

class GameBoardMatchTest : public rvtest::SceneTest {
protected:
    rvtest::BoardScenario& scenario(const Rows& layout = kFullLayout) {
        scenario_ = std::make_unique<rvtest::BoardScenario>(layout);
        return *scenario_;
    }
    // Leaves the board in scenario_, so a caller can go on to read the groups stamped on its
    // tiles. The two pairs passed to the query are a column with its shift and a row with its
    // shift; -1 stands for none, which queries the tiles as they lie.
    int matchesOn(const Rows& tiles, const Rows& layout = kFullLayout) {
        rvtest::BoardScenario& s = scenario(layout);
        s.putTiles(tiles);
        s.board().prepareForQuery(-1, 0, -1, 0);
        return s.board().checkForMatches();
    }
    // Needs a scenario to have been made first. Empty cells and holes give a null tile and are
    // passed over.
    int countOf(TILE_TYPE type) const {
        int n = 0;
        for (int x = 0; x < scenario_->board().cols; ++x)
            for (int y = 0; y < scenario_->board().rows; ++y)
                if (const TileClass* t = scenario_->tile(x, y); t && t->type == type) ++n;
        return n;
    }
    int levelScore() const { return Player::sharedPlayer()->levelScore(); }

    std::unique_ptr<rvtest::BoardScenario> scenario_;
};

TEST_F(GameBoardMatchTest, GroupSizesOfShapes) {
    struct Case {
        const char* name;
        Rows tiles;
        Rows layout;
        int total;
    };
    // The total counts tiles in groups of three or more that touch along their sides, in whatever
    // shape. In the case with the hole, each side of it has two tiles, so neither counts. In the
    // large-candy case its four cells add 1 and the two 5s beside it add 2, which makes 3.
    const Case cases[] = {
        {"three in a row", {"1 1 1 . ."}, kFullLayout, 3},
        {"two are no match", {"1 1 . . .", "2 . . . ."}, kFullLayout, 0},
        {"an L of three", {"1 1 . . .", "1 . . . ."}, kFullLayout, 3},
        {"an L of five", {"3 . . . .", "3 . . . .", "3 3 3 . ."}, kFullLayout, 5},
        {"a square", {"4 4 . . .", "4 4 . . ."}, kFullLayout, 4},
        {"kinds do not matter", {"L2 B2 V2 . .", ". . H2 . ."}, kFullLayout, 4},
        {"special candies match each other", {"0 0 0 . ."}, kFullLayout, 3},
        {"two groups add up", {"1 1 1 . .", ". . . . .", "2 2 2 2 ."}, kFullLayout, 7},
        {"a hole breaks a group", {"1 1 . 1 1"}, {"11011", "11111"}, 0},
        {"the large candy counts one", {"g g . . .", "G5 g 5 . .", ". . 5 . ."}, kFullLayout, 3},
        {"the large candy alone is no match", {"g g . . .", "G5 g . . ."}, kFullLayout, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(matchesOn(c.tiles, c.layout), c.total);
    }
}

TEST_F(GameBoardMatchTest, GroupsAreNumberedByTheirFirstCellColumnByColumn) {
    // Colours and group numbers are set apart on purpose: the 2s in column 0 are met first and
    // become group 1, the 1s starting in column 1 become group 2, and the 3s in column 4 become
    // group 3.
    matchesOn({"2 1 1 1 .", "2 . . . .", "2 . . . 3", ". . . . 3", ". . . . 3"});
    EXPECT_EQ(scenario_->tile(0, 0)->group, 1);
    EXPECT_EQ(scenario_->tile(1, 0)->group, 2);
    EXPECT_EQ(scenario_->tile(3, 0)->group, 2);
    EXPECT_EQ(scenario_->tile(4, 2)->group, 3);
}

TEST_F(GameBoardMatchTest, ARotatedColumnIsQueriedWithoutTouchingTheBoard) {
    rvtest::BoardScenario& s = scenario();
    s.putTiles({"1 6 1 8 5", "7 8 5 6 7", "5 1 7 8 5", "7 8 5 6 7", "5 6 7 8 5"});
    const Rows before = s.tiles();
    // Turning column 1 up by two brings its 1 from row 2 into row 0, between the other two.
    s.board().prepareForQuery(1, -2, -1, 0);
    EXPECT_EQ(s.board().queryGrid->getBlockAtXY(1, 0), s.tile(1, 2));
    EXPECT_EQ(s.board().checkForMatches(), 3);
    EXPECT_EQ(s.tiles(), before);
    // The effect goes to the tile where it stands on the board, at (1,2), although the query has
    // it at (1,0). The shift has to be passed again so that the query cell can be traced back to
    // that tile.
    s.board().showMatches(1, -2, -1, 0);
    EXPECT_EQ(s.tile(1, 2)->visualEffect, TILE_VISUAL_EFFECT_MATCHED);
    EXPECT_EQ(s.tile(0, 1)->visualEffect, TILE_VISUAL_EFFECT_NORMAL);
    EXPECT_TRUE(s.board().assignQueryToBlock());
    EXPECT_EQ(s.tiles()[0], "1 1 1 8 5");
    // Column 1 read 6 8 1 8 6 and now reads 1 8 6 6 8. Its old top tile moved up two rows and came
    // back in from below at row 3.
    EXPECT_EQ(s.tiles()[3], "7 6 5 6 7");
}

TEST_F(GameBoardMatchTest, TheQueryIsNotCommittedWhileTilesMove) {
    rvtest::BoardScenario& s = scenario();
    s.putTiles({"1 6 1 8 5", "7 8 5 6 7", "5 1 7 8 5", "7 8 5 6 7", "5 6 7 8 5"});
    s.board().prepareForQuery(1, -2, -1, 0);
    // The moving tile is in the far corner and not in the turned column; one such tile anywhere is
    // enough to refuse the commit.
    s.tile(4, 4)->moving = true;
    EXPECT_FALSE(s.board().assignQueryToBlock());
    EXPECT_EQ(s.tiles()[0], "1 6 1 8 5");
}

TEST_F(GameBoardMatchTest, PointsAndNewBombsOfAFirstPass) {
    struct Case {
        const char* name;
        Rows tiles;
        int points;
        int bombs;
        int lineBombs;
    };
    // A tile is worth 10 points here and a special candy 100. Points count the cells of the large
    // candy while bombs count it once: with three 5s beside it, 4 + 3 cells give 70 points, but 1
    // + 3 = 4 makes one bomb. In the case of bombs and locks, the two bombs counted are those
    // already put down.
    const Case cases[] = {
        {"three", {"1 1 1 . ."}, 30, 0, 0},
        {"four make a bomb", {"1 1 1 1 ."}, 40, 1, 0},
        {"five make a line bomb", {"1 1 1 1 1"}, 50, 0, 1},
        {"an L of five makes a line bomb", {"1 . . . .", "1 . . . .", "1 1 1 . ."}, 50, 0, 1},
        {"the large candy's cells all score", {"g g . . .", "G5 g 5 . .", ". . 5 . ."}, 60, 0, 0},
        {"the large candy counts once for bombs", {"g g 5 . .", "G5 g 5 . .", ". . 5 . ."}, 70, 1, 0},
        {"bombs and locks never make a bomb", {"B1 L1 B1 L1 ."}, 40, 2, 0},
        {"special candies score tenfold", {"0 0 0 . ."}, 300, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rvtest::BoardScenario& s = scenario();
        // The score belongs to the shared player and outlives the scenario, so without this the
        // points of the cases would add up.
        Player::sharedPlayer()->setLevelScore(0);
        rvtest::clearPopUps(s.board());
        s.putTiles(c.tiles);
        s.scoreMatches();
        EXPECT_EQ(levelScore(), c.points);
        EXPECT_EQ(countOf(TILE_TYPE_BOMB), c.bombs);
        // Either direction is accepted for the new line bomb, so both kinds are added.
        EXPECT_EQ(countOf(TILE_TYPE_LINE_BOMB_V) + countOf(TILE_TYPE_LINE_BOMB_H), c.lineBombs);
        // One pop-up shows the points of the whole group, not one for each tile.
        EXPECT_EQ(rvtest::popUpsOf(s.board(), c.points), 1);
        log().clear();
    }
}

TEST_F(GameBoardMatchTest, TheNewBombTakesACandyCellAndPullsInOnlyCandies) {
    rvtest::BoardScenario& s = scenario();
    s.putTiles({"1 L1 1 1 ."});
    s.scoreMatches();
    EXPECT_EQ(s.tile(1, 0)->type, TILE_TYPE_LOCK);
    EXPECT_FALSE(s.tile(1, 0)->moving) << "the lock waits for the normal removal";
    std::vector<int> pulledIn;
    int bombs = 0;
    // The test leaves open which of the three candies turns into the bomb. The two others must
    // then be on their way into it.
    for (int x : {0, 2, 3}) {
        const TileClass* t = s.tile(x, 0);
        if (t->type == TILE_TYPE_BOMB) ++bombs;
        if (t->type == TILE_TYPE_CANDY && t->moving) pulledIn.push_back(x);
    }
    EXPECT_EQ(bombs, 1);
    ASSERT_EQ(pulledIn.size(), 2u);
    s.stepSeconds(0.22f);
    for (int x : pulledIn)
        EXPECT_EQ(s.tile(x, 0), nullptr) << "pulled into the bomb after 0.2 s";
}

TEST_F(GameBoardMatchTest, LaterPassesOfAMoveScoreMorePerTile) {
    rvtest::BoardScenario& s = scenario();
    // Starts as if one pass of the move had already scored. The three tiles then bring 20 points
    // each instead of 10, 60 in all, and scoring raises the chain to 2.
    s.board().chain = 1;
    s.putTiles({"2 2 2 . ."});
    s.scoreMatches();
    EXPECT_EQ(s.board().chain, 2);
    EXPECT_EQ(levelScore(), 60);
}

TEST_F(GameBoardMatchTest, ThreeGroupsInOnePassAreIncredibleTwoAreNothing) {
    struct Case {
        Rows tiles;
        bool bonus;
        COMPLIMENT_WORD expected;
    };
    // The second and third cases use the same three groups. They differ in the bonus alone, which
    // must keep the compliment from being given.
    const Case cases[] = {
        {{"1 1 1 . .", ". . . . .", "2 2 2 . ."}, false, COMPLIMENT_WORD_NONE},
        {{"1 1 1 . .", ". . . . .", "2 2 2 . .", ". . . . .", "3 3 3 . ."},
         false,
         COMPLIMENT_WORD_INCREDIBLE},
        {{"1 1 1 . .", ". . . . .", "2 2 2 . .", ". . . . .", "3 3 3 . ."}, true, COMPLIMENT_WORD_NONE},
    };
    for (const Case& c : cases) {
        rvtest::BoardScenario& s = scenario();
        s.board().bonusActive = c.bonus;
        rvtest::clearPopUps(s.board());
        s.putTiles(c.tiles);
        s.scoreMatches();
        EXPECT_EQ(s.board().compliment, c.expected);
    }
}

TEST_F(GameBoardMatchTest, ComplimentsOnlyGrowUntilCleared) {
    GameBoard& board = scenario().board();
    board.setCompliment(COMPLIMENT_WORD_YUMMY);
    board.setCompliment(COMPLIMENT_WORD_NICE);
    EXPECT_EQ(board.compliment, COMPLIMENT_WORD_YUMMY);
    // A lower grade is ignored, but NONE is let through, as it is the way to clear the grade.
    board.setCompliment(COMPLIMENT_WORD_NONE);
    EXPECT_EQ(board.compliment, COMPLIMENT_WORD_NONE);
}

// The frame on which each cell's tile started to go.
std::map<std::pair<int, int>, int> popFrames(rvtest::BoardScenario& s, int frames) {
    // Keeps the tile each matched cell held at the start. Groups must have been numbered before,
    // as tiles without a group above 0 are not watched.
    std::map<std::pair<int, int>, const TileClass*> watched;
    for (int x = 0; x < s.board().cols; ++x)
        for (int y = 0; y < s.board().rows; ++y)
            if (const TileClass* t = s.tile(x, y); t && t->group > 0) watched[{x, y}] = t;
    std::map<std::pair<int, int>, int> popped;
    for (int frame = 1; frame <= frames; ++frame) {
        s.step();
        // A cell counts as popped once it holds another tile or none, or once its tile starts to
        // move. The cell is compared first: the tile itself is read only while the grid still
        // holds it, since a removed tile may no longer exist.
        for (const auto& [cell, tile] : watched)
            if (!popped.count(cell) && (s.tile(cell.first, cell.second) != tile || tile->moving))
                popped[cell] = frame;
    }
    return popped;
}

TEST_F(GameBoardMatchTest, MatchedTilesPopOneByOneInKindOrder) {
    rvtest::BoardScenario& s = scenario();
    // Two groups lie on the board: the three 1s at the bottom, and the large candy with the lock
    // and the bomb beside it. That makes 3 + 4 + 2 = 9 cells to pop.
    s.putTiles({"g g L5 . .", "G5 g B5 . .", ". . . . .", ". . . . .", "1 1 1 . ."});
    s.scoreMatches();
    const auto popped = popFrames(s, 50);
    ASSERT_EQ(popped.size(), 9u);
    std::vector<int> order;
    for (int x = 0; x < 3; ++x)
        order.push_back(popped.at({x, 4}));
    // The order among the three candies is left open, so their frames are sorted. The lock, the
    // bomb and the large candy are added after the sort, as their places in the order are what is
    // tested.
    std::sort(order.begin(), order.end());
    const int large = popped.at({0, 1});
    for (int frame : {popped.at({2, 0}), popped.at({2, 1}), large})
        order.push_back(frame);
    for (size_t i = 1; i < order.size(); ++i) {
        SCOPED_TRACE(i);
        // Frames are turned into seconds. A gap below the interval would mean two tiles in one
        // tick, a gap of 0.1 s or more a tick without a removal.
        const float gap = (order[i] - order[i - 1]) * rvtest::BoardScenario::kStep;
        EXPECT_GE(gap, GameBoard::kRemovalInterval) << "candies, then the lock, the bomb and the large candy";
        EXPECT_LT(gap, 0.1f);
    }
    EXPECT_EQ(popped.at({0, 0}), large) << "upper cells go with the picture cell";
    EXPECT_EQ(popped.at({1, 0}), large);
    EXPECT_GT(popped.at({1, 1}), large) << "the lower-right cell comes on the next tick";
    EXPECT_EQ(s.board().compliment, COMPLIMENT_WORD_YUMMY);
}

TEST_F(GameBoardMatchTest, AfterThePopsTheBoardDropsAndCountsSpecialCandies) {
    rvtest::BoardScenario& s = scenario();
    s.putTiles({"0 0 0 . ."});
    s.scoreMatches();
    EXPECT_TRUE(s.runUntilState("fsmDropTiles", 2));
    // The three candies are added to the player's count for the level, while the board's own
    // count, which limits how many more may drop, is back at 0.
    EXPECT_EQ(Player::sharedPlayer()->levelSpecialCount, 3);
    EXPECT_EQ(s.board().specialTilesOnBoard, 0);
}

} // namespace

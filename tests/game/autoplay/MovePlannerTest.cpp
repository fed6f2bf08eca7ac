// The planner's choice serves the level: on random boards, when some move would take a locked candy
// or a biscuit's tile, the chosen one nearly always does (a move may serve through the cascade it
// sets off instead); the libra is moved towards the middle.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "autoplay/MovePlanner.h"
#include "board/GBLevelReq.h"
#include "level/GameParams.h"

namespace {

MoveSearch::Board randomBoard(std::mt19937& random, int cols, int rows) {
    MoveSearch::Board board;
    board.cols = cols;
    board.rows = rows;
    for (int x = 0; x < cols; ++x)
        for (int y = 0; y < rows; ++y) {
            const int cell = cellIndex(x, y);
            board.slots[cell] = 1;
            board.kinds[cell] = random() % 12 == 0 ? TILE_TYPE_LOCK : TILE_TYPE_CANDY;
            board.colours[cell] = static_cast<int8_t>(1 + random() % 5);
        }
    return board;
}

// A board of candies filling every slot, one row of colours at a time, top row first.
MoveSearch::Board candies(const std::vector<std::vector<int>>& colours) {
    MoveSearch::Board board;
    board.rows = static_cast<int>(colours.size());
    board.cols = static_cast<int>(colours[0].size());
    for (int y = 0; y < board.rows; ++y)
        for (int x = 0; x < board.cols; ++x) {
            board.slots[cellIndex(x, y)] = 1;
            board.kinds[cellIndex(x, y)] = TILE_TYPE_CANDY;
            board.colours[cellIndex(x, y)] = static_cast<int8_t>(colours[y][x]);
        }
    return board;
}

// Row 3 turned by two lines up three 2s in column 1, and the 7 above them falls beside two 7s;
// row 1 turned by one takes three 6s and nothing follows. No other move makes a match.
const std::vector<std::vector<int>> kCascadeBoard = {
    {6, 7, 4, 5}, {6, 2, 7, 6}, {1, 2, 3, 4}, {7, 3, 4, 2}, {5, 5, 7, 6}};

TEST(MovePlannerTest, TheChosenMoveServesTheLevelWheneverAnyMoveCan) {
    std::mt19937 random(11);
    int served = 0, couldServe = 0, chosenServed = 0;
    for (int n = 0; n < 200; ++n) {
        const MoveSearch::Board board = randomBoard(random, 4 + n % 6, 4 + n % 7);
        MovePlanner::Goal goal;
        goal.levelKind = n % 3 == 0 ? LEVEL_KIND_LOCK : n % 3 == 1 ? LEVEL_KIND_STONE : LEVEL_KIND_SCORE;
        for (int cell = 0; cell < kBoardCells; ++cell)
            goal.stones[cell] = random() % 8 == 0;
        // Does a match serve the goal, and how many tiles does it take?
        auto serves = [&](const MoveSearch::Match& match) {
            for (std::size_t i = 0; i < match.cells.size(); ++i) {
                if (goal.levelKind == LEVEL_KIND_LOCK && board.kinds[match.tiles[i]] == TILE_TYPE_LOCK)
                    return true;
                if (goal.levelKind == LEVEL_KIND_STONE && goal.stones[match.cells[i]]) return true;
            }
            return false;
        };
        const auto choice = MovePlanner::choose(board, goal);
        bool any = false, chosenServes = false;
        for (const bool rows : {true, false}) {
            MoveSearch search(board);
            for (const MoveSearch::Match& match : search.everyMatch(rows)) {
                any = true;
                if (choice && rows == choice->rows && match.move.line == choice->move.line &&
                    match.move.cells == choice->move.cells) {
                    chosenServes = serves(match);
                }
                if (serves(match)) served |= 1 << (goal.levelKind == LEVEL_KIND_LOCK);
            }
        }
        ASSERT_EQ(static_cast<bool>(choice), any);
        if (!choice) continue;
        bool anyServes = false;
        for (const bool rows : {true, false}) {
            MoveSearch search(board);
            for (const MoveSearch::Match& match : search.everyMatch(rows))
                anyServes = anyServes || serves(match);
        }
        if (goal.levelKind != LEVEL_KIND_SCORE && anyServes) {
            ++couldServe;
            chosenServed += chosenServes;
        }
    }
    EXPECT_GE(chosenServed * 100, couldServe * 85) << chosenServed << " of " << couldServe;
    EXPECT_EQ(served, 3) << "both goals were tried where they could be served";
}

TEST(MovePlannerTest, TheTurnedBoardHoldsEachMatchedTileWhereTheSearchSaysItLands) {
    std::mt19937 random(5);
    for (int n = 0; n < 100; ++n) {
        const MoveSearch::Board board = randomBoard(random, 3 + n % 7, 3 + n % 8);
        for (const bool rows : {true, false}) {
            MoveSearch search(board);
            for (const MoveSearch::Match& match : search.everyMatch(rows)) {
                const MoveSearch::Board turned = MovePlanner::shifted(board, rows, match.move);
                for (std::size_t i = 0; i < match.cells.size(); ++i) {
                    ASSERT_EQ(turned.colours[match.cells[i]], board.colours[match.tiles[i]])
                        << "board " << n << (rows ? " row " : " column ") << match.move.line << " by "
                        << match.move.cells;
                    ASSERT_EQ(turned.kinds[match.cells[i]], board.kinds[match.tiles[i]]);
                }
            }
        }
    }
}

TEST(MovePlannerTest, LooksOneMoveAheadOverTheTilesInView) {
    // Two moves, three candies each. Row 2 turned by two takes the 3s at the bottom; row 1 turned
    // by one takes the 6s higher up, and the 1 that falls beside the other 1 of row 2 leaves a
    // move of three 1s. Weighing only the match, the lower one would win.
    const MoveSearch::Board board =
        candies({{1, 7, 3, 3}, {6, 4, 2, 6}, {6, 1, 3, 7}, {3, 5, 1, 5}, {3, 5, 4, 6}});
    const auto choice = MovePlanner::choose(board, MovePlanner::Goal{});
    ASSERT_TRUE(choice);
    EXPECT_TRUE(choice->rows);
    EXPECT_EQ(choice->move.line, 1);
    EXPECT_EQ(choice->move.cells, 1);
}

TEST(MovePlannerTest, AFallingTileThatCompletesAGroupCountsAsACascade) {
    const MoveSearch::Board board = candies(kCascadeBoard);
    for (const auto style : {MovePlanner::Style::Strong, MovePlanner::Style::Casual}) {
        const auto choice = MovePlanner::choose(board, MovePlanner::Goal{}, style);
        ASSERT_TRUE(choice);
        EXPECT_TRUE(choice->rows);
        EXPECT_EQ(choice->move.line, 3);
        EXPECT_EQ(choice->move.cells, 2);
        // Three tiles, then three more at twice the points.
        EXPECT_GE(choice->value, 3 * 10 + 3 * 20);
    }
}

TEST(MovePlannerTest, PutsOffTheLastBiscuitUntilTheScoreReachesThreeStars) {
    // The one biscuit left lies under (2, 4), which only the cascade of row 3 takes. The stars count the
    // score at the moment the last biscuit goes.
    const MoveSearch::Board board = candies(kCascadeBoard);
    MovePlanner::Goal goal;
    goal.levelKind = LEVEL_KIND_STONE;
    goal.stones[cellIndex(2, 4)] = 1;
    goal.star3Score = 12000;
    struct Case {
        int score;
        int line; // the row the planner turns
    };
    for (const Case c : {Case{11000, 1}, Case{12000, 3}}) {
        goal.score = c.score;
        for (const auto style : {MovePlanner::Style::Strong, MovePlanner::Style::Casual}) {
            const auto choice = MovePlanner::choose(board, goal, style);
            ASSERT_TRUE(choice);
            EXPECT_TRUE(choice->rows);
            EXPECT_EQ(choice->move.line, c.line) << "score " << c.score;
        }
    }
}

TEST(MovePlannerTest, OnALibraLevelTheChoiceMovesTheBalanceTowardsTheMiddle) {
    // Colour 1 counts for the left plate, 2 for the right: row 1 turned left takes three 1s,
    // column 3 turned up three 2s. Leaning right, the planner takes the 1s; leaning left, the 2s.
    const MoveSearch::Board board = candies({{1, 3, 4, 2}, {3, 1, 1, 5}, {4, 5, 3, 2}, {5, 3, 4, 2}});
    MovePlanner::Goal goal;
    goal.levelKind = LEVEL_KIND_LIBRA;
    goal.libraLeft = 1u << 1;
    goal.libraRight = 1u << 2;
    for (const int lean : {-10, 10}) {
        goal.libraDiff = lean;
        const auto choice = MovePlanner::choose(board, goal);
        ASSERT_TRUE(choice);
        int diff = lean;
        MoveSearch search(board);
        for (const MoveSearch::Match& match : search.everyMatch(choice->rows))
            if (match.move.line == choice->move.line && match.move.cells == choice->move.cells)
                for (int tile : match.tiles)
                    diff = GBLevelReq::libraDiffAfterRemoving(diff, board.colours[tile], goal.libraLeft,
                                                              goal.libraRight);
        EXPECT_LT(std::abs(diff), std::abs(lean)) << "leaning " << lean;
    }
    // Every colour on the left plate while it leans left: each move costs, and still one is made.
    goal.libraLeft = 0x3E;
    goal.libraRight = 0;
    goal.libraDiff = -10;
    for (const auto style : {MovePlanner::Style::Strong, MovePlanner::Style::Casual}) {
        const auto choice = MovePlanner::choose(board, goal, style);
        ASSERT_TRUE(choice);
        EXPECT_LT(choice->value, 0);
    }
}

} // namespace

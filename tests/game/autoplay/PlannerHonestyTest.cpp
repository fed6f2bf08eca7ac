// The self-player plays on what a player sees: the same visible board gives the same move whatever
// the seed of the tiles still to fall in, and choosing draws nothing from the game's generator.
#include <gtest/gtest.h>

#include "FQFramework.x9/util/FQMath.h"
#include "autoplay/BoardView.h"
#include "autoplay/MovePlanner.h"
#include "common/BoardScenario.h"
#include "common/SceneTest.h"

namespace {

class PlannerHonestyTest : public rvtest::SceneTest {};

TEST_F(PlannerHonestyTest, TheSameVisibleBoardGivesTheSameMoveWhateverTheSeed) {
    const std::vector<std::string> layout = {"11111", "11111", "11111", "11111", "11111"};
    const std::vector<std::string> tiles = {"1 2 3 4 5", "2 1 1 5 3", "3 4 5 2 4", "4 5 2 3 1", "5 3 4 1 2"};
    for (const auto style : {MovePlanner::Style::Strong, MovePlanner::Style::Casual}) {
        std::optional<MovePlanner::Choice> first;
        for (const unsigned seed : {1u, 2u, 77u, 4000000000u}) {
            SCOPED_TRACE(seed);
            rvtest::BoardScenario s(layout, GAME_MODE_CLASSIC, LEVEL_KIND_SCORE, seed);
            s.putTiles(tiles);
            s.step();
            const BoardView view = BoardView::of(s.board());
            ASSERT_TRUE(view.awaitingMove);
            FQMath::setSeed(seed);
            const auto choice = MovePlanner::choose(view.cells, view.goal, style);
            const int drawn = FQMath::RandomIntStartAtendAt(0, 1 << 30);
            FQMath::setSeed(seed);
            EXPECT_EQ(drawn, FQMath::RandomIntStartAtendAt(0, 1 << 30)) << "the planner drew from the game";
            ASSERT_TRUE(choice);
            if (!first) first = choice;
            EXPECT_EQ(choice->rows, first->rows);
            EXPECT_EQ(choice->move.line, first->move.line);
            EXPECT_EQ(choice->move.cells, first->move.cells);
        }
    }
}

} // namespace

// Dragging rows and columns with real touches at design points: the axis, the clamps and their
// sound, the preview, and taking a move or sliding back.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "common/BoardScenario.h"
#include "common/SceneTest.h"
#include "engine/AudioEngine.h"

namespace {

using Rows = std::vector<std::string>;

const Rows kLayout = {"11111", "11111", "11111", "11111", "11111"};
// No match; moving the top row one cell right puts its 1 on top of the two in column 1.
const Rows kBoard = {"1 2 3 4 5", "2 1 4 5 3", "3 1 5 2 4", "4 5 1 3 2", "5 3 2 1 4"};
// The large candy (colour 6) in columns 1 and 2 of rows 1 and 2.
const Rows kLargeBoard = {"1 2 3 4 5", "2 g g 5 3", "3 G6 g 2 4", "4 5 1 3 2", "5 3 2 1 4"};

class DragTest : public rvtest::SceneTest {
protected:
    rvtest::BoardScenario& scenario(const Rows& tiles) {
        scenario_ = std::make_unique<rvtest::BoardScenario>(kLayout);
        scenario_->putTiles(tiles);
        step();
        return *scenario_;
    }
    GameBoard& board() { return scenario_->board(); }
    // The design point of a cell's centre.
    eng::Vec2 at(int x, int y) {
        return board().tileLayer->convertToWorldSpace(board().positionOfTileAtXY(x, y));
    }
    eng::Vec2 offsetOf(int x, int y) {
        return scenario_->tile(x, y)->position() - board().positionOfTileAtXY(x, y);
    }
    // Pulls from the cell by `by` in `steps` moves, without lifting the finger.
    void pull(int x, int y, eng::Vec2 by, int steps = 4) {
        touchBegan(at(x, y));
        for (int i = 1; i <= steps; ++i)
            touchMoved(at(x, y) + by * (static_cast<float>(i) / static_cast<float>(steps)));
    }
    void release(int x, int y, eng::Vec2 by) { touchEnded(at(x, y) + by); }
    int cantMoveSounds() {
        const auto& asked = eng::AudioEngine::getInstance()->requests();
        return static_cast<int>(std::count_if(asked.begin(), asked.end(), [](const std::string& request) {
            return request.find("CantMove.mp3") != std::string::npos;
        }));
    }

    std::unique_ptr<rvtest::BoardScenario> scenario_;
};

TEST_F(DragTest, ThePullPicksTheAxisAndTiesGoToTheColumn) {
    struct Case {
        eng::Vec2 by;
        int axis;
    };
    const Case cases[] = {{{6, 6}, 1}, {{-6, 6}, 1}, {{6.5f, 6}, 2}, {{0, -7}, 1}, {{-7, 0}, 2}, {{3, 3}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.by.x << "," << c.by.y);
        scenario(kBoard);
        touchBegan(at(2, 2));
        ASSERT_TRUE(board().touchActive);
        touchMoved(at(2, 2) + c.by);
        EXPECT_EQ(board().dragAxis, c.axis);
        release(2, 2, c.by);
        EXPECT_FALSE(board().touchActive);
    }
}

TEST_F(DragTest, LiftingBeforeTheThresholdDoesNothing) {
    rvtest::BoardScenario& s = scenario(kBoard);
    pull(0, 0, {3, 0});
    release(0, 0, {3, 0});
    stepSeconds(0.3f);
    EXPECT_EQ(s.tiles(), kBoard);
    EXPECT_EQ(s.state(), "fsmWaitForTouch");
    EXPECT_EQ(offsetOf(0, 0), eng::Vec2());
}

TEST_F(DragTest, LessThanHalfATileSnapsBack) {
    rvtest::BoardScenario& s = scenario(kBoard);
    pull(0, 0, {20, 0});
    EXPECT_EQ(offsetOf(0, 0), eng::Vec2(20, 0));
    EXPECT_EQ(board().dragStep, 0);
    release(0, 0, {20, 0});
    stepSeconds(0.3f);
    EXPECT_EQ(s.tiles(), kBoard);
    EXPECT_EQ(s.state(), "fsmWaitForTouch");
    EXPECT_EQ(board().moveCount, 0);
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(offsetOf(x, 0), eng::Vec2()) << x;
    EXPECT_FALSE(board().isBoardMoving());
}

TEST_F(DragTest, ATakenMoveCommitsThePreviewedBoardAndCountsOneMove) {
    rvtest::BoardScenario& s = scenario(kBoard);
    pull(0, 0, {30, 0});
    EXPECT_EQ(board().dragStep, 1);
    // The previewed match pulses, on the board and on the clone of the tile that wrapped round.
    EXPECT_EQ(s.tile(0, 0)->visualEffect, TILE_VISUAL_EFFECT_MATCHED);
    EXPECT_EQ(s.tile(1, 1)->visualEffect, TILE_VISUAL_EFFECT_MATCHED);
    EXPECT_EQ(s.tile(4, 0)->visualEffect, TILE_VISUAL_EFFECT_NORMAL);
    release(0, 0, {30, 0});
    EXPECT_EQ(s.state(), "fsmMatchAndScore");
    EXPECT_EQ(board().moveCount, 1);
    EXPECT_EQ(s.tiles()[0], "5 1 2 3 4");
    EXPECT_EQ(s.tile(1, 0)->group, s.tile(1, 1)->group);
    EXPECT_EQ(offsetOf(1, 0), eng::Vec2());
    EXPECT_FALSE(board().hintMove);
    for (TileClass* clone : board().clones)
        if (clone) {
            EXPECT_EQ(clone->position(), eng::Vec2(-100, -100));
        }
}

TEST_F(DragTest, AWholeColumnHeightPreviewsNoMove) {
    rvtest::BoardScenario& s = scenario(kBoard);
    pull(0, 0, {0, 300}, 6);
    // One full turn at most: the column is back on its own cells, shown a whole turn higher.
    EXPECT_EQ(offsetOf(0, 4), eng::Vec2(0, 250));
    EXPECT_EQ(board().dragStep, 5);
    for (int y = 0; y < 5; ++y)
        EXPECT_EQ(board().queryGrid->getBlockAtXY(0, y), s.tile(0, y)) << y;
    EXPECT_EQ(cantMoveSounds(), 0);
    release(0, 0, {0, 300});
    stepSeconds(0.3f);
    EXPECT_EQ(s.tiles(), kBoard);
    EXPECT_EQ(s.state(), "fsmWaitForTouch");
    EXPECT_EQ(offsetOf(0, 4), eng::Vec2());
}

TEST_F(DragTest, ALockedColumnNudgesSixPointsSoundsOnceAndSlidesBack) {
    Rows locked = kBoard;
    locked[3] = "4 5 L1 3 2";
    rvtest::BoardScenario& s = scenario(locked);
    pull(2, 0, {0, 40}, 5);
    EXPECT_EQ(board().dragAxis, 1);
    EXPECT_EQ(offsetOf(2, 0), eng::Vec2(0, 6));
    EXPECT_EQ(offsetOf(2, 3), eng::Vec2(0, 6));
    EXPECT_EQ(cantMoveSounds(), 1);
    release(2, 0, {0, 40});
    stepSeconds(0.3f);
    EXPECT_EQ(s.tiles(), locked);
    EXPECT_EQ(offsetOf(2, 0), eng::Vec2());
    EXPECT_EQ(s.state(), "fsmWaitForTouch");
    // A new pull against the lock sounds again.
    pull(2, 0, {0, -40});
    EXPECT_EQ(offsetOf(2, 0), eng::Vec2(0, -6));
    EXPECT_EQ(cantMoveSounds(), 2);
    release(2, 0, {0, -40});
}

TEST_F(DragTest, ARowThroughTheLargeCandyDragsItsOtherRowAndStopsSixPointsPastTheEdge) {
    rvtest::BoardScenario& s = scenario(kLargeBoard);
    pull(0, 2, {200, 0}, 8);
    EXPECT_EQ(board().partnerLine, eng::Vec2(-1, 1));
    // Two columns to the right edge, and 6 points beyond.
    EXPECT_EQ(offsetOf(1, 2), eng::Vec2(106, 0));
    EXPECT_EQ(offsetOf(2, 1), eng::Vec2(106, 0));
    EXPECT_EQ(offsetOf(4, 1), eng::Vec2(106, 0));
    EXPECT_EQ(offsetOf(0, 3), eng::Vec2());
    EXPECT_EQ(cantMoveSounds(), 1);
    release(0, 2, {200, 0});
    stepSeconds(0.3f);
    EXPECT_EQ(s.tiles(), kLargeBoard);
    EXPECT_EQ(offsetOf(1, 2), eng::Vec2());
    EXPECT_EQ(offsetOf(2, 1), eng::Vec2());
    EXPECT_EQ(board().partnerLine, eng::Vec2(-1, -1));
}

TEST_F(DragTest, ATouchWhileTilesFallIsIgnored) {
    rvtest::BoardScenario& s = scenario(kBoard);
    s.tile(4, 4)->moving = true;
    pull(0, 0, {30, 0});
    EXPECT_FALSE(board().touchActive);
    EXPECT_EQ(offsetOf(0, 0), eng::Vec2());
    release(0, 0, {30, 0});
    EXPECT_EQ(s.tiles(), kBoard);
    EXPECT_EQ(s.state(), "fsmWaitForTouch");
}

} // namespace

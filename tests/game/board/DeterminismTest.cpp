// A seeded board and a script of drags: the grid after every move must hash to the recorded
// values, in the optimised and in the sanitizer build alike.
#include <gtest/gtest.h>

#include <cstdint>

#include "FQFramework.x9/util/FQMath.h"
#include "board/Lessons.h"
#include "common/BoardScenario.h"
#include "common/SceneTest.h"
#include "player/Player.h"

namespace {

struct Step {
    int x, y;      // the touched cell
    float dx, dy;  // the pull, in design points
    uint32_t hash; // of the grid once the board waits again
};

// Recorded on a 7 x 8 board of 44-point tiles; the one short pull slides back.
const Step kScript[] = {
    {0, 1, 47, 2, 0x335f69b0},   {1, 0, -1, -223, 0x67fc3251}, {0, 2, 47, 2, 0xc754d3dc},
    {3, 0, -1, -47, 0x782a7c45}, {0, 4, 47, 2, 0x7b855f98},    {5, 0, -1, -91, 0x8d944a5f},
    {3, 3, 12, 0, 0x8d944a5f},   {1, 0, -1, -47, 0xdd3b85b4},  {0, 2, 179, 2, 0xc65f5cae},
    {2, 0, -1, -47, 0x248ea1b3}, {0, 4, 91, 2, 0x71fd4aee},    {4, 0, -1, -135, 0xfc829f20},
    {0, 4, 91, 2, 0xf9230526},
};

uint32_t gridHash(GameBoard& b) {
    uint32_t hash = 2166136261u;
    auto mix = [&hash](int value) {
        hash ^= static_cast<uint32_t>(value) & 0xFFu;
        hash *= 16777619u;
    };
    for (int x = 0; x < b.cols; ++x) {
        for (int y = 0; y < b.rows; ++y) {
            const TileClass* tile = b.boardGrid->getBlockAtXY(x, y);
            mix(tile ? tile->type : 0);
            mix(tile ? tile->colour : 0);
        }
    }
    return hash;
}

// The first-time lessons draw over the board and must leave its play as it was.
class DeterminismTest : public rvtest::SceneTest, public testing::WithParamInterface<bool> {};

TEST_P(DeterminismTest, TheGridAfterEveryDragIsTheRecordedOne) {
    Player::sharedPlayer()->setAllLessonsSeen(GetParam());
    rvtest::BoardScenario s(
        {"1111111", "1111111", "1111111", "1111111", "1111111", "1111111", "1111111", "1111111"});
    GameBoard& b = s.board();
    FQMath::setSeed(20261223);
    b.generateRandomBoard();
    b.checkAndGenerateValidBoard();
    ASSERT_TRUE(s.runUntilState("fsmWaitForTouch"));
    ASSERT_EQ(gridHash(b), 0x032b26d2u);
    bool lessonShown = false;
    int step = 0;
    for (const Step& move : kScript) {
        SCOPED_TRACE(testing::Message() << "drag " << step++);
        const eng::Vec2 from = b.tileLayer->convertToWorldSpace(b.positionOfTileAtXY(move.x, move.y));
        drag(from, from + eng::Vec2(move.dx, move.dy), 5);
        ASSERT_TRUE(s.runUntilState("fsmWaitForTouch"));
        s.stepSeconds(0.2f); // a line that slides back rests again
        EXPECT_EQ(gridHash(b), move.hash);
        lessonShown = lessonShown || b.lessons->isShowing();
    }
    EXPECT_EQ(b.moveCount, 12);
    EXPECT_EQ(lessonShown, !GetParam());
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutLessons, DeterminismTest, testing::Bool());

} // namespace

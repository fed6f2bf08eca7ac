// The soak's watchdog: a level that runs too long or a game that stands still outside waiting for
// a touch fails the run; a board waiting for the player does not.
#include <gtest/gtest.h>

#include "autoplay/Watchdog.h"
#include "common/BoardScenario.h"
#include "common/SceneTest.h"

namespace {

class WatchdogTest : public rvtest::SceneTest {
protected:
    // Game seconds until the watchdog speaks, or -1 within `limit`.
    float secondsUntilStuck(Watchdog& dog, float limit, float step = 0.5f) {
        for (float t = 0; t < limit; t += step)
            if (dog.observe(director().runningScene(), step)) return t + step;
        return -1;
    }
};

TEST_F(WatchdogTest, WaitingForATouchIsNeverStuckButAnythingElseIsAfterThreeMinutes) {
    rvtest::BoardScenario s({"11111", "11111", "11111"});
    Watchdog waiting;
    EXPECT_EQ(secondsUntilStuck(waiting, 19 * 60), -1) << "in fsmWaitForTouch";

    s.board().fsm->changeState("fsmShowReady");
    Watchdog still;
    EXPECT_NEAR(secondsUntilStuck(still, 600), Watchdog::kLongestStill, 0.6f);
}

TEST_F(WatchdogTest, ALevelOfMoreThanTwentyMinutesIsStuck) {
    rvtest::BoardScenario s({"11111", "11111", "11111"});
    Watchdog dog;
    s.board().fsm->changeState("fsmShowReady");
    dog.observe(director().runningScene(), 0);
    // States keep changing, as in play, but the level does not end.
    float t = 0;
    std::optional<std::string> stuck;
    for (; t < 30 * 60 && !stuck; t += 1) {
        s.board().fsm->changeState(static_cast<int>(t) % 2 ? "fsmWaitForTouch" : "fsmMatchAndScore");
        stuck = dog.observe(director().runningScene(), 1);
    }
    ASSERT_TRUE(stuck);
    EXPECT_NEAR(t, Watchdog::kLongestLevel, 1.5f);
    EXPECT_NE(stuck->find("a level has run for"), std::string::npos) << *stuck;
}

} // namespace

// The top bar's pace: the count the stars are measured by and the limit of the best star still
// to be had, the same limits the stars are given by.
#include <gtest/gtest.h>

#include <cstdio>

#include "board/GBLevelReq.h"
#include "board/StarPace.h"
#include "common/EngineTest.h"
#include "level/GameParams.h"

namespace {

class StarPaceTest : public rvtest::EngineTest {
protected:
    // The shared parameters are changed in place, so a test sets lockClearMoves before it asks for
    // a text or for stars.
    GameParams& params() { return *GameParams::sharedManager(); }
};

// A limit still counts when it is met exactly: 120.0 s shows 120, but 120.5 s has missed it and
// shows 150, although the count is cut down to 120 in both. Past the last limit the count stands
// alone, and the kinds measured by neither time nor moves give an empty text.
TEST_F(StarPaceTest, TimeOrMovesAgainstTheNextStarsLimit) {
    // Makes 17 the last limit for moves: 16 moves are measured against it, and 18 are past it.
    params().lockClearMoves = 17;
    const struct {
        int kind;
        float seconds;
        int moves;
        const char* text;
    } cases[] = {
        {LEVEL_KIND_COUNT, 45.7f, 3, "Time 45 / 120"},
        {LEVEL_KIND_TIME, 120.0f, 0, "Time 120 / 120"},
        {LEVEL_KIND_TIME, 120.5f, 0, "Time 120 / 150"},
        {LEVEL_KIND_COUNT, 150.5f, 0, "Time 150"},
        {LEVEL_KIND_LOCK, 80, 15, "Moves 15 / 15"},
        {LEVEL_KIND_LOCK, 80, 16, "Moves 16 / 17"},
        {LEVEL_KIND_LOCK, 80, 18, "Moves 18"},
        {LEVEL_KIND_SCORE, 80, 18, ""},
        {LEVEL_KIND_STONE, 80, 18, ""},
        {LEVEL_KIND_LIBRA, 80, 18, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StarPace::text(c.kind, c.seconds, c.moves, params()), c.text)
            << "kind " << c.kind << " seconds " << c.seconds << " moves " << c.moves;
}

// Reaching the limit shown still earns the stars the player would get now.
TEST_F(StarPaceTest, TheLimitShownKeepsTheStarsOfNow) {
    params().lockClearMoves = 23;
    for (const int kind : {LEVEL_KIND_TIME, LEVEL_KIND_COUNT, LEVEL_KIND_LOCK}) {
        for (int count = 0; count < 200; ++count) {
            const bool moves = kind == LEVEL_KIND_LOCK;
            // The half second puts the time just past each whole second, where the count shown no
            // longer tells whether a limit was met.
            const float seconds = moves ? 0.0f : static_cast<float>(count) + 0.5f;
            const int used = moves ? count : 0;
            const std::string text = StarPace::text(kind, seconds, used, params());
            int shown = 0, limit = 0;
            // A text such as "Time 150" fills only one number: no better star is left, and one
            // star must be what the player gets.
            if (std::sscanf(text.c_str(), moves ? "Moves %d / %d" : "Time %d / %d", &shown, &limit) != 2) {
                EXPECT_EQ(GBLevelReq::starsForLevel(kind, seconds, used, 0, 0, params()), 1) << text;
                continue;
            }
            // Plays the level again with exactly the limit as its result. At 120.5 s the limit is
            // 150, so 150 s must earn as many stars as 120.5 s does.
            EXPECT_EQ(GBLevelReq::starsForLevel(kind, moves ? 0.0f : static_cast<float>(limit),
                                                moves ? limit : 0, 0, 0, params()),
                      GBLevelReq::starsForLevel(kind, seconds, used, 0, 0, params()))
                << text;
        }
    }
}

} // namespace

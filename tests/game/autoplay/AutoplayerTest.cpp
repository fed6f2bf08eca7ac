// The autoplayer on the play scene: it waits for the board to ask, chooses with the planner and
// drags through the touch path, so each of its moves is one the board takes.
#include <gtest/gtest.h>

#include <memory>

#include "autoplay/Autoplayer.h"
#include "autoplay/BoardView.h"
#include "autoplay/LevelWatch.h"
#include "common/BoardScenario.h"
#include "common/SceneTest.h"
#include "player/Player.h"

namespace {

using Rows = std::vector<std::string>;

class AutoplayerTest : public rvtest::SceneTest {
protected:
    // Delivers the bot's events the way the host does, one frame each.
    void play(rvtest::BoardScenario& s, Autoplayer& bot, int frames) {
        for (int i = 0; i < frames; ++i) {
            bot.update(director().runningScene());
            s.step();
        }
    }
    Autoplayer bot_{[this](const InputEvent& event) {
        using Phase = eng::TouchDispatcher::Phase;
        const Phase phase = event.kind == InputEvent::Kind::TouchBegan   ? Phase::Began
                            : event.kind == InputEvent::Kind::TouchMoved ? Phase::Moved
                                                                         : Phase::Ended;
        director().touchDispatcher().queue(phase, event.finger, {event.x, event.y});
        ++events_;
    }};
    int events_ = 0;
};

TEST_F(AutoplayerTest, EveryDragItMakesIsAMoveTheBoardTakes) {
    struct Case {
        const char* what;
        Rows layout;
        Rows tiles;
    };
    // Boards with one move each: a row right, a row the short way left (wrapping), a column down,
    // and a column the short way up.
    const Case cases[] = {
        {"row right", {"11111", "11111", "11111"}, {"1 2 3 4 5", "2 1 1 5 3", "3 4 5 2 4"}},
        {"row left", {"11111", "11111", "11111"}, {"2 3 4 5 1", "5 1 1 2 3", "3 4 5 2 4"}},
        {"column down", {"111", "111", "111", "111", "111"}, {"1 2 3", "2 3 1", "1 4 5", "3 1 2", "4 5 6"}},
        {"column up", {"111", "111", "111", "111", "111"}, {"4 5 6", "2 3 1", "1 4 5", "3 1 2", "1 2 3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rvtest::BoardScenario s(c.layout);
        s.putTiles(c.tiles);
        s.board().hintMove.reset();
        s.step();
        ASSERT_TRUE(MovePlanner::choose(BoardView::of(s.board()).cells, BoardView::of(s.board()).goal));
        Autoplayer bot = bot_;
        play(s, bot, Autoplayer::kThinkFrames + Autoplayer::kDragSteps + 4);
        EXPECT_EQ(s.board().moveCount, 1) << "state " << s.state();
        EXPECT_NE(s.state(), "fsmWaitForTouch");
    }
}

TEST_F(AutoplayerTest, PlaysMoveAfterMoveOnAFullBoard) {
    rvtest::BoardScenario s({"111111111", "111111111", "111111111", "111111111", "111111111", "111111111",
                             "111111111", "111111111", "111111111", "111111111"});
    s.board().hintMove.reset();
    // Ten moves may reach the level's score, whose bonus would take the board from the player.
    s.board().removeLevelReq();
    s.board().fsm->changeState("fsmFillTiles");
    ASSERT_TRUE(s.runUntilState("fsmWaitForTouch"));
    Autoplayer bot = bot_;
    // Five moves stay short of the level's target.
    for (int frames = 0; frames < 60 * 60 && s.board().moveCount < 5; ++frames)
        play(s, bot, 1);
    EXPECT_EQ(s.board().moveCount, 5);
    // A drag is a began, the moves and an end: no move took a second try.
    EXPECT_EQ(events_, 5 * (Autoplayer::kDragSteps + 2));
}

TEST_F(AutoplayerTest, TheWatchTellsHowALevelEnded) {
    rvtest::BoardScenario s({"11111", "11111", "11111"}, GAME_MODE_PUZZLE);
    Player& player = *s.board().player;
    LevelWatch watch;
    // Runs the board on until the watch tells a result, as the host does after each frame.
    auto untilTold = [&] {
        s.board().gameWillResume(); // as the objective dialog's play button does
        for (int frame = 0; frame < 600; ++frame) {
            s.step();
            if (auto result = watch.observe(director().runningScene(), 1.0f / 60)) return result;
        }
        return std::optional<LevelResult>();
    };

    s.board().moveCount = 17;
    player.setLevelScore(12345);
    s.board().fsm->changeState("fsmShowReady");
    EXPECT_FALSE(watch.observe(director().runningScene(), 1.0f));
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(watch.observe(director().runningScene(), 0.5f));
    s.board().fsm->changeState("fsmMissionFail");
    EXPECT_FALSE(watch.observe(director().runningScene(), 0.5f)) << "not before the game records it";
    const auto lost = untilTold();
    ASSERT_TRUE(lost);
    EXPECT_EQ(lost->line(), "level puzzle 1: lost, score 12345, 17 moves, 5.0 s");
    EXPECT_EQ(player.readLevelNumPlayed(1), 1) << "a run that stops on the line keeps the level";
    EXPECT_FALSE(untilTold()) << "once per level";

    // The next level: its time starts again with its objective dialog.
    s.board().fsm->changeState("fsmShowReady");
    s.board().moveCount = 3;
    player.setLevelScore(500);
    player.levelStars = 2;
    watch.observe(director().runningScene(), 0);
    watch.observe(director().runningScene(), 0.25f);
    s.board().fsm->changeState("fsmLevelUp");
    const auto won = untilTold();
    ASSERT_TRUE(won);
    EXPECT_EQ(won->line(), "level puzzle 1: won, 2 stars, score 500, 3 moves, 0.2 s");
    EXPECT_EQ(player.readLevelScore(1), 500);
    EXPECT_EQ(player.readLevelStars(1), 2);
}

} // namespace

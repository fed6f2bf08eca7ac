// The first-time lessons: which one a board calls for, the drag lesson on a real move that ends
// at the player's drag, and each lesson once.
#include <gtest/gtest.h>

#include "board/Lessons.h"
#include "common/BoardScenario.h"
#include "common/SceneTest.h"
#include "engine/DrawNode.h"
#include "engine/LabelBMFont.h"
#include "player/Player.h"

namespace {

// Helpers that read the lesson from the node tree and bring a board back to waiting for a touch.
// The seen marks live in the shared Player, not in the board, so they carry over from one scenario
// to the next within a test.
class LessonsTest : public rvtest::SceneTest {
protected:
    Player& player() { return *Player::sharedPlayer(); }
    // The finger of the drag lesson, if one shows.
    static const eng::DrawNode* fingerOf(const Lessons& lessons) {
        // The finger sits two levels below the lessons node, as a direct child of what is shown; a
        // DrawNode nested deeper would not be found.
        for (const eng::Node* shown : lessons.children())
            for (const eng::Node* child : shown->children())
                if (const auto* finger = dynamic_cast<const eng::DrawNode*>(child)) return finger;
        return nullptr;
    }
    static std::string lineOf(const Lessons& lessons) {
        // The text lies one level deeper than the finger, so this walks three levels and returns
        // the first label met, or an empty string when there is none.
        for (const eng::Node* shown : lessons.children())
            for (const eng::Node* part : shown->children())
                for (const eng::Node* child : part->children())
                    if (const auto* label = dynamic_cast<const eng::LabelBMFont*>(child))
                        return label->string();
        return "";
    }
    // Waits again on `tiles`, as after a move; the default has a move (the third column up
    // one lines up three 1s on the top row) and no match.
    static void waitOnBoard(rvtest::BoardScenario& s,
                            const std::vector<std::string>& tiles = {"1 1 2 3 4", "2 3 1 4 5", "3 4 5 1 2"}) {
        s.putTiles(tiles);
        // A move found for the previous tiles must not survive into the new ones, since the drag
        // lesson points along it.
        s.board().hintMove.reset();
        s.board().fsm->changeState("fsmDropTiles");
        // A failure here returns from this helper only; the calling test carries on with its own
        // checks.
        ASSERT_TRUE(s.runUntilState("fsmWaitForTouch"));
    }
};

// Each row feeds made-up cues to the choice alone, without a board. LESSON_COUNT stands for no
// lesson, and `seen` is a mask with one bit per lesson.
TEST_F(LessonsTest, TheFirstUnseenLessonTheBoardCanShow) {
    const LESSON none = LESSON_COUNT;
    const struct {
        const char* what;
        GAME_MODE mode;
        bool move, bomb, lock;
        int seen;
        LESSON expected;
    } cases[] = {
        {"a Puzzle board", GAME_MODE_PUZZLE, true, false, false, 0, LESSON_DRAG_PUZZLE},
        {"a Classic board", GAME_MODE_CLASSIC, true, true, false, 0, LESSON_DRAG_CLASSIC},
        {"Classic after Puzzle", GAME_MODE_CLASSIC, true, false, false, lessonBit(LESSON_DRAG_PUZZLE),
         LESSON_DRAG_CLASSIC},
        {"tiles wait for the drag", GAME_MODE_PUZZLE, false, true, true, 0, none},
        {"the bomb after the drag", GAME_MODE_PUZZLE, true, true, true, lessonBit(LESSON_DRAG_PUZZLE),
         LESSON_BOMB},
        {"the lock after the bomb", GAME_MODE_PUZZLE, true, true, true,
         lessonBit(LESSON_DRAG_PUZZLE) | lessonBit(LESSON_BOMB), LESSON_LOCK},
        {"Libra has no drag lesson", GAME_MODE_LIBRA, true, false, true, 0, LESSON_LOCK},
        {"all seen", GAME_MODE_PUZZLE, true, true, true, kAllLessons, none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Marks set for the previous row would otherwise still count for this one.
        player().setAllLessonsSeen(false);
        for (int lesson = 0; lesson < LESSON_COUNT; ++lesson)
            if (c.seen & (1 << lesson)) player().markLessonSeen(static_cast<LESSON>(lesson));
        LessonCues cues;
        cues.mode = c.mode;
        cues.hasMove = c.move;
        cues.bomb = c.bomb;
        cues.lock = c.lock;
        LESSON lesson = none;
        // The return value tells whether there is a lesson and the last argument receives it, so
        // it is compared only when one is expected.
        EXPECT_EQ(Lessons::nextLesson(cues, player(), lesson), c.expected != none);
        if (c.expected != none) {
            EXPECT_EQ(lesson, c.expected);
        }
    }
}

TEST_F(LessonsTest, TheFingerDragsAlongTheBoardsMoveUntilThePlayerDrags) {
    rvtest::BoardScenario s({"11111", "11111", "11111"}, GAME_MODE_PUZZLE, LEVEL_KIND_TIME);
    waitOnBoard(s);
    GameBoard& board = s.board();
    ASSERT_TRUE(board.hintMove);
    EXPECT_TRUE(board.lessons->isShowing());
    EXPECT_EQ(lineOf(*board.lessons), "Drag a whole row or column. It wraps around.");
    // The mark is set as soon as the lesson shows, before the player has dragged, and for this
    // mode's drag lesson only.
    EXPECT_TRUE(player().isLessonSeen(LESSON_DRAG_PUZZLE));
    EXPECT_FALSE(player().isLessonSeen(LESSON_DRAG_CLASSIC));

    const auto [from, to] = board.hintArrowEnds();
    const eng::DrawNode* finger = fingerOf(*board.lessons);
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->position(), from);
    // After 1.45 seconds in all the finger must have reached the far end of the hinted move,
    // within half a unit.
    s.stepSeconds(0.25f + 1.1f + 0.1f);
    EXPECT_NEAR(finger->position().x, to.x, 0.5f);
    EXPECT_NEAR(finger->position().y, to.y, 0.5f);

    // The finger takes no touch: the player's drag along it makes the move.
    const eng::Vec2 a = board.convertToWorldSpace(from), b = board.convertToWorldSpace(to);
    const int moves = board.moveCount;
    drag(a, b, 6);
    EXPECT_FALSE(board.lessons->isShowing());
    // The move has to play out before the count is compared.
    ASSERT_TRUE(s.runUntilState("fsmWaitForTouch"));
    EXPECT_EQ(board.moveCount, moves + 1);
}

TEST_F(LessonsTest, EachLessonShowsOnceUntilTipsComeBack) {
    // The second pass builds a new board with the same tiles, so only the mark left by the first
    // pass can keep the lesson away.
    for (const bool expected : {true, false}) {
        rvtest::BoardScenario s({"11111", "11111", "11111"}, GAME_MODE_PUZZLE, LEVEL_KIND_TIME);
        waitOnBoard(s);
        EXPECT_EQ(s.board().lessons->isShowing(), expected);
    }
    // A line about a tile goes by itself.
    rvtest::BoardScenario s({"11111", "11111", "11111"}, GAME_MODE_PUZZLE, LEVEL_KIND_TIME);
    // The same tiles with a bomb in the last cell. The drag lesson was marked seen in the loop
    // above; unseen, it would come before the bomb's line.
    waitOnBoard(s, {"1 1 2 3 4", "2 3 1 4 5", "3 4 5 1 B2"});
    EXPECT_EQ(lineOf(*s.board().lessons), "Match it to blast");
    // No touch is made here, so time alone has to remove the line.
    s.stepSeconds(Lessons::kReadSeconds + 0.5f);
    EXPECT_FALSE(s.board().lessons->isShowing());

    player().setAllLessonsSeen(false);
    rvtest::BoardScenario again({"11111", "11111", "11111"}, GAME_MODE_PUZZLE, LEVEL_KIND_TIME);
    waitOnBoard(again);
    EXPECT_TRUE(again.board().lessons->isShowing());
}

} // namespace

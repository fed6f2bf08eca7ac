// Moves made with the keys on a real board: the cursor picks a line, the shifts drag it through
// the board's own drag code, and the release is taken or slides back as a finger's would.
#include <gtest/gtest.h>

#include "common/BoardScenario.h"
#include "common/SceneTest.h"
#include "input/KeyNavigation.h"

namespace {

using Rows = std::vector<std::string>;

// A move left of the top row lines up the 1s of the first column, one down of the middle
// column lines up the 1s of the top row; nothing else matches.
const Rows kRowBoard{"2 1 3 4 5", "1 4 5 2 3", "1 5 2 3 4"};
const Rows kColumnBoard{"1 1 3 4 5", "2 4 5 3 2", "3 5 1 2 4"};

class BoardCursorTest : public rvtest::SceneTest {
protected:
    void send(rvtest::BoardScenario& s, NavCommand command) {
        // The first key only shows the mark.
        if (!keys.markShown()) keys.handle(command, director().runningScene());
        keys.handle(command, director().runningScene());
        for (int i = 0; i < 3; ++i) {
            keys.update(director().runningScene());
            s.step();
        }
    }
    KeyNavigation keys;
};

TEST_F(BoardCursorTest, AShiftedLineIsTakenOrSlidesBackAsADraggedOneWould) {
    using C = NavCommand;
    struct Case {
        const char* what;
        Rows tiles;
        std::vector<NavCommand> commands;
        int moves;
    };
    const Case cases[] = {
        {"a row shifted into a match", kRowBoard, {C::Up, C::Press, C::Left, C::Press}, 1},
        {"a column shifted into a match", kColumnBoard, {C::PickColumn, C::Down, C::Press}, 1},
        {"a row shifted to no match", kRowBoard, {C::Up, C::Press, C::Right, C::Press}, 0},
        {"a shift there and back", kRowBoard, {C::Up, C::Press, C::Left, C::Right, C::Press}, 0},
        {"a pick let go unshifted", kRowBoard, {C::Up, C::Press, C::Press}, 0},
        {"a cancelled move", kRowBoard, {C::Up, C::Press, C::Left, C::Cancel}, 0},
        {"a controller gone mid-move", kColumnBoard, {C::PickColumn, C::Down, C::DeviceLost}, 0},
        {"shifts across the line do nothing", kRowBoard, {C::Up, C::Press, C::Up, C::Down, C::Press}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rvtest::BoardScenario s({"11111", "11111", "11111"});
        s.putTiles(c.tiles);
        s.board().hintMove.reset();
        s.step();
        for (NavCommand command : c.commands)
            send(s, command);
        EXPECT_FALSE(keys.linePicked());
        EXPECT_FALSE(s.board().touchActive);
        EXPECT_EQ(s.board().moveCount, c.moves) << "state " << s.state();
        if (c.moves == 0) {
            s.stepSeconds(0.5f);
            EXPECT_EQ(s.tiles(), c.tiles);
            // Every tile back on its cell, none left where the drag had it.
            for (int x = 0; x < s.board().cols; ++x)
                for (int y = 0; y < s.board().rows; ++y)
                    EXPECT_EQ(s.tile(x, y)->position(), s.board().positionOfTileAtXY(x, y)) << x << "," << y;
            EXPECT_EQ(s.state(), "fsmWaitForTouch");
        }
    }
}

TEST_F(BoardCursorTest, ThePickedLineShowsTheMatchItWouldMakeBeforeItIsLetGo) {
    rvtest::BoardScenario s({"11111", "11111", "11111"});
    s.putTiles(kRowBoard);
    s.board().hintMove.reset();
    s.step();
    send(s, NavCommand::Up);
    send(s, NavCommand::Press);
    ASSERT_TRUE(s.board().touchActive);
    send(s, NavCommand::Left);
    // The line follows the finger a whole cell: the 1 of the top row sits over the first column.
    EXPECT_NEAR(s.tile(1, 0)->position().x, s.board().positionOfTileAtXY(0, 0).x, 0.01f);
    EXPECT_GT(s.board().checkForMatches(), 0);
    EXPECT_EQ(s.board().moveCount, 0);
}

TEST_F(BoardCursorTest, APickedLineIsPutBackEvenOnceTheMouseHasHiddenTheCursor) {
    rvtest::BoardScenario s({"11111", "11111", "11111"});
    s.putTiles(kRowBoard);
    s.board().hintMove.reset();
    s.step();
    for (NavCommand command : {NavCommand::Up, NavCommand::Press, NavCommand::Left})
        send(s, command);
    keys.pointerUsed();
    send(s, NavCommand::Cancel);
    s.stepSeconds(0.5f);
    EXPECT_FALSE(keys.linePicked());
    EXPECT_EQ(s.board().moveCount, 0);
    EXPECT_EQ(s.tiles(), kRowBoard);
}

TEST_F(BoardCursorTest, APickTheBoardCannotTakeIsDropped) {
    rvtest::BoardScenario s({"11111", "11111", "11111"});
    s.putTiles(kRowBoard);
    s.board().fsm->changeState("fsmDropTiles");
    s.step();
    send(s, NavCommand::Press);
    send(s, NavCommand::Left);
    EXPECT_FALSE(keys.linePicked());
    EXPECT_FALSE(s.board().touchActive);
}

} // namespace

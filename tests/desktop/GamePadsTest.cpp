// A controller made with SDL's virtual-joystick API goes through the same controller code as a
// player's: plugging in, each button's command, the stick, and an unplug in the middle of a move.
#include <gtest/gtest.h>

#include "GamePads.h"
#include "VirtualPad.h"

namespace {

class GamePadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pads.start());
        std::string error;
        ASSERT_TRUE(pad.attach(error)) << error;
        read(false);
    }
    void TearDown() override {
        pad.detach();
        SDL_Quit();
    }
    // What the pending SDL events make.
    std::vector<InputEvent> read(bool linePicked) {
        std::vector<InputEvent> events;
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (const auto made = pads.translate(event, linePicked)) events.push_back(*made);
        return events;
    }
    // One press, read, then let go and read again, as the frames after it would.
    std::vector<InputEvent> press(NavCommand command, bool linePicked = false) {
        pad.press(command);
        auto events = read(linePicked);
        pad.update();
        pad.update();
        read(linePicked);
        return events;
    }
    static SDL_Event stick(Uint8 axis, Sint16 value) {
        SDL_Event event{};
        event.type = SDL_CONTROLLERAXISMOTION;
        event.caxis.axis = axis;
        event.caxis.value = value;
        return event;
    }

    GamePads pads;
    VirtualPad pad;
};

TEST_F(GamePadsTest, EachButtonSendsItsCommand) {
    EXPECT_EQ(pads.count(), 1u);
    for (NavCommand command :
         {NavCommand::Up, NavCommand::Down, NavCommand::Left, NavCommand::Right, NavCommand::Press,
          NavCommand::PickColumn, NavCommand::Pause, NavCommand::Next, NavCommand::Previous}) {
        SCOPED_TRACE(navCommandName(command));
        EXPECT_EQ(press(command), std::vector<InputEvent>{InputEvent::pad(command)});
    }
    // B is the back key, unless a line is picked: then it puts the line back.
    EXPECT_EQ(press(NavCommand::Cancel), std::vector<InputEvent>{InputEvent{InputEvent::Kind::Back}});
    EXPECT_EQ(press(NavCommand::Cancel, true), std::vector<InputEvent>{InputEvent::pad(NavCommand::Cancel)});
}

TEST_F(GamePadsTest, TheStickMovesOnceAHoldAndAgainAfterItComesBack) {
    auto at = [this](Uint8 axis, Sint16 value) { return pads.translate(stick(axis, value), false); };
    EXPECT_FALSE(at(SDL_CONTROLLER_AXIS_LEFTX, 15000)) << "not far enough over";
    EXPECT_EQ(at(SDL_CONTROLLER_AXIS_LEFTX, 30000), InputEvent::pad(NavCommand::Right));
    EXPECT_FALSE(at(SDL_CONTROLLER_AXIS_LEFTX, 32000)) << "held";
    EXPECT_FALSE(at(SDL_CONTROLLER_AXIS_LEFTY, -30000)) << "held on the other axis";
    EXPECT_FALSE(at(SDL_CONTROLLER_AXIS_LEFTX, 15000)) << "not back far enough";
    EXPECT_FALSE(at(SDL_CONTROLLER_AXIS_LEFTX, 0));
    EXPECT_EQ(at(SDL_CONTROLLER_AXIS_LEFTY, -30000), InputEvent::pad(NavCommand::Up));
    EXPECT_FALSE(at(SDL_CONTROLLER_AXIS_LEFTY, 0));
    EXPECT_EQ(at(SDL_CONTROLLER_AXIS_LEFTX, -30000), InputEvent::pad(NavCommand::Left));
    EXPECT_FALSE(at(SDL_CONTROLLER_AXIS_RIGHTX, 30000)) << "the right stick does nothing";
}

TEST_F(GamePadsTest, AControllerUnpluggedMidMoveCancelsItAndOneUnpluggedIdleSaysNothing) {
    pad.detach();
    EXPECT_EQ(read(true), std::vector<InputEvent>{InputEvent::pad(NavCommand::DeviceLost)});
    EXPECT_EQ(pads.count(), 0u);
    std::string error;
    ASSERT_TRUE(pad.attach(error)) << error;
    read(false);
    EXPECT_EQ(pads.count(), 1u) << "plugged in again";
    pad.detach();
    EXPECT_EQ(read(false), std::vector<InputEvent>{});
}

} // namespace

/*
 * Turns one goal, a tap or a line shift, into a series of key or pad commands. Setting a goal
 * replaces the one before and clears both counters. Each due call to next() works out a single
 * command afresh from where the focus ring or cursor now stands, until the closing press or a
 * failure ends the goal.
 */
#include "autoplay/DeviceSteering.h"

#include "input/KeyNavigation.h"

void DeviceSteering::start(Goal goal) {
    goal_ = goal;
    wait_ = 0;
    steps_ = 0;
}

void DeviceSteering::tap(eng::Vec2 at) {
    at_ = at;
    start(Goal::Tap);
}

void DeviceSteering::move(bool rows, int x, int y, int cells) {
    rows_ = rows;
    x_ = x;
    y_ = y;
    cells_ = cells;
    start(Goal::Move);
}

std::optional<InputEvent> DeviceSteering::next(eng::Scene* scene) {
    // The wait goes on counting while the keys are busy, so a late command goes out on the first
    // idle frame.
    if (goal_ == Goal::None || ++wait_ < kPace || !keys_.idle()) return std::nullopt;
    wait_ = 0;
    if (++steps_ > kMostSteps) {
        goal_ = Goal::None;
        return std::nullopt;
    }
    if (goal_ == Goal::Tap) {
        keys_.refresh(scene);
        const auto command = keys_.ring().toward(at_, !pad_);
        if (!command || *command == NavCommand::Press) goal_ = Goal::None;
        if (!command) return std::nullopt;
        return event(*command);
    }
    // A dialog over the board, or the board gone: the move is off.
    if (!keys_.cursorBoard(scene)) {
        goal_ = Goal::None;
        return std::nullopt;
    }
    const NavCommand command = keys_.cursor().toward(rows_, x_, y_, cells_);
    // The first press only picks the line up; a press with the line already picked lets go and
    // completes the move.
    if (keys_.cursor().picked() && command == NavCommand::Press) goal_ = Goal::None;
    return event(command);
}

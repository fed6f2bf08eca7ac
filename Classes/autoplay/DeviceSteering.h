// The autoplayer's hand on the keyboard or the controller: a tap on a button becomes focus steps
// and a press, a drag becomes cursor steps, a pick, shifts along the line and the press that lets
// go. Each command is chosen from what the keys have reached so far, one every few frames, so
// that each has landed (through the device, the host and the finger) before the next is chosen.
#pragma once

#include <optional>

#include "autoplay/InputEvent.h"
#include "engine/Geometry.h"

class KeyNavigation;
namespace eng {
class Scene;
}

class DeviceSteering {
public:
    // Frames between two commands.
    static constexpr int kPace = 3;
    // Commands one goal may take before it is given up (a button that cannot be reached).
    static constexpr int kMostSteps = 200;

    DeviceSteering(KeyNavigation& keys, bool pad) : keys_(keys), pad_(pad) {}

    void tap(eng::Vec2 at);
    // Shift the row (or the column) through the cell (x, y) by `cells`, from that cell.
    void move(bool rows, int x, int y, int cells);
    bool busy() const { return goal_ != Goal::None; }
    // The command to send this frame, if one is due.
    std::optional<InputEvent> next(eng::Scene* scene);

private:
    enum class Goal { None, Tap, Move };
    InputEvent event(NavCommand command) const {
        return pad_ ? InputEvent::pad(command) : InputEvent::key(command);
    }
    void start(Goal goal);

    KeyNavigation& keys_;
    bool pad_;
    Goal goal_ = Goal::None;
    eng::Vec2 at_;
    bool rows_ = true;
    int x_ = 0, y_ = 0, cells_ = 0;
    int wait_ = 0;
    int steps_ = 0;
};

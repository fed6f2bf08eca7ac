// The one widget of the running scene that keys and the controller act on. Left/right and
// Tab/Shift+Tab step through the widgets in reading order, up/down go to the nearest widget of
// the row above or below; a press taps the widget as a finger does, and left/right set the
// switches and slide bars that have the focus.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "input/FocusTargets.h"
#include "input/NavCommand.h"

class KeyFinger;

class FocusRing {
public:
    // Reads the scene's widgets again; the focus stays on its widget while that is still there.
    void refresh(eng::Node* scene);
    const FocusTarget* focused() const;
    const std::vector<FocusTarget>& targets() const { return targets_; }
    // The first or the last widget; whether the focus is there.
    void focusEnd(bool last) { focus(last && !targets_.empty() ? targets_.size() - 1 : 0); }
    bool atEnd(bool last) const { return targets_.empty() || index_ == (last ? targets_.size() - 1 : 0); }
    // The widget of that unique name, if it can take the focus.
    const FocusTarget* named(const std::string& name) const;

    // False when the command means nothing here.
    bool handle(NavCommand command, KeyFinger& finger);
    // The next command that brings the focus to the widget under `point` and presses it, using
    // Tab when `tabs`, else the direction keys.
    std::optional<NavCommand> toward(eng::Vec2 point, bool tabs) const;

    // A slide bar moves by this share of its length per step.
    static constexpr float kSlideStep = 0.1f;

private:
    void focus(std::size_t index);
    void step(int by);
    void changeRow(int by);
    void press(const FocusTarget& target, KeyFinger& finger) const;
    bool adjust(const FocusTarget& target, int direction, KeyFinger& finger) const;
    static void scrollIntoView(const FocusTarget& target);
    static void tapHalf(const FocusTarget& pair, bool on, KeyFinger& finger);

    std::vector<FocusTarget> targets_;
    std::size_t index_ = 0;
    // The dialog the targets were read from, or none; only compared, never followed.
    const eng::Node* layer_ = nullptr;
};

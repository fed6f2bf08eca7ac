// One input of a run as the host delivers it: a touch at a design point, the back key, a tilt,
// a key or controller command, or the application going to the background and back.
// Recordings hold them by frame.
#pragma once

#include <optional>
#include <string>

#include "input/NavCommand.h"

struct InputEvent {
    enum class Kind { TouchBegan, TouchMoved, TouchEnded, Back, Tilt, Background, Foreground, Key, Pad };

    Kind kind = Kind::TouchBegan;
    int finger = 0;
    // A design point for touches, the reading for a tilt.
    float x = 0, y = 0;
    // What a key or a controller button asks.
    NavCommand command = NavCommand::Press;

    static InputEvent touch(Kind kind, float x, float y, int finger = 0) { return {kind, finger, x, y}; }
    static InputEvent key(NavCommand command) { return {Kind::Key, 0, 0, 0, command}; }
    static InputEvent pad(NavCommand command) { return {Kind::Pad, 0, 0, 0, command}; }

    // "<kind> [finger x y | x y | command]"; floats are written so that reading gives them back
    // exactly.
    std::string text() const;
    static std::optional<InputEvent> fromText(const std::string& text);

    bool operator==(const InputEvent&) const = default;
};

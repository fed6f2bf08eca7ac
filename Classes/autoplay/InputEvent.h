// One input of a run as the host delivers it: a touch at a design point, the back key, a tilt,
// or the application going to the background and back. Recordings hold them by frame.
#pragma once

#include <optional>
#include <string>

struct InputEvent {
    enum class Kind { TouchBegan, TouchMoved, TouchEnded, Back, Tilt, Background, Foreground };

    Kind kind = Kind::TouchBegan;
    int finger = 0;
    // A design point for touches, the reading for a tilt.
    float x = 0, y = 0;

    static InputEvent touch(Kind kind, float x, float y, int finger = 0) { return {kind, finger, x, y}; }

    // "<kind> [finger x y | x y]"; floats are written so that reading gives them back exactly.
    std::string text() const;
    static std::optional<InputEvent> fromText(const std::string& text);

    bool operator==(const InputEvent&) const = default;
};

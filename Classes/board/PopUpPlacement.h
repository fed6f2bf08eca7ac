// Where a score pop-up goes: near where its group popped, apart from the pop-ups already there,
// and inside the board for the whole of its rise.
#pragma once

#include <span>

#include "engine/Geometry.h"

class PopUpPlacement {
public:
    // The centre for a label of `size` wanted at `at`; `rise` is how far it floats up. When no
    // free place is near, the nearest place inside the board.
    static eng::Vec2 place(eng::Vec2 at, eng::Size size, float rise, eng::Rect board,
                           std::span<const eng::Rect> others);
};

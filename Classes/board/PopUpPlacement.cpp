#include "board/PopUpPlacement.h"

#include <algorithm>

namespace {

eng::Vec2 keepInside(eng::Vec2 at, eng::Size size, float rise, const eng::Rect& board) {
    const float halfW = size.width / 2, halfH = size.height / 2;
    // A board narrower than the label centres it rather than pushing it out on one side.
    const auto clamp = [](float value, float low, float high) {
        return low <= high ? std::clamp(value, low, high) : (low + high) / 2;
    };
    return {clamp(at.x, board.minX() + halfW, board.maxX() - halfW),
            clamp(at.y, board.minY() + halfH, board.maxY() - halfH - rise)};
}

bool overlapsAny(eng::Vec2 at, eng::Size size, std::span<const eng::Rect> others) {
    const eng::Rect box(at.x - size.width / 2, at.y - size.height / 2, size.width, size.height);
    return std::any_of(others.begin(), others.end(), [&box](const eng::Rect& other) {
        const eng::Rect overlap = box.intersection(other);
        return overlap.size.width > 0 && overlap.size.height > 0;
    });
}

} // namespace

eng::Vec2 PopUpPlacement::place(eng::Vec2 at, eng::Size size, float rise, eng::Rect board,
                                std::span<const eng::Rect> others) {
    const eng::Vec2 inside = keepInside(at, size, rise, board);
    // Steps of a label's height up and down first, then of its width to the sides.
    const float h = size.height, w = size.width;
    const eng::Vec2 steps[] = {{0, 0}, {0, h},  {0, -h}, {0, 2 * h}, {0, -2 * h}, {w, 0},     {-w, 0},
                               {w, h}, {-w, h}, {w, -h}, {-w, -h},   {0, 3 * h},  {0, -3 * h}};
    for (const eng::Vec2& step : steps) {
        const eng::Vec2 candidate = keepInside(inside + step, size, rise, board);
        if (!overlapsAny(candidate, size, others)) return candidate;
    }
    return inside;
}

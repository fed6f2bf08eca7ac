/*
 * Turns a finger's pull into the movement of a line, without any state of its own. The extents
 * give the span of a line, the limits turn that span and any obstacle into a reach in design
 * points, and clampPull applies the reach to a pull in layer units. previewStep then reads a
 * distance as whole cells.
 */
#include "board/LineDrag.h"

#include <algorithm>
#include <cmath>

namespace {

// Gaps before the first or after the last slot are no hole. With slots 0, 1 and 3, place 3 lies
// beyond last + 1 = 2, which marks the hole.
template <class IsSlot> LineExtent extentOf(int length, IsSlot&& isSlot) {
    LineExtent extent;
    for (int i = 0; i < length; ++i) {
        if (!isSlot(i)) continue;
        if (extent.first < 0)
            extent.first = i;
        else if (i > extent.last + 1)
            extent.hole = true;
        extent.last = i;
    }
    return extent;
}

} // namespace

LineExtent LineDrag::rowExtent(const SlotFlags& slots, int cols, int y) {
    return extentOf(std::min(cols, kBoardMaxCols), [&](int x) { return slots[cellIndex(x, y)] != 0; });
}

LineExtent LineDrag::columnExtent(const SlotFlags& slots, int rows, int x) {
    return extentOf(std::min(rows, kBoardMaxRows), [&](int y) { return slots[cellIndex(x, y)] != 0; });
}

LineDrag::Axis LineDrag::decideAxis(eng::Vec2 offset, float threshold) {
    const float ax = std::fabs(offset.x), ay = std::fabs(offset.y);
    if (ax < threshold && ay < threshold) return AXIS_UNDECIDED;
    return ax <= ay ? AXIS_COLUMN : AXIS_ROW;
}

LineDrag::Limits LineDrag::columnLimits(int span, float tileSize, bool lineBlocked, bool large,
                                        int largeBottomRow, int largeTopRow, int rows) {
    Limits limits;
    limits.turn = static_cast<float>(span) * tileSize;
    limits.lineBlocked = lineBlocked;
    limits.large = large;
    if (large) {
        // Up to the top or the bottom row, and a nudge beyond.
        limits.lower = tileSize * static_cast<float>(largeBottomRow + 1 - rows) - kBlockedNudge;
        limits.upper = tileSize * static_cast<float>(largeTopRow) + kBlockedNudge;
    }
    return limits;
}

LineDrag::Limits LineDrag::rowLimits(int span, float tileSize, bool lineBlocked, bool large, int largeLeftCol,
                                     int largeRightCol, int cols) {
    Limits limits;
    limits.turn = static_cast<float>(span) * tileSize;
    limits.lineBlocked = lineBlocked;
    limits.large = large;
    if (large) {
        limits.upper = tileSize * static_cast<float>((cols - 1) - largeRightCol) + kBlockedNudge;
        limits.lower = -tileSize * static_cast<float>(largeLeftCol) - kBlockedNudge;
    }
    return limits;
}

// Stopping at a full turn does not count as blocked; only the two limits below set that flag.
LineDrag::Pull LineDrag::clampPull(float distance, const Limits& limits, float childScale) {
    Pull pull{std::clamp(distance, -limits.turn * childScale, limits.turn * childScale), false};
    auto limit = [&pull](float lower, float upper) {
        if (pull.distance < lower)
            pull = {lower, true};
        else if (pull.distance > upper)
            pull = {upper, true};
    };
    if (limits.large) limit(limits.lower * childScale, limits.upper * childScale);
    // Applied last, so the nudge wins over the wider reach of the large candy. At a scale of 2 a
    // pull of 30 becomes 12, blocked.
    if (limits.lineBlocked) limit(-kBlockedNudge * childScale, kBlockedNudge * childScale);
    return pull;
}

int LineDrag::previewStep(float distance, float childScale, float tileSize, float halfTileSize) {
    const float points = distance / childScale;
    // The cast cuts towards zero, hence the extra one for positive pulls. With tiles of 40, 25
    // points give 1.125 and so 1, 15 give 0.875 and so 0, and -25 give -1.125 and so -1.
    return static_cast<int>((points - halfTileSize) / tileSize + (points > 0 ? 1.0f : 0.0f));
}

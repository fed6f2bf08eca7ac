// When a running time counts as having reached a point in an action.
#pragma once

#include <algorithm>

namespace eng {

// A float sum of fixed steps drifts from the time it stands for (60 x 1/60 s falls short of
// 1 s), so a time within a small margin of a point counts as reaching it.
inline bool reachedTime(float time, float point) {
    return time >= point - 1e-5f * std::max(1.0f, point);
}

} // namespace eng

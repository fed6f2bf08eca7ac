// What every widget does with its property record: record numbers that stand for a choice become
// whole numbers, and a missing record is named in the log.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/Log.h"

// Truncated towards zero; negative, NaN and huge values become 0 so no table is indexed past its
// end, with one line naming the sprite and the key.
inline uint32_t FQRecordChoice(float value, const char* widget, const std::string& uniqueName,
                               const char* key) {
    if (value > -1 && value < 4294967040.0f) return value > 0 ? static_cast<uint32_t>(value) : 0;
    eng::log("%s: sprite %s has %s %g, using 0", widget, uniqueName.c_str(), key, value);
    return 0;
}

// A whole number from a record value: truncated, NaN becomes 0 and values past the 64-bit range
// its ends.
inline int64_t FQRecordWhole(float value) {
    if (!std::isfinite(value)) return 0;
    if (value >= 9.2e18f) return INT64_MAX;
    if (value <= -9.2e18f) return INT64_MIN;
    return static_cast<int64_t>(value);
}

// A record value kept within [low, high]; a value outside is logged with the widget, sprite and key.
inline float FQRecordInRange(float value, float low, float high, const char* widget, const char* key,
                             const std::string& uniqueName) {
    if (value >= low && value <= high) return value;
    const float kept = value < low ? low : high;
    eng::log("%s: sprite %s: %s %g is outside %g to %g, taken as %g", widget, uniqueName.c_str(), key, value,
             low, high, kept);
    return kept;
}

inline void FQLogMissingRecord(const char* widget, const char* record, const std::string& uniqueName) {
    eng::log("%s: no %s record for sprite %s", widget, record, uniqueName.c_str());
}

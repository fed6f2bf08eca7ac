// What every widget does with its property record: record numbers that stand for a choice become
// whole numbers, and a missing record is named in the log.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/Log.h"

// Truncated towards zero; negative, NaN and huge values become 0 so no table is indexed past its end.
inline uint32_t FQRecordChoice(float value) {
    if (!(value > 0) || value >= 4294967040.0f) return 0;
    return static_cast<uint32_t>(value);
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

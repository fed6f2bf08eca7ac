/*
 * Chooses a level's measure from its kind, derives the two star limits from it, and words the
 * current count against the tightest limit not yet passed, all from the arguments alone.
 */
#include "board/StarPace.h"

#include <cstdint>

#include "FQFramework.x9/util/FQString.h"
#include "level/GameParams.h"

StarPace::Measure StarPace::measureOf(int levelKind) {
    switch (levelKind) {
    case LEVEL_KIND_TIME:
    case LEVEL_KIND_COUNT:
        return Measure::Seconds;
    case LEVEL_KIND_LOCK:
        return Measure::Moves;
    default:
        return Measure::Other;
    }
}

// A kind measured as Other gets the seconds limits too, so check measureOf() first, as text()
// does.
std::pair<int, int> StarPace::limitsOf(int levelKind, const GameParams& params) {
    if (measureOf(levelKind) == Measure::Moves)
        // trunc(moves x 0.9) in whole numbers, so that 17 x 0.9 is 15 whatever the float rounding.
        return {static_cast<int>(int64_t{params.lockClearMoves} * 9 / 10), params.lockClearMoves};
    return {kThreeStarSeconds, kTwoStarSeconds};
}

std::string StarPace::text(int levelKind, float elapsedSeconds, int movesUsed, const GameParams& params) {
    const Measure measure = measureOf(levelKind);
    if (measure == Measure::Other) return "";
    const auto [three, two] = limitsOf(levelKind, params);
    // Whole seconds played, as the clock of a time level counts them.
    const int count = measure == Measure::Seconds ? static_cast<int>(elapsedSeconds) : movesUsed;
    const char* name = measure == Measure::Seconds ? "Time" : "Moves";
    // The comparison keeps the fraction that the shown count drops: 120.4 seconds is past the
    // first limit and reads "Time 120 / 150".
    const float measured = measure == Measure::Seconds ? elapsedSeconds : static_cast<float>(movesUsed);
    if (measured <= static_cast<float>(three))
        return FQString::stringWithFormat("%s %d / %d", name, count, three);
    // Limits are inclusive: 150.0 seconds still shows the limit, 150.2 shows "Time 150".
    if (measured <= static_cast<float>(two))
        return FQString::stringWithFormat("%s %d / %d", name, count, two);
    return FQString::stringWithFormat("%s %d", name, count);
}

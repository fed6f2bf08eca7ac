// What a level's stars are measured by, for the top bar: the seconds played or the moves made,
// with the limit of the best star still to be had.
#pragma once

#include <string>
#include <utility>

class GameParams;

class StarPace {
public:
    static constexpr int kThreeStarSeconds = 120;
    static constexpr int kTwoStarSeconds = 150;

    enum class Measure { Other, Seconds, Moves };
    static Measure measureOf(int levelKind);
    // The most a level may take for three stars and for two, in the measure's unit.
    static std::pair<int, int> limitsOf(int levelKind, const GameParams& params);
    // "Time 45 / 120", "Moves 12 / 15"; the count alone once no limit is left; empty for a level
    // whose stars are measured otherwise.
    static std::string text(int levelKind, float elapsedSeconds, int movesUsed, const GameParams& params);
};

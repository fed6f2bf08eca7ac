/*
 * Formats a finished level as one line of text, where a mode other than puzzle or libra reads as
 * classic.
 */
#include "autoplay/LevelResult.h"

#include <cstdio>

#include "core/BoardTypes.h"

std::string LevelResult::line() const {
    const char* name = mode == GAME_MODE_PUZZLE ? "puzzle" : mode == GAME_MODE_LIBRA ? "libra" : "classic";
    // Stays empty for a lost level, so no star count is printed.
    char stars_[32] = "";
    if (won) std::snprintf(stars_, sizeof stars_, " %d stars,", stars);
    char text[160];
    std::snprintf(text, sizeof text, "level %s %d: %s,%s score %ld, %d moves, %.1f s", name, level,
                  won ? "won" : "lost", stars_, score, moves, static_cast<double>(seconds));
    return text;
}

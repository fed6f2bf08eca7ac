/*
 * Converts between a run's starting point and its text form. Text that is malformed, names another
 * mode or has a level out of range gives no value instead of a default.
 */
#include "autoplay/RunStart.h"

#include "core/BoardTypes.h"
#include "engine/ParseWhole.h"
#include "player/Player.h"

std::optional<RunStart> RunStart::parse(const std::string& text) {
    if (text == "classic") return RunStart{GAME_MODE_CLASSIC, 1};
    const auto colon = text.find(':');
    if (colon == std::string::npos) return std::nullopt;
    const std::string mode = text.substr(0, colon);
    RunStart start;
    if (mode == "puzzle")
        start.mode = GAME_MODE_PUZZLE;
    else if (mode == "libra")
        start.mode = GAME_MODE_LIBRA;
    else
        return std::nullopt;
    const auto level = eng::parseWhole<int>(text.substr(colon + 1));
    // Both ends are allowed: "puzzle:1" passes, "puzzle:0" gives none.
    if (!level || *level < 1 || *level > Player::kMaxLevel) return std::nullopt;
    start.level = *level;
    return start;
}

std::string RunStart::text() const {
    // Classic drops its level, which parse sets back to 1.
    if (mode == GAME_MODE_CLASSIC) return "classic";
    if (mode == GAME_MODE_PUZZLE) return "puzzle:" + std::to_string(level);
    if (mode == GAME_MODE_LIBRA) return "libra:" + std::to_string(level);
    return "title";
}

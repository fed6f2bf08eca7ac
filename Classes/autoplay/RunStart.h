// Where a run begins, as the command line and a recording's "start" line name it: the title
// screen, Classic, or a numbered Puzzle or Libra level.
#pragma once

#include <optional>
#include <string>

struct RunStart {
    int mode = 0; // a GAME_MODE; 0 is the title screen
    int level = 1;

    // "classic", "puzzle:L" or "libra:L" (L from 1 to Player::kMaxLevel).
    static std::optional<RunStart> parse(const std::string& text);
    // The text parse reads back; "title" for the title screen.
    std::string text() const;
};

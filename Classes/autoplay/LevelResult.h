// How a finished level went, and the one line the host prints for it.
#pragma once

#include <string>

struct LevelResult {
    int mode = 0; // a GAME_MODE
    int level = 0;
    bool won = false;
    int stars = 0;
    long score = 0;
    int moves = 0;
    float seconds = 0; // game seconds

    // "level puzzle 3: won, 2 stars, score 12345, 17 moves, 48.2 s", or for a lost level
    // "level puzzle 3: lost, score 2345, 30 moves, 60.0 s".
    std::string line() const;
};

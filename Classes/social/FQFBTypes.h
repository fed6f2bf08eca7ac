// The records of the social facade: leaderboard entries and incoming requests.
#pragma once

#include <string>

enum REQUEST_TYPE {
    REQUEST_TYPE_NONE = 0,
    REQUEST_TYPE_ASK = 1,   // a friend asks for a gift
    REQUEST_TYPE_COINS = 2, // a friend sends a gift
};

struct LeaderboardEntry {
    std::string name;
    std::string uid;
    int score = 0;
};

struct RequestEntry {
    std::string requestId;
    std::string fromUID;
    std::string fromName;
    REQUEST_TYPE type = REQUEST_TYPE_NONE;
};

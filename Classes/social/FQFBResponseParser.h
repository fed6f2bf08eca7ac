// Reads the JSON texts the Java side returns for scores, friend lists and requests. Remote texts
// are untrusted: anything that is not JSON with a "data" array, nests too deeply or is too long
// yields none; members of the wrong type read as missing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "social/FQFBTypes.h"

class FQFBResponseParser {
public:
    // Entries of "data" in order, at most limit: name, UID and score, "unknown", "0" and 0 when missing.
    static std::optional<std::vector<LeaderboardEntry>> parseScores(const std::string& text, size_t limit);
    // Friends of "data" in order, at most limit, with score 0: name ("unknown" when missing) and
    // the 64-bit "uid" written in decimal ("0" when missing).
    static std::optional<std::vector<LeaderboardEntry>> parseFriendLists(const std::string& text,
                                                                         size_t limit);
    // Requests of "data" in order, at most limit; the type from "data": "ask", "coins" or other.
    static std::optional<std::vector<RequestEntry>> parseRequests(const std::string& text, size_t limit);

    // The reader's nesting limit; jsoncpp recurses on the stack for every level.
    static constexpr int kMaxDepth = 64;
    // Longer texts are refused unread: the reader builds the whole tree first, some twenty times
    // the text's size, and real responses are a few hundred kilobytes at most.
    static constexpr size_t kMaxTextLength = 2 * 1024 * 1024;
};

// Hostile friend-list responses: the parser must neither crash nor exceed its limit, and every
// UID it yields is decimal.
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "social/FQFBResponseParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (eng::setLogSink([](eng::LogLevel, const std::string&) {}), true);
    (void)quiet;
    const auto friends =
        FQFBResponseParser::parseFriendLists(std::string(reinterpret_cast<const char*>(data), size), 100);
    if (!friends) return 0;
    if (friends->size() > 100) __builtin_trap();
    for (const auto& entry : *friends) {
        if (entry.score != 0 || entry.uid.empty()) __builtin_trap();
        for (size_t i = 0; i < entry.uid.size(); ++i)
            if (!((entry.uid[i] >= '0' && entry.uid[i] <= '9') || (i == 0 && entry.uid[i] == '-')))
                __builtin_trap();
    }
    return 0;
}

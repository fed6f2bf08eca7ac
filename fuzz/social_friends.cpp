// Hostile friend-list responses: the parser must not crash, and every UID it yields is decimal.
#include <cstdint>
#include <string>

#include "social/FQFBResponseParser.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (eng::setLogSink([](eng::LogLevel, const std::string&) {}), true);
    (void)quiet;
    const auto friends =
        FQFBResponseParser::parseFriendLists(std::string(reinterpret_cast<const char*>(data), size));
    if (!friends) return 0;
    for (const auto& entry : *friends) {
        if (entry.score != 0 || entry.uid.empty()) __builtin_trap();
        for (size_t i = 0; i < entry.uid.size(); ++i)
            if (!((entry.uid[i] >= '0' && entry.uid[i] <= '9') || (i == 0 && entry.uid[i] == '-')))
                __builtin_trap();
    }
    return 0;
}

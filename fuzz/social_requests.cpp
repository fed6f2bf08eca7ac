// Hostile request responses: the parser must neither crash nor exceed its limit.
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "social/FQFBResponseParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The static initialiser runs once, on the first input; the comma operator yields true after
    // the silent log sink is set.
    static const bool quiet = (eng::setLogSink([](eng::LogLevel, const std::string&) {}), true);
    (void)quiet;
    const auto requests =
        FQFBResponseParser::parseRequests(std::string(reinterpret_cast<const char*>(data), size), 100);
    if (!requests) return 0;
    if (requests->size() > 100) __builtin_trap();
    // Whatever number a response holds, the type must come out within the range from
    // REQUEST_TYPE_NONE to REQUEST_TYPE_COINS.
    for (const auto& request : *requests)
        if (request.type < REQUEST_TYPE_NONE || request.type > REQUEST_TYPE_COINS) __builtin_trap();
    return 0;
}

// Hostile scores responses: the parser must neither crash nor exceed its limit.
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "social/FQFBResponseParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (eng::setLogSink([](eng::LogLevel, const std::string&) {}), true);
    (void)quiet;
    const auto entries =
        FQFBResponseParser::parseScores(std::string(reinterpret_cast<const char*>(data), size), 100);
    if (entries && entries->size() > 100) __builtin_trap();
    return 0;
}

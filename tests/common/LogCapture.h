// Records every log line while it lives.
#pragma once

#include <string>
#include <vector>

#include "engine/Log.h"

namespace rvtest {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    // The installed sink holds `this`, so a copy would share one sink and restore the previous one
    // twice.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& fragment) const;
    int count(const std::string& fragment) const;
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    // The sink that was in place before, handed back by the destructor.
    eng::LogSink previous_;
};

} // namespace rvtest

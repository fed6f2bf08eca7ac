/*
 * Swaps its own sink in for the current one and puts the old one back at the end, so nested
 * captures must end in reverse order.
 */
#include "common/LogCapture.h"

#include <algorithm>

namespace rvtest {

LogCapture::LogCapture() {
    previous_ = eng::setLogSink([this](eng::LogLevel, const std::string& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() {
    eng::setLogSink(std::move(previous_));
}

bool LogCapture::contains(const std::string& fragment) const {
    return count(fragment) > 0;
}

int LogCapture::count(const std::string& fragment) const {
    // Counts lines, not hits: a fragment found twice in one line adds 1.
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& line) {
        return line.find(fragment) != std::string::npos;
    }));
}

} // namespace rvtest

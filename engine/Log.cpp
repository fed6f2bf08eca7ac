/*
 * Formats printf-style messages and hands each finished line to one shared sink, or to stderr when
 * none is set. Formatting is done before the lock is taken, so threads wait for each other only
 * during output. Swapping the sink takes the same mutex.
 */
#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace eng {
namespace {

LogSink& sink() {
    static LogSink current;
    return current;
}

// Lines may come from the picture downloader's worker too; a sink that logs again is allowed.
std::recursive_mutex& sinkMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

void emit(LogLevel level, const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    // This pass only measures. It runs on a copy because vsnprintf uses up its argument list, and
    // the second pass needs a fresh one.
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (length > 0) {
        // The measured length leaves out the closing zero: "abc" measures 3, needs 4 bytes and
        // gives a line of 3.
        std::vector<char> buffer(static_cast<size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        line.assign(buffer.data(), static_cast<size_t>(length));
    }
    std::lock_guard lock(sinkMutex());
    if (sink()) {
        sink()(level, line);
    } else {
        std::fprintf(stderr, "%s%s\n", level == LogLevel::Error ? "E/" : "", line.c_str());
    }
}

} // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    emit(LogLevel::Debug, format, args);
    va_end(args);
}

void logError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    emit(LogLevel::Error, format, args);
    va_end(args);
}

LogSink setLogSink(LogSink next) {
    std::lock_guard lock(sinkMutex());
    LogSink previous = std::move(sink());
    // An empty sink brings back stderr; the previous one is returned so that the caller can
    // restore it.
    sink() = std::move(next);
    return previous;
}

void assertFailed(const char* message, const char* file, const char* function, int line) {
    log("Assert failed: %s", message ? message : "");
    logError("%s function:%s line:%d", file, function, line);
}

} // namespace eng

/*
 * Formats printf-style lines and passes them to the installed sink or, without one, to stderr. The
 * level functions ask wanted first, then emit builds the text and deliver hands it over under a
 * mutex; logLine joins at deliver with its text ready. Two atomics let unwanted lines be dropped
 * without taking the lock: one mirrors whether a sink is set, the other holds the lowest printed
 * level.
 */
#include "engine/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace eng {
namespace {

// Built on first use, so logging works even during static initialisation. Callers hold sinkMutex
// while they touch the result.
LogSink& sink() {
    static LogSink current;
    return current;
}

// Read on every call, before any formatting or locking.
std::atomic<bool> sinkListens{false};
std::atomic<LogLevel> printFrom{LogLevel::Info};

// Lines may come from the picture downloader's worker too; a sink that logs again is allowed.
std::recursive_mutex& sinkMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

// A sink gets every level; the print level counts only without one. Relaxed reads suffice because
// deliver decides again under the lock.
bool wanted(LogLevel level) {
    return sinkListens.load(std::memory_order_relaxed) || level >= printFrom.load(std::memory_order_relaxed);
}

// Only errors are marked: every other line reads as it always has.
const char* prefix(LogLevel level) {
    return level == LogLevel::Error ? "E/" : "";
}

void deliver(LogLevel level, const std::string& line) {
    std::lock_guard lock(sinkMutex());
    if (sink())
        sink()(level, line);
    else if (level >= printFrom.load(std::memory_order_relaxed))
        std::fprintf(stderr, "%s%s\n", prefix(level), line.c_str());
}

void emit(LogLevel level, const char* format, va_list args) {
    va_list copy;
    // Measuring uses up an argument list, so it runs on a copy and leaves args for the real
    // formatting.
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    // An empty result or a formatting error (negative length) still delivers an empty line.
    if (length > 0) {
        std::vector<char> buffer(static_cast<size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        line.assign(buffer.data(), static_cast<size_t>(length));
    }
    deliver(level, line);
}

} // namespace

// Must be expanded directly in a variadic function whose last named parameter is format. The early
// return comes before va_start, so it leaves nothing to end.
#define ENG_LOG_AT(level)                                                                                    \
    if (!wanted(level)) return;                                                                              \
    va_list args;                                                                                            \
    va_start(args, format);                                                                                  \
    emit(level, format, args);                                                                               \
    va_end(args)

void log(const char* format, ...) {
    ENG_LOG_AT(LogLevel::Debug);
}
void logInfo(const char* format, ...) {
    ENG_LOG_AT(LogLevel::Info);
}
void logWarning(const char* format, ...) {
    ENG_LOG_AT(LogLevel::Warning);
}
void logError(const char* format, ...) {
    ENG_LOG_AT(LogLevel::Error);
}

#undef ENG_LOG_AT

void logLine(LogLevel level, const std::string& line) {
    // The text is never treated as a format, so percent signs in it come out unchanged.
    if (wanted(level)) deliver(level, line);
}

void setPrintLevel(LogLevel level) {
    printFrom.store(level, std::memory_order_relaxed);
}

LogLevel printLevel() {
    return printFrom.load(std::memory_order_relaxed);
}

// Returns the old sink so the caller can put it back. The lock makes the swap wait for a line
// being delivered on another thread.
LogSink setLogSink(LogSink next) {
    std::lock_guard lock(sinkMutex());
    LogSink previous = std::move(sink());
    sink() = std::move(next);
    sinkListens.store(static_cast<bool>(sink()), std::memory_order_relaxed);
    return previous;
}

void assertFailed(const char* message, const char* file, const char* function, int line) {
    logError("Assert failed: %s", message ? message : "");
    logError("%s function:%s line:%d", file, function, line);
}

} // namespace eng

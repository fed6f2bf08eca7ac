// Printf-style logging and the non-fatal failed check.
#pragma once

#include <functional>
#include <string>

namespace eng {

enum class LogLevel { Debug, Error };

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Where log lines go; the default writes them to stderr. Tests swap in a recorder.
// Logging is safe from any thread: lines reach the sink one at a time.
using LogSink = std::function<void(LogLevel, const std::string&)>;
LogSink setLogSink(LogSink sink);

// Logs "Assert failed: <message>" and, at the error level, "<file> function:<f> line:<n>"; never aborts.
void assertFailed(const char* message, const char* file, const char* function, int line);

} // namespace eng

#define ENG_ASSERT(condition, message)                                                                       \
    do {                                                                                                     \
        if (!(condition)) eng::assertFailed((message), __FILE__, __func__, __LINE__);                        \
    } while (0)

// Printf-style logging and the non-fatal failed check. Debug lines tell what the game does; info
// lines are one-line notices (no audio, say); warnings report bad data the game worked around.
#pragma once

#include <functional>
#include <string>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error };

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logInfo(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A line already written out, such as one held back and given again.
void logLine(LogLevel level, const std::string& line);

// Lines below this level are not printed, and without a sink not even formatted, so a quiet run
// pays nothing for its debug lines. Info by default.
void setPrintLevel(LogLevel level);
LogLevel printLevel();

// Where log lines go, whatever the print level; the default writes them to stderr. Tests swap in a
// recorder. Logging is safe from any thread: lines reach the sink one at a time.
using LogSink = std::function<void(LogLevel, const std::string&)>;
LogSink setLogSink(LogSink sink);

// Logs "Assert failed: <message>" and "<file> function:<f> line:<n>" at the error level; never aborts.
void assertFailed(const char* message, const char* file, const char* function, int line);

} // namespace eng

#define ENG_ASSERT(condition, message)                                                                       \
    do {                                                                                                     \
        if (!(condition)) eng::assertFailed((message), __FILE__, __func__, __LINE__);                        \
    } while (0)

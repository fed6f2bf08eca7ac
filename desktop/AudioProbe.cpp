/*
 * Creates the audio engine while file descriptor 2 points at /dev/null, then restores stderr and
 * passes on the log lines collected meanwhile.
 */
#include "AudioProbe.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/Log.h"

void AudioProbe::openQuietly() {
    // The engine's lines are kept aside while stderr is muted, then given back.
    std::vector<std::pair<eng::LogLevel, std::string>> held;
    eng::LogSink previous = eng::setLogSink(
        [&held](eng::LogLevel level, const std::string& line) { held.emplace_back(level, line); });
    // Flushed before each switch, so buffered text goes to the side it was written for.
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int quiet = open("/dev/null", O_WRONLY);
    if (saved >= 0 && quiet >= 0) dup2(quiet, STDERR_FILENO);
    eng::AudioEngine::getInstance();
    std::fflush(stderr);
    if (saved >= 0) {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    if (quiet >= 0) close(quiet);
    // The old sink must be back first, or the loop would feed the held list again.
    eng::setLogSink(previous);
    for (const auto& [level, line] : held)
        eng::logLine(level, line);
}

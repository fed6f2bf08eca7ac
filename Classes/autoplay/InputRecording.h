// A run's seed, how it began and every input event by frame: enough to play the run again.
// A text file: a header line, "key value" settings, one "<frame> <event>" line per event, and
// "end <frame>" where the recorded run stopped.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "autoplay/InputEvent.h"

struct InputRecording {
    struct Timed {
        unsigned long frame = 0;
        InputEvent event;
        bool operator==(const Timed&) const = default;
    };

    unsigned seed = 0;
    std::string start = "title"; // "title", "classic", "puzzle:L" or "libra:L"
    bool tall = false;
    long levels = -1;
    int lessons = 0; // the lessons shown while it was recorded, a lessonBit each
    std::vector<Timed> events;
    unsigned long endFrame = 0;

    bool write(const std::string& path, std::string& error) const;
    // None, with `error` naming the line, when the file cannot be read or is not a recording.
    static std::optional<InputRecording> read(const std::string& path, std::string& error);
};

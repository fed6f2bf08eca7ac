// A run's seed, how it began and every input event by frame: enough to play the run again.
// A text file: a header line, "key value" settings, one "<frame> <event>" line per event, and
// "end <frame>" where the recorded run stopped. "check <frame> <value>" lines tell what each level
// line of the recorded run said, so that a replay that goes another way can say so.
#pragma once

#include <cstdint>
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

    // A level line's check value, and the frame it was printed on.
    struct Check {
        unsigned long frame = 0;
        unsigned value = 0;
        bool operator==(const Check&) const = default;
    };
    // Larger than any real run writes: refused before it is read.
    static constexpr std::uintmax_t kMaxBytes = 32u << 20;

    unsigned seed = 0;
    std::string start = "title"; // "title" or a RunStart's text
    bool tall = false;
    long levels = -1;
    int lessons = 0; // the lessons shown while it was recorded, a lessonBit each
    std::vector<Timed> events;
    std::vector<Check> checks;
    unsigned long endFrame = 0;

    static unsigned checkValue(const std::string& levelLine);

    // Written to a temporary name beside `path`, renamed when complete.
    bool write(const std::string& path, std::string& error) const;
    // None, with `error` naming the line, when the file cannot be read or is not a recording.
    static std::optional<InputRecording> read(const std::string& path, std::string& error);
};

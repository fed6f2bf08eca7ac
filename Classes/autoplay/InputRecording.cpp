/*
 * Saves a recorded run as lines of text and loads it back with strict checks. Writing goes to a
 * partial file that takes the final name only once it is complete. Reading checks size and header,
 * then sorts each line by its first word: a setting from the table, the end, a check, or else a
 * frame number with an event. The first bad line abandons the whole recording and reports its
 * number, so a caller gets a complete recording or none.
 */
#include "autoplay/InputRecording.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "autoplay/RunStart.h"
#include "engine/ParseWhole.h"
#include "player/Player.h"

namespace {
constexpr const char* kHeader = "rivavede3 input 1";

// The settings a recording starts with, each read as strictly as the same option of the command
// line; a new setting is one more row.
struct Setting {
    const char* key;
    // Finishes the message "<key> needs ..." when the value is refused.
    std::string needs;
    // May store a value before refusing it, which does no harm because read() then drops the whole
    // recording.
    bool (*read)(const std::string& value, InputRecording& into);
};
const Setting kSettings[] = {
    {"seed", "a whole number from 0 to 4294967295",
     [](const std::string& value, InputRecording& into) {
         const auto seed = eng::parseWhole<unsigned>(value);
         if (seed) into.seed = *seed;
         return seed.has_value();
     }},
    {"start", "title, classic, puzzle:L or libra:L (L from 1 to " + std::to_string(Player::kMaxLevel) + ")",
     [](const std::string& value, InputRecording& into) {
         into.start = value;
         return value == "title" || RunStart::parse(value).has_value();
     }},
    {"tall", "0 or 1",
     [](const std::string& value, InputRecording& into) {
         into.tall = value == "1";
         return value == "0" || value == "1";
     }},
    {"levels", "-1 (no limit) or a whole number above 0",
     [](const std::string& value, InputRecording& into) {
         const auto levels = eng::parseWhole<long>(value);
         if (levels) into.levels = *levels;
         return levels && (*levels == -1 || *levels > 0);
     }},
    {"lessons", "a whole number from 0 to " + std::to_string(kAllLessons),
     [](const std::string& value, InputRecording& into) {
         const auto lessons = eng::parseWhole<int>(value);
         if (lessons) into.lessons = *lessons;
         return lessons && *lessons >= 0 && *lessons <= kAllLessons;
     }},
};
} // namespace

unsigned InputRecording::checkValue(const std::string& levelLine) {
    // FNV-1a: the same on every build and platform.
    std::uint32_t hash = 2166136261u;
    // The bytes are taken as unsigned, since a signed char above 127 would extend its sign into
    // the upper bits and change the hash between platforms. The product wraps modulo 2^32; an
    // empty line returns the starting value.
    for (const unsigned char c : levelLine)
        hash = (hash ^ c) * 16777619u;
    return hash;
}

bool InputRecording::write(const std::string& path, std::string& error) const {
    // A run stopped halfway leaves the last whole recording, or none, never half of one.
    const std::string partial = path + ".partial";
    std::ofstream out(partial, std::ios::trunc);
    if (out) {
        // Each key here needs its row in kSettings, or read() would take the word for a frame
        // number and refuse the line.
        out << kHeader << "\nseed " << seed << "\nstart " << start << "\ntall " << (tall ? 1 : 0)
            << "\nlevels " << levels << "\nlessons " << lessons << "\n";
        for (const Timed& timed : events)
            out << timed.frame << ' ' << timed.event.text() << '\n';
        for (const Check& check : checks)
            out << "check " << check.frame << ' ' << check.value << '\n';
        out << "end " << endFrame << '\n';
        // Closing flushes the buffered text, so a full disk may show only now; the stream has to
        // be tested after this and before the rename.
        out.close();
    }
    if (!out || std::rename(partial.c_str(), path.c_str()) != 0) {
        // The message is built before the partial file is removed, as that call can change errno.
        error = "cannot write " + path + ": " + std::strerror(errno);
        std::remove(partial.c_str());
        return false;
    }
    return true;
}

std::optional<InputRecording> InputRecording::read(const std::string& path, std::string& error) {
    std::error_code sizeError;
    // A failed size query is passed over here; opening the file below then reports the reason.
    if (const auto size = std::filesystem::file_size(path, sizeError); !sizeError && size > kMaxBytes) {
        error = path + ": " + std::to_string(size) + " bytes, more than any recorded run (at most " +
                std::to_string(kMaxBytes >> 20) + " MiB)";
        return std::nullopt;
    }
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    InputRecording recording;
    std::string line;
    int number = 0;
    // Holds the line number by reference, so the message names the line being read when it is
    // called.
    auto bad = [&](const std::string& why) {
        error = path + " line " + std::to_string(number) + ": " + why;
        return std::nullopt;
    };
    if (!std::getline(in, line) || line != kHeader) {
        number = 1;
        return bad("not an input recording");
    }
    number = 1;
    bool ended = false;
    while (std::getline(in, line)) {
        ++number;
        // Blank lines are skipped but still counted, which keeps reported numbers in step with the
        // file.
        if (line.empty()) continue;
        if (ended) return bad("text after the end");
        std::istringstream words(line);
        std::string key;
        words >> key;
        std::string rest;
        // Keeps the inner spaces: "120 moved 0 12.5 300" splits into the key "120" and the rest
        // "moved 0 12.5 300".
        std::getline(words >> std::ws, rest);
        const Setting* setting = nullptr;
        for (const Setting& s : kSettings)
            if (key == s.key) setting = &s;
        if (setting) {
            if (!setting->read(rest, recording))
                return bad(key + " needs " + setting->needs + ", not \"" + rest + "\"");
        } else if (key == "end") {
            const auto frame = eng::parseWhole<unsigned long>(rest);
            if (!frame) return bad("end needs a frame");
            recording.endFrame = *frame;
            ended = true;
        } else if (key == "check") {
            const auto space = rest.find(' ');
            const auto frame = eng::parseWhole<unsigned long>(rest.substr(0, space));
            // Without a space there is no value. The test is needed because npos + 1 wraps to 0,
            // and the frame would then be read a second time as the value.
            const auto value =
                space == std::string::npos ? std::nullopt : eng::parseWhole<unsigned>(rest.substr(space + 1));
            if (!frame || !value) return bad("check needs a frame and a value");
            const Check check{*frame, *value};
            // Equal frames are allowed. Checks are compared only with checks, since write() puts
            // them after all the events and their frames may start low again.
            if (!recording.checks.empty() && check.frame < recording.checks.back().frame)
                return bad("frames go backwards");
            recording.checks.push_back(check);
        } else {
            Timed timed;
            std::istringstream frame(key);
            // The whole word has to be a number: "12x" stops at the x, short of the end, and is
            // refused.
            if (!(frame >> timed.frame) || !frame.eof()) return bad("unknown line");
            const auto event = InputEvent::fromText(rest);
            if (!event) return bad("not an input event");
            if (!recording.events.empty() && timed.frame < recording.events.back().frame)
                return bad("frames go backwards");
            timed.event = *event;
            recording.events.push_back(timed);
        }
    }
    // The end line is written last, so its absence shows that the text was cut short.
    if (!ended) return bad("no end line (the recorded run did not finish writing)");
    return recording;
}

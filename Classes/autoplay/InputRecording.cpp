#include "autoplay/InputRecording.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {
constexpr const char* kHeader = "rivavede3 input 1";
}

bool InputRecording::write(const std::string& path, std::string& error) const {
    std::ofstream out(path, std::ios::trunc);
    if (out) {
        out << kHeader << "\nseed " << seed << "\nstart " << start << "\ntall " << (tall ? 1 : 0)
            << "\nlevels " << levels << "\nlessons " << lessons << "\n";
        for (const Timed& timed : events)
            out << timed.frame << ' ' << timed.event.text() << '\n';
        out << "end " << endFrame << '\n';
        out.flush();
    }
    if (!out) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

std::optional<InputRecording> InputRecording::read(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    InputRecording recording;
    std::string line;
    int number = 0;
    auto bad = [&](const char* why) {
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
        if (line.empty()) continue;
        if (ended) return bad("text after the end");
        std::istringstream words(line);
        std::string key;
        words >> key;
        std::string rest;
        std::getline(words >> std::ws, rest);
        if (key == "seed") {
            words.clear();
            if (!(std::istringstream(rest) >> recording.seed)) return bad("seed needs a number");
        } else if (key == "start") {
            recording.start = rest;
        } else if (key == "tall") {
            recording.tall = rest == "1";
        } else if (key == "levels") {
            if (!(std::istringstream(rest) >> recording.levels)) return bad("levels needs a number");
        } else if (key == "lessons") {
            if (!(std::istringstream(rest) >> recording.lessons)) return bad("lessons needs a number");
        } else if (key == "end") {
            if (!(std::istringstream(rest) >> recording.endFrame)) return bad("end needs a frame");
            ended = true;
        } else {
            Timed timed;
            std::istringstream frame(key);
            if (!(frame >> timed.frame) || !frame.eof()) return bad("unknown line");
            const auto event = InputEvent::fromText(rest);
            if (!event) return bad("not an input event");
            if (!recording.events.empty() && timed.frame < recording.events.back().frame)
                return bad("frames go backwards");
            timed.event = *event;
            recording.events.push_back(timed);
        }
    }
    if (!ended) return bad("no end line (the recorded run did not finish writing)");
    return recording;
}

// The host program's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "autoplay/RunStart.h"

struct HostOptions {
    static constexpr int kUsageError = 2;

    // Where --start begins: the title screen, or a level's play scene.
    using Start = RunStart;

    bool headless = false;
    long frames = -1; // -1: until the window closes or the game ends
    long screenshotEvery = 0;
    std::string screenshotDir;
    std::string dataDir;
    std::string resourcesDir;
    float scale = 0; // 0: as large as fits the screen, at most 1
    bool tall = false;
    bool help = false;
    bool version = false;
    bool verbose = false;
    std::string scene;
    bool autoplay = false;
    bool casualPlayer = false; // --autoplay-style casual: any good move, not the best
    bool levelParams = false;  // print every Puzzle level's parameters as CSV and stop
    std::optional<unsigned> seed;
    std::string recordFile;
    std::string replayFile;
    Start start;
    long levels = -1; // -1: no limit

    // None, with `error` set to a message naming the problem, when the arguments are not valid.
    static std::optional<HostOptions> parse(const std::vector<std::string>& arguments, std::string& error);
    static const char* usage();
};

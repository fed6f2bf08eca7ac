// What the benchmarks share: the 60 Hz frame they are measured against, the "frame_share"
// counter, and the scripted drag that keeps a list scrolling.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

#include "FQFramework.x9/table/FQTableView.h"
#include "engine/Director.h"
#include "engine/Geometry.h"
#include "engine/TouchDispatcher.h"

namespace rvbench {

constexpr double kFrameSeconds = 1.0 / 60;

// The time spent per iteration over a 60 Hz frame.
inline void reportFrameShare(benchmark::State& state, std::chrono::duration<double> spent) {
    state.counters["frame_share"] = spent.count() / static_cast<double>(state.iterations()) / kFrameSeconds;
}

// One frame of the director per iteration, each timed.
inline void timeFrames(benchmark::State& state) {
    eng::Director* director = eng::Director::getInstance();
    std::chrono::duration<double> spent{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        director->mainLoop(static_cast<float>(kFrameSeconds));
        spent += std::chrono::steady_clock::now() - start;
    }
    reportFrameShare(state, spent);
}

// Times `open()` and the frame after it; `close(opened)` and a frame to clear it run untimed.
template <class Open, class Close> void timeOpeningFrames(benchmark::State& state, Open open, Close close) {
    eng::Director* director = eng::Director::getInstance();
    std::chrono::duration<double> spent{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto* opened = open();
        director->mainLoop(static_cast<float>(kFrameSeconds));
        spent += std::chrono::steady_clock::now() - start;
        state.PauseTiming();
        close(opened);
        director->mainLoop(static_cast<float>(kFrameSeconds));
        state.ResumeTiming();
    }
    reportFrameShare(state, spent);
}

// A drag every two seconds from `from`, `step` points a frame for ten frames, alternately up and
// down so the list never rests against an end for long; then it coasts. Also reports
// "moving_share": how much of the run the list was in motion, so the drags did scroll it.
inline void scrollTable(benchmark::State& state, FQTableView* table, eng::Vec2 from, float step) {
    constexpr int kScriptFrames = 120;
    using Phase = eng::TouchDispatcher::Phase;
    eng::Director* director = eng::Director::getInstance();
    auto& touches = director->touchDispatcher();
    long frame = 0;
    long moving = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const int at = static_cast<int>(frame % kScriptFrames);
        const float way = (frame / kScriptFrames) % 2 == 0 ? 1.0f : -1.0f;
        if (at == 0) touches.queue(Phase::Began, 0, from);
        if (at >= 1 && at <= 10)
            touches.queue(Phase::Moved, 0, {from.x, from.y + way * step * static_cast<float>(at)});
        if (at == 11) touches.queue(Phase::Ended, 0, {from.x, from.y + way * step * 10});
        director->mainLoop(static_cast<float>(kFrameSeconds));
        if (table->isDragging() || table->isCoasting()) ++moving;
        ++frame;
    }
    reportFrameShare(state, std::chrono::steady_clock::now() - start);
    state.counters["moving_share"] = static_cast<double>(moving) / static_cast<double>(frame);
}

} // namespace rvbench

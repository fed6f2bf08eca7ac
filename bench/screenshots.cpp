// A screenshot of a drawn 640 x 960 play frame, without its drawing: what the game loop pays while
// the workers keep up (it copies the frame's rows; "frame_share" is that time over a 60 Hz frame,
// budget 1), and what a worker pays to compress and write the picture.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "PngWriter.h"
#include "ScreenshotWriter.h"
#include "common/BoardScenario.h"
#include "common/FrameShare.h"
#include "common/TempDir.h"
#include "engine/Director.h"
#include "engine/SdlRenderer.h"
#include "engine/Singletons.h"

namespace {

// The board waiting for a touch, drawn once in software as the headless host draws it.
struct DrawnPlayFrame {
    DrawnPlayFrame() {
        rvtest::BoardScenario::prepareHeadlessRun();
        scenario = std::make_unique<rvtest::BoardScenario>(std::vector<std::string>(10, "111111111"));
        scenario->board().fsm->changeState("fsmDropTiles");
        scenario->runUntilState("fsmWaitForTouch", 30);
        auto renderer = eng::SdlRenderer::createOffscreen({640, 960});
        const eng::SdlRenderer* target = renderer.get();
        if (!target) return;
        eng::Director::getInstance()->setRenderer(std::move(renderer));
        eng::Director::getInstance()->mainLoop(static_cast<float>(rvbench::kFrameSeconds));
        rows = target->frameRows();
    }
    ~DrawnPlayFrame() {
        scenario.reset();
        eng::resetSingletons();
    }
    bool drawn(benchmark::State& state) const {
        if (!rows.pixels) state.SkipWithError("no offscreen frame");
        return rows.pixels != nullptr;
    }
    std::unique_ptr<rvtest::BoardScenario> scenario;
    eng::SdlRenderer::Rows rows;
};

void BM_ScreenshotCostToTheLoop(benchmark::State& state) {
    DrawnPlayFrame frame;
    if (!frame.drawn(state)) return;
    rvtest::TempDir shots;
    ScreenshotWriter writer([&](const std::string& error) { state.SkipWithError(error.c_str()); });
    std::chrono::duration<double> spent{};
    long picture = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        writer.save(shots.path() + "frame-" + std::to_string(++picture % 8) + ".png", frame.rows.pixels,
                    frame.rows.width, frame.rows.height, frame.rows.pitch);
        const std::chrono::duration<double> saving = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(saving.count());
        spent += saving;
        // Longer than a worker takes: the loop draws the frames it saves.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    rvbench::reportFrameShare(state, spent);
}
BENCHMARK(BM_ScreenshotCostToTheLoop)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(100);

void BM_ScreenshotCostToAWorker(benchmark::State& state) {
    DrawnPlayFrame frame;
    if (!frame.drawn(state)) return;
    PngWriter::Picture picture;
    picture.resize(frame.rows.width, frame.rows.height);
    for (int y = 0; y < frame.rows.height; ++y)
        std::copy_n(frame.rows.pixels + y * frame.rows.pitch, frame.rows.width * 4, picture.row(y));
    rvtest::TempDir shots;
    for (auto _ : state) {
        std::string error;
        if (!PngWriter::write(shots.path() + "frame.png", picture, error)) state.SkipWithError(error.c_str());
    }
}
BENCHMARK(BM_ScreenshotCostToAWorker)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

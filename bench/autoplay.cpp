// The headless host as a soak runs it: the game playing itself from launch, as game seconds per
// wall second (goal: 400 x without screenshots, 40 x with one every 60 frames), and the launch to
// the title screen's first frame.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "FQFramework.x9/util/FQMath.h"
#include "FirstScene.h"
#include "Host.h"
#include "android/AppEntry.h"
#include "common/TempDir.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Singletons.h"
#include "scenes/MainMenu.h"

namespace {

constexpr long kFrames = 60 * 120;

// A fresh game in a fresh data folder, launched into a headless host.
struct Launch {
    explicit Launch(HostOptions options) : host(options) {
        eng::resetSingletons();
        eng::setLogSink([](eng::LogLevel, const std::string&) {});
        auto* files = eng::FileUtils::getInstance();
        files->setSearchPaths({});
        files->addResourceRoot(RV_RESOURCES_DIR);
        files->setWritablePath(data.path());
        std::string error;
        host.open({640, 960}, error);
        eng::AudioEngine::setSilent(true);
        FQMath::setSeed(1);
        FirstScene::choose(options);
        rvStartGame(640, 960);
    }
    ~Launch() {
        rvShutdownGame();
        eng::resetSingletons();
    }
    rvtest::TempDir data;
    Host host;
};

void autoplay(benchmark::State& state, long screenshotEvery) {
    rvtest::TempDir shots;
    HostOptions options;
    options.headless = true;
    options.autoplay = true;
    options.frames = kFrames;
    options.start = {GAME_MODE_PUZZLE, 1};
    options.screenshotEvery = screenshotEvery;
    if (screenshotEvery > 0) options.screenshotDir = shots.path();
    for (auto _ : state) {
        Launch launch(options);
        launch.host.run();
    }
    state.counters["x_real_time"] =
        benchmark::Counter(static_cast<double>(kFrames) / 60.0 * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}

void BM_AutoplayHeadless(benchmark::State& state) {
    autoplay(state, 0);
}
BENCHMARK(BM_AutoplayHeadless)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AutoplayScreenshotEvery60Frames(benchmark::State& state) {
    autoplay(state, 60);
}
BENCHMARK(BM_AutoplayScreenshotEvery60Frames)->Unit(benchmark::kMillisecond)->UseRealTime();

// From the launch until the title screen's first frame is saved, as bench/launch runs the
// program: headless, the fixed step as fast as it goes, drawing only the frame it saves. The
// shutdown is not timed.
void BM_LaunchToTitleScreen(benchmark::State& state) {
    // 11 loading steps, one a frame, then the 0.6 s fade.
    constexpr long kTitleFrame = 47;
    rvtest::TempDir shots;
    HostOptions options;
    options.headless = true;
    options.frames = kTitleFrame;
    options.screenshotEvery = kTitleFrame;
    options.screenshotDir = shots.path();
    for (auto _ : state) {
        std::optional<Launch> launch(std::in_place, options);
        launch->host.run();
        state.PauseTiming();
        const eng::Scene* scene = eng::Director::getInstance()->runningScene();
        const bool onTitle = scene && std::any_of(scene->children().begin(), scene->children().end(),
                                                  [](const eng::Node* child) {
                                                      return dynamic_cast<const MainMenu*>(child) != nullptr;
                                                  });
        if (!onTitle) state.SkipWithError("the title screen was not running at its first saved frame");
        launch.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LaunchToTitleScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

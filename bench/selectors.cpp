// The stage and level selectors as the player sees them, on the null renderer at 60 Hz: a drag
// every two seconds, alternately up and down, then coasting to rest. The share of a 60 Hz frame
// is reported as "frame_share" (budget: 0.02).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "FQFramework.x9/table/FQTableView.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Singletons.h"
#include "leveldoc/LevelLoader.h"
#include "player/Player.h"
#include "scenes/LevelSelectorScene.h"
#include "scenes/StageSelectorScene.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kScriptFrames = 120;
constexpr int kOpenStages = 10;

// A fresh engine with an empty record in a folder of its own; removed again on destruction.
class SelectorRun {
public:
    SelectorRun()
        : dir_(std::filesystem::temp_directory_path() / ("rv-bench-" + std::to_string(::getpid()))) {
        eng::resetSingletons();
        eng::setLogSink([](eng::LogLevel, const std::string&) {});
        eng::AudioEngine::setSilent(true);
        std::filesystem::create_directories(dir_);
        auto* files = eng::FileUtils::getInstance();
        files->setSearchPaths({});
        files->addResourceRoot(RV_RESOURCES_DIR);
        files->setWritablePath(dir_.string() + "/");
        auto* director = eng::Director::getInstance();
        director->setFrameSize({640, 960});
        director->setDesignResolutionSize(320, 480, eng::ResolutionPolicy::ExactFit);
        director->setContentScaleFactor(2);
        director->setRenderer(std::make_unique<eng::NullRenderer>());
        lh::LevelLoader::dontStretchArt();
        // Every stage open up to the last one with levels; the first with stars on every level.
        Player* player = Player::sharedPlayer();
        for (int stage = 1; stage < kOpenStages; ++stage)
            player->saveStageStars(stage, 160);
        for (int level = 1; level <= Player::kLevelsPerStage; ++level) {
            player->saveLevelStars(level, level % 3 + 1);
            player->saveLevelScore(level, 1000 * level);
        }
    }
    ~SelectorRun() {
        eng::resetSingletons();
        std::filesystem::remove_all(dir_);
    }

    // Runs the scene with the script of drags; `list` names its table view.
    void scroll(benchmark::State& state, eng::Scene* scene, const char* list) {
        auto* director = eng::Director::getInstance();
        director->runWithScene(scene);
        director->mainLoop(static_cast<float>(kFrameSeconds));
        director->mainLoop(static_cast<float>(kFrameSeconds));
        auto* layer = dynamic_cast<FQLayer*>(scene->children().empty() ? nullptr : scene->children()[0]);
        auto* table = layer ? dynamic_cast<FQTableView*>(layer->loader->spriteWithUniqueName(list)) : nullptr;
        if (!table) {
            state.SkipWithError("no list");
            return;
        }
        using Phase = eng::TouchDispatcher::Phase;
        auto& touches = director->touchDispatcher();
        long frame = 0;
        long moving = 0;
        const auto start = std::chrono::steady_clock::now();
        for (auto _ : state) {
            const int at = static_cast<int>(frame % kScriptFrames);
            const float way = (frame / kScriptFrames) % 2 == 0 ? 1.0f : -1.0f;
            // Between the list's buttons, so a drag never ends as a tap.
            if (at == 0) touches.queue(Phase::Began, 0, {108, 200});
            if (at >= 1 && at <= 10)
                touches.queue(Phase::Moved, 0, {108, 200 + way * 20.0f * static_cast<float>(at)});
            if (at == 11) touches.queue(Phase::Ended, 0, {108, 200 + way * 200});
            director->mainLoop(static_cast<float>(kFrameSeconds));
            if (table->isDragging() || table->isCoasting()) ++moving;
            ++frame;
        }
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        state.counters["frame_share"] =
            spent.count() / static_cast<double>(state.iterations()) / kFrameSeconds;
        state.counters["moving_share"] = static_cast<double>(moving) / static_cast<double>(frame);
    }

private:
    std::filesystem::path dir_;
};

void BM_StageListScrolling(benchmark::State& state) {
    SelectorRun run;
    run.scroll(state, StageSelectorScene::sceneWithStage(1), "ws_itemList");
}
BENCHMARK(BM_StageListScrolling)->Iterations(2400)->Unit(benchmark::kMicrosecond);

void BM_LevelListScrolling(benchmark::State& state) {
    SelectorRun run;
    run.scroll(state, LevelSelectorScene::sceneWithStage(1), "lb_itemList");
}
BENCHMARK(BM_LevelListScrolling)->Iterations(2400)->Unit(benchmark::kMicrosecond);

} // namespace

// The stage and level selectors as the player sees them, on the null renderer at 60 Hz: a drag
// every two seconds, alternately up and down, then coasting to rest. The share of a 60 Hz frame
// is reported as "frame_share" (budget: 0.02).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "FQFramework.x9/table/FQTableView.h"
#include "common/BoardScenario.h"
#include "common/FrameShare.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Singletons.h"
#include "leveldoc/LevelLoader.h"
#include "player/Player.h"
#include "scenes/LevelSelectorScene.h"
#include "scenes/StageSelectorScene.h"

namespace {

constexpr int kOpenStages = 10;

// A fresh engine with an empty record in a folder of its own; removed again on destruction.
class SelectorRun {
public:
    SelectorRun()
        : dir_(std::filesystem::temp_directory_path() / ("rv-bench-" + std::to_string(::getpid()))) {
        rvtest::BoardScenario::prepareHeadlessRun();
        std::filesystem::create_directories(dir_);
        eng::FileUtils::getInstance()->setWritablePath(dir_.string() + "/");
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
        director->mainLoop(static_cast<float>(rvbench::kFrameSeconds));
        director->mainLoop(static_cast<float>(rvbench::kFrameSeconds));
        auto* layer = dynamic_cast<FQLayer*>(scene->children().empty() ? nullptr : scene->children()[0]);
        auto* table = layer ? dynamic_cast<FQTableView*>(layer->loader->spriteWithUniqueName(list)) : nullptr;
        if (!table) {
            state.SkipWithError("no list");
            return;
        }
        // Between the list's buttons, so a drag never ends as a tap.
        rvbench::scrollTable(state, table, {108, 200}, 20);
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

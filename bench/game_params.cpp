// Preparing every Puzzle level in turn with the sheets cached must fit in one 60 Hz frame
// (16.7 ms) in all.
#include <benchmark/benchmark.h>

#include "FQFramework.x9/util/FQCSVFileReader.h"
#include "level/GameParams.h"
#include "common/TempDir.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Singletons.h"

namespace {

void BM_SetGameModeForEveryPuzzleLevel(benchmark::State& state) {
    rvtest::TempDir dataDir;
    eng::FileUtils::getInstance()->setSearchPaths({});
    eng::FileUtils::getInstance()->addResourceRoot(RV_RESOURCES_DIR);
    eng::FileUtils::getInstance()->setWritablePath(dataDir.path());
    eng::Director::getInstance()->setDesignResolutionSize(320, 480, eng::ResolutionPolicy::ExactFit);
    GameParams* params = GameParams::sharedManager();
    params->setGameMode(GAME_MODE_PUZZLE, 1); // reads and caches the sheet

    for (auto _ : state) {
        for (int level = 1; level <= 600; ++level)
            params->setGameMode(GAME_MODE_PUZZLE, level);
        benchmark::DoNotOptimize(params->star3Score);
    }
    eng::resetSingletons();
}
BENCHMARK(BM_SetGameModeForEveryPuzzleLevel)->Unit(benchmark::kMillisecond);

} // namespace

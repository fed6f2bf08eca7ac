// Level documents against a 60 Hz frame (16.7 ms): loading the largest shipped document and
// placing its objects must take at most two frames, with the sheets cold (first screen) or
// already loaded (every screen after it).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Singletons.h"
#include "leveldoc/LevelLoader.h"

namespace {

namespace fs = std::filesystem;

std::string largestShippedDocument() {
    std::string best;
    std::uintmax_t bestSize = 0;
    for (const auto& entry : fs::recursive_directory_iterator(RV_RESOURCES_DIR)) {
        if (entry.path().extension() != ".plhs" || entry.file_size() <= bestSize) continue;
        bestSize = entry.file_size();
        best = entry.path().filename().string();
    }
    return best;
}

void setUp() {
    eng::resetSingletons();
    eng::setLogSink([](eng::LogLevel, const std::string&) {});
    eng::FileUtils::getInstance()->setSearchPaths({});
    eng::FileUtils::getInstance()->addResourceRoot(RV_RESOURCES_DIR);
}

void placeOnce(const std::string& name) {
    b2World world(b2Vec2(0, -10));
    eng::RefPtr<eng::Layer> layer = eng::Layer::create();
    eng::RefPtr<lh::LevelLoader> loader = lh::LevelLoader::create(name);
    loader->addObjectsWithWorld(&world, layer);
    benchmark::DoNotOptimize(loader->allSprites().size());
    loader->removeAllPhysics();
    eng::AutoreleasePool::shared().drain();
}

void BM_LoadAndPlaceLargestDocumentCold(benchmark::State& state) {
    setUp();
    const std::string name = largestShippedDocument();
    state.SetLabel(name);
    for (auto _ : state) {
        state.PauseTiming();
        setUp();
        state.ResumeTiming();
        placeOnce(name);
    }
}
BENCHMARK(BM_LoadAndPlaceLargestDocumentCold)->Unit(benchmark::kMillisecond);

void BM_LoadAndPlaceLargestDocumentWarm(benchmark::State& state) {
    setUp();
    const std::string name = largestShippedDocument();
    state.SetLabel(name);
    placeOnce(name);
    for (auto _ : state)
        placeOnce(name);
}
BENCHMARK(BM_LoadAndPlaceLargestDocumentWarm)->Unit(benchmark::kMillisecond);

} // namespace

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
#include "leveldoc/SheetLibrary.h"

namespace {

namespace fs = std::filesystem;

// Returns the bare file name, not the path, because the loader finds documents through the
// resource root set in setUp().
std::string largestShippedDocument() {
    std::string best;
    std::uintmax_t bestSize = 0;
    for (const auto& entry : fs::recursive_directory_iterator(RV_RESOURCES_DIR)) {
        // The extension is tested first, so the size of ordinary folders met on the way is never
        // asked for. On equal sizes the first one found stays.
        if (entry.path().extension() != ".plhs" || entry.file_size() <= bestSize) continue;
        bestSize = entry.file_size();
        best = entry.path().filename().string();
    }
    return best;
}

// The reset must come first: the search paths and resource root belong to the FileUtils instance
// made after it and would be lost with the old one.
void setUp() {
    eng::resetSingletons();
    eng::setLogSink([](eng::LogLevel, const std::string&) {});
    eng::FileUtils::getInstance()->setSearchPaths({});
    eng::FileUtils::getInstance()->addResourceRoot(RV_RESOURCES_DIR);
}

// One full pass: load, place, tear down. The world is declared first so that it is destroyed last,
// after the loader and the layer, and the physics is removed while it still exists. Draining the
// pool keeps autoreleased objects from piling up over the iterations and counts their release in
// the pass that made them.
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
        // Runs untimed before each pass, so that no pass finds the sheets an earlier one loaded.
        setUp();
        state.ResumeTiming();
        placeOnce(name);
    }
}
// Pages are read on worker threads: the time that counts is the wall clock.
BENCHMARK(BM_LoadAndPlaceLargestDocumentCold)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadAndPlaceLargestDocumentWarm(benchmark::State& state) {
    setUp();
    const std::string name = largestShippedDocument();
    state.SetLabel(name);
    // This untimed pass loads the sheets, so the loop finds them in memory from its first
    // iteration.
    placeOnce(name);
    for (auto _ : state)
        placeOnce(name);
}
BENCHMARK(BM_LoadAndPlaceLargestDocumentWarm)->Unit(benchmark::kMillisecond);

// A full play screen's worth of sprites from the board's sheet: 90 tiles with their shadows and
// a few hundred decorations, a tenth of them with bodies.
lh::LevelDescription crowdedScreen() {
    lh::LevelDescription level;
    level.fileName = "crowded.plhs";
    // Without the sheet the loop below is skipped and the level holds one empty layer.
    const lh::Sheet* sheet = lh::SheetLibrary::getInstance()->sheet("gp.pshs", "gp");
    lh::NodeDescription layer;
    layer.kind = lh::NodeDescription::Kind::Layer;
    layer.uniqueName = "MAIN_LAYER";
    int i = 0;
    // Goes through the sheet's pictures again and again until there are 400 sprites. With 150
    // pictures, say, two passes give 300 and the third stops at its hundredth, through the inner
    // break.
    while (sheet && i < 400) {
        for (const auto& [picture, info] : sheet->pictures) {
            if (i == 400) break;
            lh::NodeDescription sprite;
            sprite.uniqueName = "s" + std::to_string(i);
            sprite.tag = i % 13;
            sprite.document = "gp.pshs";
            sprite.sheet = "gp";
            sprite.picture = picture;
            // A grid of 20 columns and 20 rows; the integer division picks the row. Sprite 399
            // lands in column 19, row 19, at (304, 456), so all positions lie within 320 x 480.
            sprite.position = {static_cast<float>(i % 20) * 16, static_cast<float>(i / 20) * 24};
            sprite.className = i % 2 ? "LHButton" : "";
            // Multiples of ten are even, so the 40 sprites with bodies are never among the 200 of
            // class LHButton.
            if (i % 10 == 0) sprite.body = lh::BodyDescription{};
            layer.children.push_back(sprite);
            ++i;
        }
    }
    // push_back copies the layer, so its children must be complete by now.
    level.layers.push_back(layer);
    return level;
}

// Builds the description anew on each call, so that work is timed too. After a reset,
// crowdedScreen() is the first to ask for the sheet, which puts its loading inside the cold
// figure.
void placeCrowded() {
    b2World world(b2Vec2(0, -10));
    eng::RefPtr<eng::Layer> layer = eng::Layer::create();
    eng::RefPtr<lh::LevelLoader> loader = lh::LevelLoader::createWithDescription(crowdedScreen());
    loader->addObjectsWithWorld(&world, layer);
    benchmark::DoNotOptimize(loader->allSprites().size());
    loader->removeAllPhysics();
    eng::AutoreleasePool::shared().drain();
}

void BM_PlaceCrowdedScreenCold(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        setUp();
        state.ResumeTiming();
        placeCrowded();
    }
}
BENCHMARK(BM_PlaceCrowdedScreenCold)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlaceCrowdedScreenWarm(benchmark::State& state) {
    setUp();
    placeCrowded();
    for (auto _ : state)
        placeCrowded();
}
BENCHMARK(BM_PlaceCrowdedScreenWarm)->Unit(benchmark::kMillisecond);

} // namespace

// A table view of 60 cells, each with three sprites and a label, against a 60 Hz frame with the
// null renderer: a drag every two seconds, then coasting to rest. The share of a frame is
// reported as "frame_share" (budget: 0.02).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "FQFramework.x9/records/FQRecordClasses.h"
#include "FQFramework.x9/table/FQTableView.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LabelBMFont.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Singletons.h"
#include "leveldoc/CustomClassRegistry.h"
#include "leveldoc/LevelLoader.h"

namespace {

constexpr int kCells = 60;
constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kScriptFrames = 120;

FQTableCells* makeCells() {
    FQTableCells* cells = FQTableCells::create();
    for (int i = 0; i < kCells; ++i) {
        eng::Node* cell = eng::Node::create();
        cell->setContentSize({300, 100});
        cell->setName("cell" + std::to_string(i));
        lh::LevelSprite* plate = lh::LevelLoader::createSpriteFromSheet("lb_item", "lb", "lb.pshs");
        plate->setPosition(150, 50);
        cell->addChild(plate);
        lh::LevelSprite* button = lh::LevelLoader::createSpriteFromSheet("lb_lv1", "lb", "lb.pshs");
        button->setName("btn");
        button->setPosition(60, 50);
        cell->addChild(button);
        cells->registerTableCellButtonObservers(button);
        lh::LevelSprite* stars = lh::LevelLoader::createSpriteFromSheet("lb_3stars", "lb", "lb.pshs");
        stars->setPosition(230, 50);
        cell->addChild(stars);
        eng::LabelBMFont* label = eng::LabelBMFont::create(std::to_string(i + 1), "white.fnt");
        if (label) {
            label->setPosition(60, 50);
            cell->addChild(label);
        }
        cells->addCell(cell);
    }
    return cells;
}

void BM_TableScrollingAndCoasting(benchmark::State& state) {
    eng::resetSingletons();
    eng::setLogSink([](eng::LogLevel, const std::string&) {});
    eng::FileUtils::getInstance()->setSearchPaths({});
    eng::FileUtils::getInstance()->addResourceRoot(RV_RESOURCES_DIR);
    auto* director = eng::Director::getInstance();
    director->setFrameSize({640, 960});
    director->setDesignResolutionSize(320, 480, eng::ResolutionPolicy::ExactFit);
    director->setContentScaleFactor(2);
    director->setRenderer(std::make_unique<eng::NullRenderer>());
    FQRegisterRecordClasses();
    lh::CustomClassRegistry::getInstance()->registerClass<FQTableView>(FQTableView::kTag);

    lh::NodeDescription window;
    window.uniqueName = "table";
    window.tag = FQTableView::kTag;
    window.document = "lb.pshs";
    window.sheet = "lb";
    window.picture = "lb_bg1"; // the whole screen
    window.position = {160, 284};
    window.className = "LHTableView";
    window.properties = {{"Direction", "0"}};
    lh::LevelDescription level;
    level.fileName = "table.plhs";
    level.layers.push_back(window);
    eng::RefPtr<lh::LevelLoader> loader = lh::LevelLoader::createWithDescription(level);
    eng::Scene* scene = eng::Scene::create();
    loader->addObjectsWithWorld(nullptr, scene);
    director->runWithScene(scene);
    director->mainLoop(static_cast<float>(kFrameSeconds));
    auto* table = dynamic_cast<FQTableView*>(loader->spriteWithUniqueName("table"));
    if (!table) {
        state.SkipWithError("no table view");
        return;
    }
    table->setDataSource(makeCells());
    table->reloadData();
    director->mainLoop(static_cast<float>(kFrameSeconds));

    using Phase = eng::TouchDispatcher::Phase;
    auto& touches = director->touchDispatcher();
    long frame = 0;
    long moving = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Drags alternate up and down so the list never rests against an end for long.
        const int at = static_cast<int>(frame % kScriptFrames);
        const float way = (frame / kScriptFrames) % 2 == 0 ? 1.0f : -1.0f;
        if (at == 0) touches.queue(Phase::Began, 0, {160, 240});
        if (at >= 1 && at <= 10)
            touches.queue(Phase::Moved, 0, {160, 240 + way * 25.0f * static_cast<float>(at)});
        if (at == 11) touches.queue(Phase::Ended, 0, {160, 240 + way * 250});
        director->mainLoop(static_cast<float>(kFrameSeconds));
        if (table->isDragging() || table->isCoasting()) ++moving;
        ++frame;
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.counters["frame_share"] = spent.count() / static_cast<double>(state.iterations()) / kFrameSeconds;
    // How much of the run the list was in motion: the drags did scroll it.
    state.counters["moving_share"] = static_cast<double>(moving) / static_cast<double>(frame);
    loader.reset();
    eng::resetSingletons();
}
BENCHMARK(BM_TableScrollingAndCoasting)->Iterations(2400)->Unit(benchmark::kMicrosecond);

} // namespace

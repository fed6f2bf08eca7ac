// A table view of 60 cells, each with three sprites and a label, against a 60 Hz frame with the
// null renderer: a drag every two seconds, then coasting to rest. The share of a frame is
// reported as "frame_share" (budget: 0.02).
#include <benchmark/benchmark.h>

#include <string>

#include "FQFramework.x9/records/FQRecordClasses.h"
#include "FQFramework.x9/table/FQTableView.h"
#include "common/BoardScenario.h"
#include "common/FrameShare.h"
#include "engine/Director.h"
#include "engine/LabelBMFont.h"
#include "engine/Scene.h"
#include "engine/Singletons.h"
#include "leveldoc/CustomClassRegistry.h"
#include "leveldoc/LevelLoader.h"

namespace {

constexpr int kCells = 60;

// Positions are relative to the cell's own 300 x 100 box, so the plate at (150, 50) sits in its
// middle, with the button and the stars to either side.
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
        // Numbered from 1, so cell0 shows "1". Without the font there is no label, and the cell is
        // still added with its three sprites.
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
    rvtest::BoardScenario::prepareHeadlessRun();
    auto* director = eng::Director::getInstance();
    FQRegisterRecordClasses();
    // Must come before the loader builds its objects: the description below carries the same kTag,
    // and the cast further down succeeds only if the object made from it is an FQTableView.
    lh::CustomClassRegistry::getInstance()->registerClass<FQTableView>(FQTableView::kTag);

    // A level of one layer, described in memory instead of read from a document. The uniqueName
    // given here is the one the table is looked up by.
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
    director->mainLoop(static_cast<float>(rvbench::kFrameSeconds));
    auto* table = dynamic_cast<FQTableView*>(loader->spriteWithUniqueName("table"));
    if (!table) {
        state.SkipWithError("no table view");
        return;
    }
    // The cells are handed over before reloadData(), and one frame runs after it, so that the work
    // of this first frame stays out of the scrolling measured below.
    table->setDataSource(makeCells());
    table->reloadData();
    director->mainLoop(static_cast<float>(rvbench::kFrameSeconds));

    rvbench::scrollTable(state, table, {160, 240}, 25);
    // Released by hand because the RefPtr would otherwise let go only at the end of the function,
    // after the singletons have been reset.
    loader.reset();
    eng::resetSingletons();
}
// The count is fixed so that each run covers the same script: 2400 frames at 60 Hz are 40 seconds,
// or 20 drags at one every two seconds.
BENCHMARK(BM_TableScrollingAndCoasting)->Iterations(2400)->Unit(benchmark::kMicrosecond);

} // namespace

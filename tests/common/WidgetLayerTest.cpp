/*
 * Wraps the given nodes in a one-layer document, writes it to the test's data directory, loads it
 * into a recording layer and runs that layer in a new scene.
 */
#include "common/WidgetLayerTest.h"

#include <fstream>

#include "engine/Scene.h"
#include "leveldoc/LevelLoader.h"

namespace rvtest {

RecordingLayer* WidgetLayerTest::load(const std::string& children) {
    lh::LevelLoader::dontStretchArt();
    // The temporary stream closes at the end of this statement, so the file is complete before
    // step 1 reads it.
    std::ofstream(dataDir() + "widgets.plhs")
        << R"({"format": "plhs", "version": 1, "layers": [{"uniqueName": "MAIN_LAYER", "children": [)"
        << children << "]}]}";
    layer = FQLayer::create<RecordingLayer>();
    layer->lhStep1LoadLevel(dataDir() + "widgets");
    layer->lhStep2RegisterCustomSpriteClass();
    layer->lhStep3LoadObjects();
    layer->lhStep4SetupCollisionsAndEvents();
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(layer);
    run(scene);
    return layer.get();
}

} // namespace rvtest

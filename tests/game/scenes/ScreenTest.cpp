/*
 * Implements the helpers with which the screen tests set up a design, touch nodes and swap
 * documents. Presses are turned into taps at a node's centre in world space, so they take the same
 * way as a player's touch. The design and the placing of documents have to be chosen before a
 * screen is opened.
 */
#include "ScreenTest.h"

#include <fstream>

#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"

namespace rvtest {

void ScreenTest::SetUp() {
    SceneTest::SetUp();
    eng::AudioEngine::setSilent(true);
}

void ScreenTest::placeDocumentsAsLaunched() {
    lh::LevelLoader::dontStretchArt();
}

void ScreenTest::useTallDesign() {
    // The frame is twice the design on both axes (640 / 320 and 1136 / 568), so ExactFit does not
    // distort.
    director().setFrameSize({640, 1136});
    director().setDesignResolutionSize(320, 568, eng::ResolutionPolicy::ExactFit);
}

eng::Vec2 ScreenTest::centreOf(const eng::Node* node) {
    const eng::Size size = node->contentSize();
    return node->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
}

// A failed ASSERT leaves just this helper; the calling test carries on after the failure is
// recorded.
void ScreenTest::press(lh::LevelLoader* loader, const std::string& name) {
    ASSERT_NE(loader, nullptr);
    const lh::LevelSprite* sprite = loader->spriteWithUniqueName(name);
    ASSERT_NE(sprite, nullptr) << name;
    tap(centreOf(sprite));
    stepSeconds(0.5f);
}

void ScreenTest::tapNode(const eng::Node* node) {
    ASSERT_NE(node, nullptr);
    tap(centreOf(node));
}

std::vector<std::string> ScreenTest::missingNames(const std::string& document,
                                                  const std::vector<std::string>& names) {
    eng::RefPtr<lh::LevelLoader> loader = lh::LevelLoader::create(document + ".plhs");
    eng::RefPtr<eng::Node> layer = eng::Node::create();
    loader->addObjectsWithWorld(nullptr, layer.get());
    std::vector<std::string> missing;
    for (const std::string& name : names)
        if (!loader->spriteWithUniqueName(name)) missing.push_back(name);
    return missing;
}

void ScreenTest::shadowDocument(const std::string& name, const std::string& json) {
    std::ofstream(dataDir() + name + ".plhs") << json;
    auto* files = eng::FileUtils::getInstance();
    // The data directory is searched before the resources, so the new document wins over a shipped
    // one of the same name.
    files->setSearchPaths({dataDir()});
    files->addResourceRoot(RV_RESOURCES_DIR);
}

} // namespace rvtest

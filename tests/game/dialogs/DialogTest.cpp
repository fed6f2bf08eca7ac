/*
 * Gives the dialog tests their scene, their owner layer and helpers to find and tap sprites.
 */
#include "DialogTest.h"

#include "engine/Scene.h"
#include "leveldoc/LevelLoader.h"

namespace rvtest {

void DialogTest::SetUp() {
    SceneTest::SetUp();
    eng::Scene* scene = eng::Scene::create();
    owner = FQLayer::create<DialogOwner>();
    scene->addChild(owner);
    run(scene);
}

lh::LevelSprite* DialogTest::sprite(const FQLayerLHPhysic* dialog, const std::string& name) {
    // A null dialog or one without a loader counts as a missing sprite and does not crash.
    lh::LevelSprite* found = dialog && dialog->loader ? dialog->loader->spriteWithUniqueName(name) : nullptr;
    EXPECT_NE(found, nullptr) << name;
    return found;
}

eng::Vec2 DialogTest::screenPoint(const eng::Node* node) {
    return node->parent() ? node->parent()->convertToWorldSpace(node->position()) : node->position();
}

void DialogTest::tapSprite(const FQLayerLHPhysic* dialog, const std::string& name) {
    lh::LevelSprite* target = sprite(dialog, name);
    if (!target) return;
    tap(screenPoint(target));
    stepSeconds(0.5f);
}

// Compares addresses only and never reads from the dialog, so it may be asked about one that has
// already been removed and freed.
bool DialogTest::isOpen(const eng::Node* dialog) const {
    for (eng::Node* child : owner->children())
        if (child == dialog) return true;
    return false;
}

} // namespace rvtest

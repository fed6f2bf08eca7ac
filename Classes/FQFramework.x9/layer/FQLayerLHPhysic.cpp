/*
 * Runs one screen's level document together with its Box2D world. Step 1 creates the world and the
 * loader, step 3 fills both from the document and connects the widgets, and the scheduled tick
 * then advances the world and copies each body's place onto its sprite. The loader's bodies live
 * in the world, so wherever either goes away the bodies are removed first. After onExit both are
 * gone, and the load steps must run again before the layer can show a level.
 */
#include "FQFramework.x9/layer/FQLayerLHPhysic.h"

#include <algorithm>

#include "FQFramework.x9/records/FQRecordClasses.h"
#include "FQFramework.x9/util/FQUtil.h"
#include "engine/Director.h"
#include "engine/Log.h"

namespace {

constexpr float kTick = 1.0f / 60.0f;
constexpr float kFoldBelow = 1.0f / 600.0f;
constexpr float kRadiansToDegrees = 57.29578f;
constexpr float kParkedBelow = -2000;
constexpr float kParkDistance = 4000;

} // namespace

// Cuts dt into steps of 1/60 s and folds a remainder under 1/600 s into the last one, so no tiny
// step reaches the solver. A dt of 1/30 + 0.001 gives 1/60 and 1/60 + 0.001. After 25 steps the
// rest of a long dt is dropped; zero or negative dt gives no steps.
std::vector<float> FQLayerLHPhysic::physicsSubSteps(float dt) {
    std::vector<float> steps;
    float left = dt;
    while (left > 0 && static_cast<int>(steps.size()) < kMaxPhysicsSubSteps) {
        float step = std::min(left, kTick);
        left -= step;
        if (left < kFoldBelow) {
            steps.push_back(step + left);
            break;
        }
        steps.push_back(step);
    }
    return steps;
}

FQLayerLHPhysic* FQLayerLHPhysic::layerOf(const eng::Node* node) {
    for (eng::Node* at = node ? node->parent() : nullptr; at; at = at->parent())
        if (auto* layer = dynamic_cast<FQLayerLHPhysic*>(at)) return layer;
    return nullptr;
}

bool FQLayerLHPhysic::init() {
    if (!eng::Layer::init()) return false;
    world.reset();
    return true;
}

FQLayerLHPhysic::~FQLayerLHPhysic() {
    // Bodies go before the world that holds them.
    if (loader) loader->removeAllPhysics();
    // Only this layer's own world is withdrawn; another layer may have made its world the active
    // one by now.
    if (world && lh::LevelLoader::activeWorld() == world.get()) lh::LevelLoader::setActiveWorld(nullptr);
}

void FQLayerLHPhysic::lhStep1LoadLevel(const std::string& name) {
    levelName = name;
    setTouchEnabled(true);
    guiEnabled = true;
    // Loading again replaces the document; its bodies go before the world they live in.
    if (loader) loader->removeAllPhysics();
    world = std::make_unique<b2World>(b2Vec2(0, -10));
    world->SetContinuousPhysics(true);
    FQRegisterRecordClasses();
    loader = lh::LevelLoader::create(name + ".plhs");
    schedule(&FQLayerLHPhysic::physicsTick, kTick);
}

void FQLayerLHPhysic::lhStep3LoadObjects() {
    if (!loader) return;
    loader->addObjectsWithWorld(world.get(), this);
    loader->useCollisionHandling(world.get());
    if (loader->hasPhysicBoundaries()) loader->createPhysicBoundaries(world.get());
    if (!loader->isGravityZero() && world)
        world->SetGravity(b2Vec2(loader->gravity().x, loader->gravity().y));
    // Comes last because widgets are looked up by tag among the objects added above.
    connectWidgets();
}

void FQLayerLHPhysic::lhStep4SetupCollisionsAndEvents() {
    eng::Director::getInstance()->purgeCachedData();
}

void FQLayerLHPhysic::gameWillPause() {
    guiEnabled = false;
}

void FQLayerLHPhysic::gameWillResume() {
    // Another layer's onExit clears the active world whoever set it, so it is set again here.
    lh::LevelLoader::setActiveWorld(world.get());
    guiEnabled = true;
}

void FQLayerLHPhysic::physicsTick(float dt) {
    if (!world || (loader && loader->isPaused())) return;
    for (float step : physicsSubSteps(dt)) {
        world->Step(step, 8, 8);
        afterStep();
    }
    world->ClearForces();
    if (!loader) return;
    // Sprites are placed once per tick, after all sub-steps. Bodies whose user data is null have
    // no sprite to move. The angle changes sign and unit: 1.5708 radians become about -90 degrees.
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
        auto* sprite = reinterpret_cast<lh::LevelSprite*>(body->GetUserData().pointer);
        if (!sprite) continue;
        sprite->setPositionFromBody(loader->metersToPoints(body->GetPosition()),
                                    -kRadiansToDegrees * body->GetAngle());
    }
}

void FQLayerLHPhysic::FQShowUIElements(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (name.empty()) break;
        lh::LevelSprite* sprite = loader ? loader->spriteWithUniqueName(name) : nullptr;
        if (!sprite) {
            eng::logWarning("FQShowUIElements: uniqueName %s not found", name.c_str());
            continue;
        }
        sprite->setVisible(true);
        const eng::Vec2 at = sprite->position();
        // A sprite parked at (-3840, -3760) returns to (160, 240). Both coordinates must be below
        // -2000 to count as parked, so home coordinates have to stay under 2000: 2500 would park
        // at -1500 and not be brought back.
        if (at.x < kParkedBelow && at.y < kParkedBelow)
            sprite->setPosition(at + eng::Vec2(kParkDistance, kParkDistance));
    }
}

void FQLayerLHPhysic::FQHideUIElements(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (name.empty()) break;
        lh::LevelSprite* sprite = loader ? loader->spriteWithUniqueName(name) : nullptr;
        if (!sprite) {
            eng::logWarning("FQHideUIElements: uniqueName %s not found", name.c_str());
            continue;
        }
        sprite->setVisible(true);
        const eng::Vec2 at = sprite->position();
        if (at.x >= kParkedBelow && at.y >= kParkedBelow)
            sprite->setPosition(at - eng::Vec2(kParkDistance, kParkDistance));
    }
}

// The shift is added to the current position, so unlike hiding and showing, a second call moves
// the sprites again.
void FQLayerLHPhysic::moveLHSpritesVerticalForAspectSixteenNine(const std::vector<std::string>& names,
                                                                float factor) {
    const FQUtil* util = FQUtil::sharedManager();
    if (!util || util->aspectSixteenNine != 1) return;
    for (const std::string& name : names) {
        if (name.empty()) break;
        lh::LevelSprite* sprite = loader ? loader->spriteWithUniqueName(name) : nullptr;
        if (!sprite) {
            eng::logWarning("moveLHSpritesVerticalForAspectSixteenNine: uniqueName %s not found",
                            name.c_str());
            continue;
        }
        sprite->setPosition(sprite->position() + eng::Vec2(0, util->actualScreenOffset.y * factor));
    }
}

// The tick returns early once the world is null, and the destructor then finds nothing left to
// remove.
void FQLayerLHPhysic::onExit() {
    unscheduleUpdate();
    lh::LevelLoader::setActiveWorld(nullptr);
    if (loader) loader->removeAllPhysics();
    loader.reset();
    world.reset();
    eng::Layer::onExit();
}

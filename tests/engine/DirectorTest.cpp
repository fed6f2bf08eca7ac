/*
 * Drives the director one frame at a time and checks when scenes change over, when autoreleased
 * objects die, and what pausing, stopping and queued input do. A test builds its nodes under the
 * running scene, calls step() and reads what the helpers left behind: the scenes and the input
 * layer append to a shared list of strings, while the mortal types clear a bool when they are
 * destroyed. run() has to come before runningScene() is used, and requests such as replaceScene()
 * or a queued key show their effect only after the next step().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/SceneTest.h"
#include "engine/Actions.h"
#include "engine/Layer.h"
#include "engine/Scene.h"

namespace {

using Calls = std::vector<std::string>;

// Records its lifecycle as "<name> <event> @<frame>" and whether it still exists.
class RecordingScene : public eng::Scene {
public:
    static RecordingScene* make(Calls* calls, std::string name, bool* alive = nullptr) {
        auto* scene =
            eng::createAutoreleased(new RecordingScene, [](RecordingScene* s) { return s->init(); });
        // Set only after init() has run, so nothing may be recorded during init(): calls_ is still
        // null there.
        scene->calls_ = calls;
        scene->alive_ = alive;
        if (alive) *alive = true;
        scene->setName(std::move(name));
        return scene;
    }
    ~RecordingScene() override {
        // The flag is optional, but when given it must outlive the scene, which writes to it here.
        if (alive_) *alive_ = false;
    }
    void onEnter() override {
        // Recorded before the base call, so this scene's entry comes ahead of whatever entering
        // sets off further down.
        record("enter");
        Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        record("entered");
        Scene::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        record("exiting");
        Scene::onExitTransitionDidStart();
    }
    void onExit() override {
        record("exit");
        Scene::onExit();
    }

private:
    void record(const char* event) {
        calls_->push_back(name() + " " + event + " @" +
                          std::to_string(eng::Director::getInstance()->frameCount()));
    }
    Calls* calls_ = nullptr;
    bool* alive_ = nullptr;
};

// Reports the moment a bare reference-counted object is destroyed; the flag must not be null and
// must outlive the object.
struct Mortal : eng::Ref {
    explicit Mortal(bool* alive) : alive_(alive) { *alive_ = true; }
    ~Mortal() override { *alive_ = false; }
    bool* alive_;
};

class MortalNode : public eng::Node {
public:
    static MortalNode* make(bool* alive) {
        auto* node = eng::createAutoreleased(new MortalNode, [](MortalNode* n) { return n->init(); });
        node->alive_ = alive;
        *alive = true;
        return node;
    }
    // Writes without a null check, so make() needs a real flag.
    ~MortalNode() override { *alive_ = false; }

private:
    bool* alive_ = nullptr;
};

class DirectorTest : public rvtest::SceneTest {
protected:
    Calls calls; // outlives the scenes, which still record when the director goes at the end
};

TEST_F(DirectorTest, ReplacedSceneLeavesBeforeTheNewOneEntersAtTheNextFrame) {
    bool oldAlive = false;
    run(RecordingScene::make(&calls, "old", &oldAlive));
    auto* leaving = director().runningScene();
    auto* child = eng::Node::create();
    leaving->addChild(child);
    // Keeps the child alive past the death of its scene, so that its state can still be read at
    // the end.
    eng::RefPtr<eng::Node> keepChild = child;
    child->runAction(eng::RepeatForever::create(eng::RotateBy::create(1, 90)));
    calls.clear();

    // The change of scene happens before the counter moves on, so the number read before the step
    // is the one the four events carry.
    const auto frame = director().frameCount();
    auto* next = RecordingScene::make(&calls, "new");
    director().replaceScene(next);
    EXPECT_TRUE(calls.empty()); // nothing happens until the next frame
    // The raw pointer to the old scene is good only up to the step, which destroys it.
    EXPECT_EQ(director().runningScene(), leaving);
    step();
    const std::string at = " @" + std::to_string(frame);
    EXPECT_EQ(calls, (Calls{"old exiting" + at, "old exit" + at, "new enter" + at, "new entered" + at}));
    EXPECT_EQ(director().runningScene(), next);
    EXPECT_FALSE(oldAlive);
    EXPECT_FALSE(child->isRunning());
    EXPECT_EQ(child->runningActionCount(), 0u); // cleaned up with its scene
}

TEST_F(DirectorTest, OnlyTheLastSceneAskedForInAFrameEnters) {
    run(RecordingScene::make(&calls, "a"));
    bool skippedAlive = false;
    director().replaceScene(RecordingScene::make(&calls, "skipped", &skippedAlive));
    director().replaceScene(RecordingScene::make(&calls, "b"));
    // Drops the entries of the first scene's arrival, leaving room for exactly four: two for a
    // leaving and two for b entering.
    calls.clear();
    step();
    ASSERT_EQ(calls.size(), 4u);
    // rfind with position 0 is a prefix test, which ignores the frame number at the end of the
    // entry.
    EXPECT_EQ(calls[2].rfind("b enter", 0), 0u);
    // The second request lets go of the first one's scene, and with the pool drained at the end of
    // the frame nothing holds it.
    EXPECT_FALSE(skippedAlive);
}

TEST_F(DirectorTest, ObjectMadeInAFrameDiesAtItsEndUnlessRetained) {
    run(eng::Scene::create());
    bool droppedAlive = false, keptAlive = false, childAlive = false;
    Mortal* kept = nullptr;
    auto* host = eng::Node::create();
    director().runningScene()->addChild(host);
    // The objects are made inside an action so that their autorelease falls within a frame, and
    // the pool drained at its end is the one that counts.
    host->runAction(eng::CallFuncN::create([&](eng::Node* node) {
        (new Mortal(&droppedAlive))->autorelease();
        kept = new Mortal(&keptAlive);
        kept->autorelease();
        // The count goes from 1 to 2 here; the pool takes its one back at the end of the frame,
        // leaving the 1 checked below.
        kept->retain();
        node->addChild(MortalNode::make(&childAlive)); // held by its parent
    }));
    step();
    EXPECT_FALSE(droppedAlive);
    EXPECT_TRUE(keptAlive);
    EXPECT_TRUE(childAlive);
    EXPECT_EQ(kept->referenceCount(), 1u);
    kept->release();
    EXPECT_FALSE(keptAlive);
    // The parent held the last reference, so the child dies at once, without waiting for a frame.
    host->removeAllChildren();
    EXPECT_FALSE(childAlive);
}

TEST_F(DirectorTest, PausedDirectorRunsNoActionsOrSchedulesAndResumesWhereItWas) {
    run(eng::Scene::create());
    auto* node = eng::Node::create();
    director().runningScene()->addChild(node);
    node->runAction(eng::MoveBy::create(0.1f, eng::Vec2(6, 0)));
    // A step is a sixtieth of a second, so 0.1 s takes 6 frames and 3 of them cover half of the 6
    // points.
    step(3);
    director().pause();
    step(30);
    // The 30 paused frames added nothing: the move still stands at its halfway point of 3.
    EXPECT_NEAR(node->position().x, 3, 1e-4);
    director().resume();
    step(3);
    // Exact, because an interval action ends on its target and not on a rounded sum.
    EXPECT_EQ(node->position().x, 6);
}

TEST_F(DirectorTest, StoppedAnimationRunsNothingButStillDrainsThePool) {
    run(eng::Scene::create());
    auto* node = eng::Node::create();
    director().runningScene()->addChild(node);
    node->runAction(eng::MoveBy::create(0.1f, eng::Vec2(6, 0)));
    const auto frames = director().frameCount();
    director().stopAnimation();
    bool alive = false;
    (new Mortal(&alive))->autorelease(); // made while the director is stopped
    step(10);
    EXPECT_EQ(node->position().x, 0);
    // Unlike a drawn frame, a step while stopped does not raise the frame counter.
    EXPECT_EQ(director().frameCount(), frames);
    EXPECT_FALSE(alive);
    director().startAnimation();
    // The full 6 frames are needed, since none of the stopped steps counted towards the move.
    step(6);
    EXPECT_EQ(node->position().x, 6);
}

// Records the back key, tilt readings and its own per-frame update.
class InputLayer : public eng::Layer {
public:
    static InputLayer* make(Calls* calls) {
        auto* layer = eng::createAutoreleased(new InputLayer, [](InputLayer* l) { return l->init(); });
        layer->calls_ = calls;
        return layer;
    }
    void keyBackClicked() override { calls_->push_back("back"); }
    void didAccelerate(const eng::Acceleration& reading) override {
        // Scaled by 10 and cut to a whole number so that the text is stable: 0.5 becomes "tilt 5".
        calls_->push_back("tilt " + std::to_string(int(reading.x * 10)));
    }
    void update(float) override { calls_->push_back("update"); }

private:
    Calls* calls_ = nullptr;
};

TEST_F(DirectorTest, QueuedInputArrivesAtTheNextFrameBeforeItsSchedules) {
    run(eng::Scene::create());
    // A reference of our own, because the layer is taken off the scene later and used after that.
    eng::RefPtr<InputLayer> layer = InputLayer::make(&calls);
    layer->setKeypadEnabled(true);
    layer->setAccelerometerEnabled(true);
    director().runningScene()->addChild(layer);
    layer->scheduleUpdate();
    director().deviceInput().queueBackKey();
    director().deviceInput().queueAcceleration({0.5, 0, 0, 0});
    EXPECT_TRUE(calls.empty());
    step();
    // Input comes first so that an update already sees the keys and tilt of its own frame.
    EXPECT_EQ(calls, (Calls{"back", "tilt 5", "update"}));
    calls.clear();
    layer->removeFromParent(); // off the scene: no input for it any more
    director().deviceInput().queueBackKey();
    director().deviceInput().queueAcceleration({0.2, 0, 0, 0});
    step();
    EXPECT_TRUE(calls.empty());
}

} // namespace

/*
 * Checks how the touch dispatcher hands touches to its delegates, by comparing the calls they
 * receive with the expected order. Box nodes claim touches by position and append each call to one
 * list owned by the fixture, so order across several boxes shows up in one place. The fixture runs
 * a scene, and add() both places a box in it and registers the box, because hit testing goes
 * through the node's parent. The last tests count the begins that reach a TouchLayer, which ties
 * taking touches to being in the running scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/SceneTest.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace {

using eng::Vec2;
using Calls = std::vector<std::string>;

// Claims the touches that begin inside its bounding box in world space.
class Box : public eng::Node, public eng::TouchDelegate {
public:
    static Box* make(Calls* calls, std::string name, eng::Rect frame) {
        auto* box = eng::createAutoreleased(new Box, [](Box* b) { return b->init(); });
        box->calls_ = calls;
        box->setName(std::move(name));
        box->setPosition(frame.origin);
        box->setContentSize(frame.size);
        return box;
    }
    eng::Rect worldBox() const {
        // The bounding box is in the parent's space, so only the parent's transform is applied.
        // With a parent at (100, 100) scaled by 2, an edge at 10 lands at 100 + 2 x 10 = 120.
        return parent() ? parent()->nodeToWorldTransform().applyToRect(boundingBox()) : boundingBox();
    }
    bool onTouchBegan(eng::Touch* touch) override {
        const bool mine = worldBox().containsPoint(touch->location());
        // Recorded before onBegan runs, so the began entry stands ahead of anything the callback
        // sets off. A miss leaves no entry, which lets an empty list mean that nobody claimed the
        // touch.
        if (mine) record("began", touch);
        if (mine && onBegan) onBegan();
        return mine;
    }
    void onTouchMoved(eng::Touch* touch) override { record("moved", touch); }
    void onTouchEnded(eng::Touch* touch) override { record("ended", touch); }
    void onTouchCancelled(eng::Touch* touch) override { record("cancelled", touch); }
    std::function<void()> onBegan;

private:
    void record(const char* phase, eng::Touch* touch) {
        calls_->push_back(name() + " " + phase + " " + std::to_string(touch->id()));
    }
    // Not owned. It must be set before the first touch arrives, since record() uses it unchecked.
    Calls* calls_ = nullptr;
};

class TouchDispatcherTest : public rvtest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        scene_ = eng::Scene::create();
        run(scene_);
    }
    eng::TouchDispatcher& touches() { return director().touchDispatcher(); }
    // Without a parent the box goes straight into the scene. A parent that is passed in must be in
    // the scene already for the box to have a world position.
    Box* add(const std::string& name, eng::Rect frame, int priority, bool swallows,
             eng::Node* parent = nullptr) {
        Box* box = Box::make(&calls_, name, frame);
        (parent ? parent : scene_)->addChild(box);
        touches().addTargetedDelegate(box, priority, swallows);
        return box;
    }
    // A plain pointer to the scene run in SetUp; a test that runs another scene must not use it
    // afterwards.
    eng::Scene* scene_ = nullptr;
    Calls calls_;
};

TEST_F(TouchDispatcherTest, HitTestsInWorldSpaceThroughScaledAndMovedParents) {
    auto* parent = eng::Node::create();
    parent->setPosition(100, 100);
    parent->setScale(2);
    scene_->addChild(parent);
    add("box", eng::Rect(10, 10, 20, 20), 0, true, parent); // world (120, 120) to (160, 160)
    struct Probe {
        Vec2 point;
        bool hit;
    };
    // The hits are one unit inside two opposite corners and the centre; (119, 140) and (161, 140)
    // are one unit outside. The last two points would suit the untransformed frame, (10, 10) to
    // (30, 30), in one or both coordinates, so they catch a parent's transform that is left out.
    for (const Probe& probe :
         {Probe{{121, 121}, true}, Probe{{159, 159}, true}, Probe{{140, 140}, true}, Probe{{119, 140}, false},
          Probe{{161, 140}, false}, Probe{{125, 30}, false}, Probe{{30, 30}, false}}) {
        SCOPED_TRACE(testing::Message() << probe.point.x << "," << probe.point.y);
        calls_.clear();
        tap(probe.point);
        EXPECT_EQ(calls_, probe.hit ? (Calls{"box began 0", "box ended 0"}) : Calls{});
    }
}

TEST_F(TouchDispatcherTest, LowerPriorityGoesFirstAndASwallowerKeepsItsTouches) {
    // Added first but with the higher number, so going first depends on priority and not on the
    // order of adding.
    add("back", eng::Rect(0, 0, 200, 200), 0, true);
    add("front", eng::Rect(50, 50, 50, 50), -10, true);
    // The drag ends at (150, 150), outside the front box and inside the back one. Position matters
    // only when the touch begins, so both moves and the end stay with the front box.
    drag({60, 60}, {150, 150}, 2);
    EXPECT_EQ(calls_, (Calls{"front began 0", "front moved 0", "front moved 0", "front ended 0"}));
    calls_.clear();
    tap({10, 10}); // outside the swallower: it claims nothing and the touch goes on
    EXPECT_EQ(calls_, (Calls{"back began 0", "back ended 0"}));
}

TEST_F(TouchDispatcherTest, DelegatesThatDoNotSwallowShareTouchesInPriorityOrder) {
    add("second", eng::Rect(0, 0, 100, 100), 5, false);
    add("first", eng::Rect(0, 0, 100, 100), 1, false);
    add("third", eng::Rect(0, 0, 100, 100), 5, false); // same priority: after the one added before it
    tap({50, 50});
    // Each phase reaches all three boxes before the next phase starts. The priorities 5, 1, 5 were
    // added in that order and are served as 1, 5, 5.
    EXPECT_EQ(calls_, (Calls{"first began 0", "second began 0", "third began 0", "first ended 0",
                             "second ended 0", "third ended 0"}));
}

TEST_F(TouchDispatcherTest, EachFingerGoesToTheDelegateThatClaimedIt) {
    add("left", eng::Rect(0, 0, 100, 100), 0, true);
    add("right", eng::Rect(200, 0, 100, 100), 0, true);
    touchBegan({50, 50}, 1);
    touchBegan({250, 50}, 2);
    touchMoved({260, 60}, 2);
    touchMoved({250, 50}, 1); // moves over the other box: still the left one's
    touchEnded({250, 50}, 1);
    touchEnded({260, 60}, 2);
    EXPECT_EQ(calls_, (Calls{"left began 1", "right began 2", "right moved 2", "left moved 1", "left ended 1",
                             "right ended 2"}));
}

TEST_F(TouchDispatcherTest, ChangesMadeDuringADeliveryApplyToTheNextTouch) {
    Box* first = add("first", eng::Rect(0, 0, 100, 100), 0, false);
    // Placed in the scene but not registered, so it can receive nothing until the callback below
    // registers it.
    Box* late = Box::make(&calls_, "late", eng::Rect(0, 0, 100, 100));
    scene_->addChild(late);
    Box* second = add("second", eng::Rect(0, 0, 100, 100), 1, false);
    first->onBegan = [&] {
        touches().removeDelegate(second);
        touches().addTargetedDelegate(late, -1, false);
        touches().addTargetedDelegate(first, -5, true); // there already: changes nothing
        // Must stay the last statement: the assignment destroys the lambda that is running,
        // captures included. It also keeps the second tap from repeating the changes.
        first->onBegan = nullptr;
    };
    tap({50, 50});
    // The removed box gets nothing, although its turn was still to come, and the newly added one
    // has to wait for the next touch.
    EXPECT_EQ(calls_, (Calls{"first began 0", "first ended 0"}));
    calls_.clear();
    tap({50, 50});
    // Proves that the repeated registration was ignored: at -5 and swallowing, first would have
    // taken this touch alone.
    EXPECT_EQ(calls_, (Calls{"late began 0", "first began 0", "late ended 0", "first ended 0"}));
}

TEST_F(TouchDispatcherTest, PriorityChangedDuringADeliveryHoldsFromTheNextTouch) {
    Box* first = add("first", eng::Rect(0, 0, 100, 100), 0, false);
    Box* second = add("second", eng::Rect(0, 0, 100, 100), 5, true);
    first->onBegan = [&] {
        touches().setPriority(second, -5);
        first->onBegan = nullptr;
    };
    touchBegan({50, 50});
    touchEnded({50, 50}); // both claimed it before the change: both see it end, in the new order
    EXPECT_EQ(calls_, (Calls{"first began 0", "second began 0", "second ended 0", "first ended 0"}));
    calls_.clear();
    tap({50, 50});
    // At -5 the swallowing box now goes ahead of the other, which therefore no longer sees the
    // touch at all.
    EXPECT_EQ(calls_, (Calls{"second began 0", "second ended 0"}));
}

// A delegate receives moves and ends only for a touch it claimed at its beginning, so without that
// claim there is nobody to deliver to.
TEST_F(TouchDispatcherTest, MovesAndEndsWithoutABeginAreIgnored) {
    add("box", eng::Rect(0, 0, 100, 100), 0, true);
    touchMoved({50, 50});
    touchEnded({50, 50});
    EXPECT_TRUE(calls_.empty());
}

TEST_F(TouchDispatcherTest, FingersBeyondAPhonesTenAreDroppedWithOneLine) {
    add("box", eng::Rect(0, 0, 100, 100), 0, false);
    const int held = static_cast<int>(eng::TouchDispatcher::kMaxTouches);
    // No finger is lifted, so each accepted one keeps its place and the last 50 find none free.
    for (int finger = 0; finger < held + 50; ++finger)
        touchBegan({50, 50}, finger);
    // Ids start at 0, so held - 1 is the last finger accepted and held is the first one dropped.
    EXPECT_EQ(std::count(calls_.begin(), calls_.end(), "box began " + std::to_string(held - 1)), 1);
    EXPECT_EQ(std::count(calls_.begin(), calls_.end(), "box began " + std::to_string(held)), 0);
    EXPECT_EQ(calls_.size(), eng::TouchDispatcher::kMaxTouches);
    // Fifty fingers are dropped, yet the log gets a single line.
    EXPECT_EQ(log().count("more than 10 fingers down at once"), 1);
    // A lifted finger makes room again.
    touchEnded({50, 50}, 0);
    // The large id shows that the limit is on how many fingers are down, not on the value of their
    // ids.
    touchBegan({50, 50}, 99999);
    EXPECT_EQ(calls_.back(), "box began 99999");
}

// A layer that records the touches it gets anywhere on the screen.
class TouchLayer : public eng::Layer {
public:
    static TouchLayer* make(int* touches) {
        auto* layer = eng::createAutoreleased(new TouchLayer, [](TouchLayer* l) { return l->init(); });
        layer->touches_ = touches;
        return layer;
    }
    // Counts begins only, and claims every touch wherever it falls.
    bool onTouchBegan(eng::Touch*) override {
        ++*touches_;
        return true;
    }

private:
    int* touches_ = nullptr;
};

TEST_F(TouchDispatcherTest, LayerTakesTouchesOnlyWhileInTheRunningScene) {
    int touched = 0;
    // The reference keeps the layer alive while it has no parent, both before it is added and
    // after it is removed, when hasDelegate() is still asked about it.
    eng::RefPtr<TouchLayer> layer = TouchLayer::make(&touched);
    layer->setTouchEnabled(true);
    tap({10, 10});
    // Enabling touches outside the running scene is remembered but has no effect yet; adding the
    // layer is enough to make it count.
    EXPECT_EQ(touched, 0);
    scene_->addChild(layer);
    tap({10, 10});
    EXPECT_EQ(touched, 1);
    layer->removeFromParent();
    tap({10, 10});
    EXPECT_EQ(touched, 1);
    EXPECT_FALSE(touches().hasDelegate(layer));
}

TEST_F(TouchDispatcherTest, LayerOfTheReplacedSceneStopsTakingTouches) {
    int touched = 0;
    auto* layer = TouchLayer::make(&touched);
    layer->setTouchEnabled(true);
    scene_->addChild(layer);
    touchBegan({10, 10});
    run(eng::Scene::create()); // the old scene, its layer with it, is gone after this frame
    touchEnded({10, 10});
    tap({10, 10});
    // The one begin came before the change of scene. Neither the end of that touch nor the new tap
    // may reach the old layer.
    EXPECT_EQ(touched, 1);
}

} // namespace

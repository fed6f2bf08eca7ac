/*
 * Exercises the node tree: drawing order, entering and leaving, removal with and without cleanup,
 * conversion between coordinate spaces, cascading colour and lookup by tag. Probe nodes append
 * their name to a shared list when drawn, entered or left, so order is checked by comparing lists.
 * SetUp() starts an empty scene, and nodes put under it are running at once. Parents own their
 * children, so a test that looks at a node after its removal holds it in a RefPtr.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/SceneTest.h"
#include "engine/Actions.h"
#include "engine/Scene.h"

namespace {

using eng::Vec2;
using Calls = std::vector<std::string>;

// Records when it is drawn, enters and leaves.
class Probe : public eng::Node {
public:
    static Probe* make(Calls* calls, std::string name, int zOrder = 0) {
        auto* probe = eng::createAutoreleased(new Probe, [](Probe* p) { return p->init(); });
        probe->calls_ = calls;
        probe->setName(std::move(name));
        probe->setZOrder(zOrder);
        return probe;
    }
    void draw(eng::Renderer&, const eng::AffineTransform&) override { calls_->push_back(name()); }
    void onEnter() override {
        // Recorded before the base call, which passes the event on to the children; a parent
        // therefore appears ahead of them, here and in onExit().
        calls_->push_back(name() + " enter");
        Node::onEnter();
    }
    void onExit() override {
        calls_->push_back(name() + " exit");
        Node::onExit();
    }

private:
    Calls* calls_ = nullptr;
};

class NodeTest : public rvtest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        scene_ = eng::Scene::create();
        run(scene_);
    }
    Calls drawn() {
        // Clears away enter and exit entries too, so that the result holds only the names drawn in
        // this one frame.
        calls_.clear();
        step();
        return calls_;
    }
    eng::Scene* scene_ = nullptr;
    Calls calls_;
};

TEST_F(NodeTest, DrawsByZOrderThenByArrival) {
    auto* parent = Probe::make(&calls_, "parent");
    scene_->addChild(parent);
    // Children with a negative z are drawn before the parent and the others after it. b, a and c
    // share z 1 and keep the order in which they were added.
    parent->addChild(Probe::make(&calls_, "b"), 1);
    parent->addChild(Probe::make(&calls_, "below"), -1);
    auto* a = Probe::make(&calls_, "a");
    parent->addChild(a, 1);
    parent->addChild(Probe::make(&calls_, "c"), 1);
    EXPECT_EQ(drawn(), (Calls{"below", "parent", "b", "a", "c"}));
    parent->reorderChild(a, 1); // reordering to the same z moves it after its equals
    EXPECT_EQ(drawn(), (Calls{"below", "parent", "b", "c", "a"}));
    a->setVisible(false);
    // Only a is skipped; hiding it does not disturb the order of the rest.
    EXPECT_EQ(drawn(), (Calls{"below", "parent", "b", "c"}));
}

TEST_F(NodeTest, EnterAndExitReachTheWholeSubtree) {
    eng::RefPtr<Probe> parent = Probe::make(&calls_, "parent");
    parent->addChild(Probe::make(&calls_, "child"));
    // The parent is not running yet, so adding a child to it enters nobody.
    EXPECT_TRUE(calls_.empty());
    scene_->addChild(parent);
    EXPECT_EQ(calls_, (Calls{"parent enter", "child enter"}));
    EXPECT_TRUE(parent->children()[0]->isRunning());
    calls_.clear();
    parent->addChild(Probe::make(&calls_, "late")); // joins a running parent: enters at once
    parent->removeFromParent();
    EXPECT_EQ(calls_, (Calls{"late enter", "parent exit", "child exit", "late exit"}));
    EXPECT_FALSE(parent->children()[0]->isRunning());
}

// On leaving, takes a sibling with it.
class SiblingRemover : public eng::Node {
public:
    // The sibling is not retained, so it must still be alive when this node leaves. Adding this
    // node to the parent ahead of the sibling takes care of that.
    static SiblingRemover* make(eng::Node* sibling) {
        auto* node = eng::createAutoreleased(new SiblingRemover, [](SiblingRemover* n) { return n->init(); });
        node->sibling_ = sibling;
        return node;
    }
    void onExit() override {
        if (sibling_ && sibling_->parent()) sibling_->removeFromParent();
        // Forgotten at once, because the removal may have destroyed the sibling, and a second exit
        // must not follow the pointer.
        sibling_ = nullptr;
        Node::onExit();
    }

private:
    eng::Node* sibling_ = nullptr;
};

TEST_F(NodeTest, ChildLeavingWithItsSiblingDoesNotTouchTheDeadSibling) {
    // The sibling is held by its parent alone, so removing it destroys it while the parent is
    // still walking its children.
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        eng::RefPtr<eng::Node> parent = eng::Node::create();
        scene_->addChild(parent);
        auto* sibling = Probe::make(&calls_, "sibling");
        parent->addChild(SiblingRemover::make(sibling));
        parent->addChild(sibling);
        step(); // the pool lets go of the new nodes
        // Three ways for the parent's children to leave: with their parent, by being removed from
        // it, or because the whole scene is replaced.
        if (way == 0) parent->removeFromParent();
        if (way == 1) parent->removeAllChildren();
        if (way == 2) run(eng::Scene::create());
        // The sibling is gone in each case; the remover may remain, as the parent is still held
        // here.
        EXPECT_LE(parent->childrenCount(), 1u);
        // Replacing the scene destroys the old one, so the member has to follow the running scene.
        scene_ = director().runningScene();
    }
}

TEST_F(NodeTest, RemovalWithCleanupStopsActionsWithoutItPausesThem) {
    eng::RefPtr<eng::Node> node = eng::Node::create();
    auto* child = eng::Node::create();
    node->addChild(child);
    scene_->addChild(node);
    child->runAction(eng::MoveBy::create(0.1f, Vec2(6, 0)));
    step(3);
    // Without cleanup the child's action is kept but gets no time: the 10 frames that follow leave
    // x at 3, and the last 3 of its 6 frames run after the node is back.
    scene_->removeChild(node, false);
    step(10);
    EXPECT_NEAR(child->position().x, 3, 1e-4);
    scene_->addChild(node);
    step(3);
    EXPECT_EQ(child->position().x, 6);

    child->runAction(eng::MoveBy::create(0.1f, Vec2(6, 0)));
    step(3);
    // Cleanup reaches the whole subtree: the action belongs to the child, not to the node being
    // removed.
    scene_->removeChild(node, true);
    EXPECT_EQ(child->runningActionCount(), 0u);
    scene_->addChild(node);
    step(10);
    // The second move started at 6 and ran for half of its 6 points, so 9 is where it was dropped.
    EXPECT_NEAR(child->position().x, 9, 1e-4);
}

TEST_F(NodeTest, ConvertsBetweenNodeAndWorldSpace) {
    auto* parent = eng::Node::create();
    parent->setPosition(100, 50);
    parent->setRotation(90); // clockwise: the child's x axis points down the screen
    parent->setScale(2);
    scene_->addChild(parent);
    auto* child = eng::Node::create();
    child->setContentSize({10, 20});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(10, 0);
    parent->addChild(child);

    const Vec2 centre = child->convertToWorldSpace(Vec2(5, 10)); // the anchor sits on its position
    // The child's position (10, 0) doubles to (20, 0), and the clockwise quarter turn makes that
    // (0, -20), giving (100, 50 - 20).
    EXPECT_NEAR(centre.x, 100, 1e-4);
    EXPECT_NEAR(centre.y, 30, 1e-4);
    const Vec2 corner = child->convertToWorldSpace(Vec2(10, 20));
    // The corner is (5, 10) from the anchor, so (15, 10) in the parent. Doubled that is (30, 20),
    // turned it is (20, -30), and the parent's position makes it (120, 20).
    EXPECT_NEAR(corner.x, 120, 1e-4);
    EXPECT_NEAR(corner.y, 20, 1e-4);
    const Vec2 back = child->convertToNodeSpace(corner);
    EXPECT_NEAR(back.x, 10, 1e-4);
    EXPECT_NEAR(back.y, 20, 1e-4);

    const eng::Rect box = child->boundingBox(); // in the parent's space, unrotated
    // The position (10, 0) less half the size (5, 10); the parent's scale and rotation play no
    // part.
    EXPECT_NEAR(box.minX(), 5, 1e-4);
    EXPECT_NEAR(box.minY(), -10, 1e-4);
    EXPECT_NEAR(box.size.width, 10, 1e-4);
    EXPECT_NEAR(box.size.height, 20, 1e-4);
}

TEST_F(NodeTest, OpacityAndColourReachChildrenOnlyWhereTheyCascade) {
    auto* parent = eng::Node::create();
    parent->setOpacity(128);
    scene_->addChild(parent);
    auto* child = eng::Node::create();
    child->setOpacity(128);
    child->setColor({200, 100, 50});
    parent->addChild(child);
    parent->setColor({128, 255, 0});
    step();
    // A hidden parent (a tile at opacity 0) leaves its pictures as they are.
    EXPECT_EQ(child->displayedOpacity(), 128);
    EXPECT_EQ(child->displayedColor(), (eng::Color3B{200, 100, 50}));
    // The switches belong to the parent, which decides whether its values are passed on; the child
    // needs no setting.
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    step();
    // Values multiply as fractions of 255: 128 x 128 / 255 is 64.25, cut to 64, and for red 200 x
    // 128 / 255 is 100.4, cut to 100.
    EXPECT_EQ(child->displayedOpacity(), 64);
    EXPECT_EQ(child->displayedColor(), (eng::Color3B{100, 100, 0}));
}

TEST_F(NodeTest, ChildrenByTag) {
    auto* parent = eng::Node::create();
    scene_->addChild(parent);
    auto* tagged = eng::Node::create();
    parent->addChild(tagged, 0, 7);
    parent->addChild(eng::Node::create(), 0, 8);
    EXPECT_EQ(parent->childByTag(7), tagged);
    parent->removeChildByTag(7);
    EXPECT_EQ(parent->childByTag(7), nullptr);
    // Only the child with tag 7 went; the one with tag 8 is still there.
    EXPECT_EQ(parent->childrenCount(), 1u);
    EXPECT_EQ(parent->childByTag(42), nullptr);
}

TEST_F(NodeTest, AddingAChildTwiceIsRefused) {
    auto* parent = eng::Node::create();
    auto* other = eng::Node::create();
    auto* child = eng::Node::create();
    parent->addChild(child);
    other->addChild(child);
    // The first parent keeps the child. The refusal is logged as a failed assertion and does not
    // stop the program, so a caller that wants to move a node must remove it first.
    EXPECT_EQ(child->parent(), parent);
    EXPECT_EQ(other->childrenCount(), 0u);
    EXPECT_TRUE(log().contains("Assert failed: addChild: child already has a parent"));
}

} // namespace

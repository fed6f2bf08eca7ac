/*
 * Runs the framework's own actions on live nodes: removal from the parent, random colour flashes,
 * following another node and the small bounce eases. Some tests let the scene step the actions,
 * others call update directly to fix the exact progress. References held by the tests keep nodes
 * readable after removal and let them count who still holds a node. The ease tests wrap an inner
 * action that stores its last progress, which shows what the curve passed on.
 */
#include <gtest/gtest.h>

#include "FQFramework.x9/actions/FQColorFlash.h"
#include "FQFramework.x9/actions/FQEaseSmallBounceIn.h"
#include "FQFramework.x9/actions/FQEaseSmallBounceOut.h"
#include "FQFramework.x9/actions/FQFollowNode.h"
#include "FQFramework.x9/util/FQMath.h"
#include "FQFramework.x9/actions/FQRemoveFromParentAndCleanUp.h"
#include "common/SceneTest.h"
#include "engine/ActionsCallback.h"
#include "engine/ActionsComposite.h"
#include "engine/Sprite.h"

namespace {

// An inner action that only remembers the progress it was given.
class Probe : public eng::ActionInterval {
public:
    static Probe* create(float duration) {
        return eng::createAutoreleased(new Probe, [&](Probe* p) { return p->initWithDuration(duration); });
    }
    void update(float progress) override { last = progress; }
    // The copy takes over the duration but not the recorded progress, so whatever it holds later
    // came from its own updates.
    Probe* clone() const override { return create(duration_); }
    // -1 is outside the normal progress range and so stands for "never updated".
    float last = -1;
};

class CustomActionsTest : public rvtest::SceneTest {};

TEST_F(CustomActionsTest, SequenceEndingInRemovalTakesTheNodeOut) {
    eng::Scene* scene = eng::Scene::create();
    run(scene);
    eng::Node* node = eng::Node::create();
    scene->addChild(node);
    // Without this reference the node could be destroyed on removal, and the checks below would
    // read a dead object.
    eng::RefPtr<eng::Node> watch = node;
    bool after = false;
    node->runAction(
        eng::Sequence::create({eng::DelayTime::create(0.05f), FQRemoveFromParentAndCleanUp::action(),
                               eng::CallFunc::create([&] { after = true; })}));
    // At 60 frames a second the 0.05 s delay lasts about three frames, so the node is still there
    // after two and gone after six.
    step(2);
    EXPECT_EQ(node->parent(), scene);
    step(4);
    EXPECT_EQ(node->parent(), nullptr);
    EXPECT_FALSE(node->isRunning());
    EXPECT_EQ(node->runningActionCount(), 0u);
    step(4);
    // Removal stops the node's actions, so whatever follows it in a sequence is not run.
    EXPECT_FALSE(after);
}

TEST_F(CustomActionsTest, RemovalAloneOnANodeHeldOnlyByItsParent) {
    eng::Scene* scene = eng::Scene::create();
    run(scene);
    eng::Node* node = eng::Node::create();
    scene->addChild(node);
    // Here nothing but the scene holds the node, so it may die while its own action is running.
    // The pointer is not used after this line; only the scene's children are checked.
    node->runAction(FQRemoveFromParentAndCleanUp::action());
    step(2);
    EXPECT_TRUE(scene->children().empty());
}

TEST_F(CustomActionsTest, ColorFlashDrawsRedGreenBlueAndSkipsNodesWithoutColour) {
    // The generator repeats itself for a given seed, so these three draws foretell the colour, in
    // the order red, green, blue.
    FQMath::setSeed(4);
    const int r = FQMath::RandomIntStartAtendAt(0, 255);
    const int g = FQMath::RandomIntStartAtendAt(0, 255);
    const int b = FQMath::RandomIntStartAtendAt(0, 255);

    eng::Sprite* sprite = eng::Sprite::create();
    FQColorFlash* flash = FQColorFlash::actionWithDuration(0.5f);
    flash->startWithTarget(sprite);
    // Seeding again right before the update makes the flash's draws the first three, whatever was
    // drawn in between.
    FQMath::setSeed(4);
    flash->update(0.3f);
    EXPECT_EQ(sprite->color(), (eng::Color3B{uint8_t(r), uint8_t(g), uint8_t(b)}));
    EXPECT_EQ(flash->clone()->duration(), 0.5f);

    eng::Node* plain = eng::Node::create();
    FQColorFlash* other = FQColorFlash::actionWithDuration(0.5f);
    other->startWithTarget(plain);
    other->update(1.0f);
    // A plain node has no colour to set: the flash must leave it at white without failing.
    EXPECT_EQ(plain->color(), eng::colors::white);
}

TEST_F(CustomActionsTest, FollowNodeTracksUntilTheFollowedNodeLeavesTheScene) {
    eng::Scene* scene = eng::Scene::create();
    run(scene);
    eng::Node* leader = eng::Node::create();
    eng::Node* follower = eng::Node::create();
    scene->addChild(leader);
    scene->addChild(follower);
    eng::RefPtr<eng::Node> watch = leader;
    follower->runAction(FQFollowNode::actionWithTarget(leader));
    leader->setPosition(30, 40);
    step();
    EXPECT_EQ(follower->position(), eng::Vec2(30, 40));
    EXPECT_EQ(watch->referenceCount(), 3u); // watch, scene, the action

    leader->removeFromParent();
    // Moving the leader after it has left gives a position the follower would show if it were
    // still tracking.
    leader->setPosition(1, 2);
    step(2);
    EXPECT_EQ(follower->runningActionCount(), 0u);
    EXPECT_EQ(watch->referenceCount(), 1u); // the finished action let go of it
    EXPECT_NE(follower->position(), eng::Vec2(1, 2));
}

TEST_F(CustomActionsTest, BounceTimeAtItsPoints) {
    FQEaseSmallBounce* ease = FQEaseSmallBounce::create(Probe::create(1));
    struct Case {
        float t, value, tolerance;
    };
    // The curve rises to 1 at 8/11, dips to 0.9375 at 9/11, is back at 1 at 10/11, dips to
    // 0.984375 at 21/22 and ends at 1. Zero tolerance demands the exact float; the joins between
    // pieces are allowed rounding.
    const Case cases[] = {
        {0.0f, 0.0f, 0},
        {0.5f, 0.47265625f, 0},
        {0.8181818f, 0.9375f, 0},
        {0.95454544f, 0.984375f, 0},
        {1.0f, 1.0f, 1e-6f},
        {8.0f / 11.0f, 1.0f, 1e-6f},
        {10.0f / 11.0f, 1.0f, 1e-6f},
        {0.72727f, 0.99999f, 1e-4f}, // the rise, just short of 8/11
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ease->bounceTime(c.t), c.value, c.tolerance) << c.t;
    EXPECT_EQ(ease->bounceTime(0.5f), 0.47265625f);
}

TEST_F(CustomActionsTest, BounceEasesReshapeTheInnerProgress) {
    Probe* plainInner = Probe::create(1);
    Probe* outInner = Probe::create(1);
    Probe* inInner = Probe::create(1);
    FQEaseSmallBounce* plain = FQEaseSmallBounce::create(plainInner);
    FQEaseSmallBounceOut* out = FQEaseSmallBounceOut::create(outInner);
    FQEaseSmallBounceIn* in = FQEaseSmallBounceIn::create(inInner);
    for (float t : {0.25f, 0.5f, 0.9f}) {
        plain->update(t);
        out->update(t);
        in->update(t);
        EXPECT_EQ(plainInner->last, t);
        EXPECT_EQ(outInner->last, out->bounceTime(t));
        // The "in" ease is the curve turned about its centre: at 0.5 it gives 1 - 0.47265625 =
        // 0.52734375.
        EXPECT_EQ(inInner->last, 1 - in->bounceTime(1 - t));
    }
    EXPECT_EQ(FQEaseSmallBounceOut::create(nullptr), nullptr);
    EXPECT_TRUE(log().contains("Assert failed: an ease needs an inner action"));

    // Copies keep their curve.
    FQEaseSmallBounceOut* copy = out->clone();
    // The cast holds because cloning an ease clones its inner action, and Probe's clone is again a
    // Probe.
    auto* copiedInner = static_cast<Probe*>(copy->inner());
    copy->update(0.5f);
    // A copy that had become the plain ease would have passed on 0.5 unchanged.
    EXPECT_EQ(copiedInner->last, 0.47265625f);
}

} // namespace

/*
 * Puts a table of action kinds through two checks: a clone taken from a running action must start
 * from its own beginning and end in the same look, and an action followed by its reverse must
 * bring the node back. Both tests start from equally prepared nodes, step the scene at 1/60 s and
 * compare what the actions changed. The last test checks the timing inside a reversed spawn, which
 * an end state alone would not show.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ActionTestFixture.h"

namespace {

using eng::Vec2;
using rvtest::ActionTest;

// What the actions change on a node.
struct Look {
    Vec2 position;
    float scaleX, scaleY, rotation;
    int opacity;
    bool visible;
};

Look lookOf(const eng::Node* node) {
    return {node->position(), node->scaleX(),  node->scaleY(),
            node->rotation(), node->opacity(), node->isVisible()};
}

// Opacity is a whole number, so rounding may leave it 1 off. Rotation is compared as it stands:
// 370 does not pass for 10.
void expectSameLook(const Look& a, const Look& b) {
    EXPECT_NEAR(a.position.x, b.position.x, 1e-3);
    EXPECT_NEAR(a.position.y, b.position.y, 1e-3);
    EXPECT_NEAR(a.scaleX, b.scaleX, 1e-4);
    EXPECT_NEAR(a.scaleY, b.scaleY, 1e-4);
    EXPECT_NEAR(a.rotation, b.rotation, 1e-3);
    EXPECT_NEAR(a.opacity, b.opacity, 1);
    EXPECT_EQ(a.visible, b.visible);
}

struct Kind {
    const char* name;
    std::function<eng::FiniteTimeAction*()> make;
    bool reversible;
};

// No row lasts longer than 0.3 s, or 18 frames, and the step counts in the tests rely on that.
const Kind kKinds[] = {
    {"MoveBy", [] { return eng::MoveBy::create(0.3f, Vec2(30, -10)); }, true},
    {"MoveTo", [] { return eng::MoveTo::create(0.3f, Vec2(30, -10)); }, false},
    {"ScaleTo", [] { return eng::ScaleTo::create(0.3f, 2, 0.5f); }, false},
    {"ScaleBy", [] { return eng::ScaleBy::create(0.3f, 2, 0.5f); }, true},
    {"RotateTo", [] { return eng::RotateTo::create(0.3f, 120); }, false},
    {"RotateBy", [] { return eng::RotateBy::create(0.3f, -400); }, true},
    {"BezierBy",
     [] {
         return eng::BezierBy::create(0.3f, {Vec2(0, 50), Vec2(40, 50), Vec2(40, 0)});
     },
     true},
    {"BezierTo",
     [] {
         return eng::BezierTo::create(0.3f, {Vec2(0, 50), Vec2(40, 50), Vec2(40, 0)});
     },
     false},
    {"FadeTo", [] { return eng::FadeTo::create(0.3f, 90); }, false},
    {"FadeOut", [] { return eng::FadeOut::create(0.3f); }, false}, // its reverse fades in from nothing
    {"Blink", [] { return eng::Blink::create(0.3f, 3); }, true},
    {"Place", [] { return eng::Place::create(Vec2(7, 8)); }, false},
    {"DelayTime", [] { return eng::DelayTime::create(0.3f); }, true},
    {"Sequence",
     [] {
         return eng::Sequence::create(
             {eng::MoveBy::create(0.1f, Vec2(5, 0)), eng::RotateBy::create(0.2f, 30)});
     },
     true},
    {"Spawn",
     [] {
         return eng::Spawn::create({eng::MoveBy::create(0.1f, Vec2(5, 0)), eng::ScaleBy::create(0.3f, 3)});
     },
     true},
    {"Repeat", [] { return eng::Repeat::create(eng::MoveBy::create(0.1f, Vec2(0, 4)), 3); }, true},
    {"EaseBackOut", [] { return eng::EaseBackOut::create(eng::MoveBy::create(0.3f, Vec2(9, 9))); }, true},
    {"EaseElasticOut", [] { return eng::EaseElasticOut::create(eng::ScaleBy::create(0.3f, 2), 0.4f); },
     false},
};

class ActionKindTest : public ActionTest, public ::testing::WithParamInterface<Kind> {
protected:
    // Position, rotation and opacity start away from zero, so an action that ignored its node's
    // start would show in the final look.
    eng::Node* freshNode() {
        auto* node = eng::Node::create();
        node->setPosition(3, 4);
        node->setRotation(10);
        node->setOpacity(200);
        scene_->addChild(node);
        return node;
    }
};

TEST_P(ActionKindTest, CloneOfARunningActionStartsAfreshAndEndsTheSame) {
    eng::Node* first = freshNode();
    eng::Node* second = freshNode();
    // Place is over after its first frame, long before the clone is made at frame 7; this
    // reference keeps the original alive until then.
    eng::RefPtr<eng::FiniteTimeAction> original = GetParam().make();
    first->runAction(original);
    step(7);
    second->runAction(original->clone());
    // Had the clone kept the original's progress, a 0.3 s MoveBy would cover only the last 11 of
    // its 18 frames and end short.
    step(30);
    expectSameLook(lookOf(second), lookOf(first));
    EXPECT_EQ(second->runningActionCount(), 0u);
}

TEST_P(ActionKindTest, ReverseUndoesTheAction) {
    eng::Node* node = freshNode();
    const Look before = lookOf(node);
    eng::FiniteTimeAction* action = GetParam().make();
    eng::FiniteTimeAction* reversed = action->reverse();
    // By now reverse() has been called on every kind, but its result is checked for the reversible
    // ones only.
    if (!GetParam().reversible) return;
    ASSERT_NE(reversed, nullptr);
    EXPECT_FLOAT_EQ(reversed->duration(), action->duration());
    node->runAction(eng::Sequence::create({action, reversed}));
    // 18 frames forward and 18 back.
    step(36);
    EXPECT_EQ(node->runningActionCount(), 0u);
    expectSameLook(lookOf(node), before);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ActionKindTest, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ActionTest, ReversedSpawnEndsItsShorterActionsLast) {
    // Forward the move ends after 0.1 s; reversed it must wait and end with the spawn.
    auto* spawn =
        eng::Spawn::create({eng::MoveBy::create(0.1f, Vec2(10, 0)), eng::RotateBy::create(0.3f, 90)});
    // The reversed move waits 0.2 s, or 12 frames, and then takes 6: still at 0 after frame 11, at
    // -10 after frame 18.
    node_->runAction(spawn->reverse());
    step(11);
    EXPECT_EQ(node_->position().x, 0);
    step(7);
    EXPECT_EQ(node_->position().x, -10);
}

} // namespace

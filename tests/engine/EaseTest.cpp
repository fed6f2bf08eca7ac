/*
 * Checks the easing actions against known points of their curves, and their cloning, reversal and
 * refusal of bad arguments. Each curve wraps the same one-second move of 1000 points, so the
 * node's x divided by 1000 is the value of the curve. The parameterised tests run once for each
 * table entry; the plain ones at the end cover cases that need no curve. Timing rests on 60 steps
 * to a second.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ActionTestFixture.h"

namespace {

using eng::Vec2;
using rvtest::ActionTest;

// An ease around a 1 s move of 1000 points, and its curve's closed-form values at
// t = 0.25, 0.5 and 0.75.
struct Curve {
    // Also becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::function<eng::ActionInterval*(eng::ActionInterval*)> make;
    float at[3];
};

// The out curves mirror the in curves, which gives a check on new numbers: BackOut at 0.25 is 1
// minus BackIn at 0.75, that is 1 - 0.1825903 = 0.8174097.
const Curve kCurves[] = {
    {"SineIn",
     [](eng::ActionInterval* a) { return eng::EaseSineIn::create(a); },
     {0.0761205f, 0.2928932f, 0.6173166f}},
    {"SineOut",
     [](eng::ActionInterval* a) { return eng::EaseSineOut::create(a); },
     {0.3826834f, 0.7071068f, 0.9238795f}},
    {"SineInOut",
     [](eng::ActionInterval* a) { return eng::EaseSineInOut::create(a); },
     {0.1464466f, 0.5f, 0.8535534f}},
    {"BackIn",
     [](eng::ActionInterval* a) { return eng::EaseBackIn::create(a); },
     {-0.0641366f, -0.0876975f, 0.1825903f}},
    {"BackOut",
     [](eng::ActionInterval* a) { return eng::EaseBackOut::create(a); },
     {0.8174097f, 1.0876975f, 1.0641366f}},
    {"BounceOut",
     [](eng::ActionInterval* a) { return eng::EaseBounceOut::create(a); },
     {0.47265625f, 0.765625f, 0.97265625f}},
    {"ElasticOut",
     [](eng::ActionInterval* a) { return eng::EaseElasticOut::create(a); },
     {1 - 0.0883883f, 1.015625f, 1.0055243f}},
    {"ElasticOutPeriod05",
     [](eng::ActionInterval* a) { return eng::EaseElasticOut::create(a, 0.5f); },
     {1.1767767f, 0.96875f, 1.0055243f}},
    {"ExponentialIn",
     [](eng::ActionInterval* a) { return eng::EaseExponentialIn::create(a); },
     {0.0055243f, 0.03125f, 0.1767767f}},
    {"ExponentialOut",
     [](eng::ActionInterval* a) { return eng::EaseExponentialOut::create(a); },
     {0.8232233f, 0.96875f, 0.9944757f}},
    {"PassThrough", [](eng::ActionInterval* a) { return eng::ActionEase::create(a); }, {0.25f, 0.5f, 0.75f}},
};

// Takes the node and scene from ActionTest and only the parameter from googletest, so that there
// is a single test base class.
class EaseTest : public ActionTest, public ::testing::WithParamInterface<Curve> {};

TEST_P(EaseTest, MovesAlongItsCurveAndEndsExactly) {
    const Curve& curve = GetParam();
    node_->runAction(curve.make(eng::MoveBy::create(1.0f, Vec2(1000, 0))));
    EXPECT_EQ(node_->position().x, 0);
    for (float expected : curve.at) {
        // 15 frames are a quarter of a second, which lands on t = 0.25, 0.5 and 0.75 in turn.
        step(15);
        EXPECT_NEAR(node_->position().x, 1000 * expected, 0.02f);
    }
    step(15);
    // Some formulas miss 1 at the end: 1 - 2^(-10t) gives 0.99902 at t = 1, or 999.02 points. The
    // ease has to finish on the target itself.
    EXPECT_EQ(node_->position().x, 1000);
    EXPECT_EQ(node_->runningActionCount(), 0u);
}

TEST_P(EaseTest, CloneIsAFreshCopyThatRunsTheSame) {
    const Curve& curve = GetParam();
    eng::Action* original = node_->runAction(curve.make(eng::MoveBy::create(1.0f, Vec2(1000, 0))));
    // The original is a third of the way through when it is cloned, so a clone that copied the
    // elapsed time would be ahead at the first check.
    step(20);
    auto* other = eng::Node::create();
    scene_->addChild(other);
    other->runAction(original->clone());
    step(15);
    EXPECT_NEAR(other->position().x, 1000 * curve.at[0], 0.02f);
    // 15 + 45 = 60 frames, the clone's whole second.
    step(45);
    EXPECT_EQ(other->position().x, 1000);
}

INSTANTIATE_TEST_SUITE_P(Curves, EaseTest, ::testing::ValuesIn(kCurves),
                         [](const ::testing::TestParamInfo<Curve>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ActionTest, EasesRefuseAMissingActionOrPeriod) {
    EXPECT_EQ(eng::EaseSineIn::create(nullptr), nullptr);
    EXPECT_EQ(eng::ActionEase::create(nullptr), nullptr);
    EXPECT_EQ(eng::EaseElasticOut::create(eng::DelayTime::create(1), 0), nullptr);
    // One logged assertion for each of the three refusals; the zero period counts as missing, as
    // the elastic formula divides by it.
    EXPECT_EQ(log().count("Assert failed:"), 3);
}

TEST_F(ActionTest, EaseReversesToItsMirror) {
    // Sine in reversed is sine out on the reversed move: back at a quarter of the way after
    // t where sine out has covered three quarters.
    auto* ease = eng::EaseSineIn::create(eng::MoveBy::create(1.0f, Vec2(1000, 0)));
    auto* back = ease->reverse();
    ASSERT_NE(dynamic_cast<eng::EaseSineOut*>(back), nullptr);
    node_->setPosition(1000, 0);
    node_->runAction(back);
    step(30);
    // Half way in time sine out has covered 0.7071 of the way back from 1000, which leaves the
    // node at about 292.9.
    EXPECT_NEAR(node_->position().x, 1000 * (1 - 0.7071068f), 0.02f);
    // Null stands for no reverse, either because the ease has none or, in the next line, because
    // the action inside it has none.
    EXPECT_EQ(eng::EaseBounceOut::create(eng::MoveBy::create(1, Vec2()))->reverse(), nullptr);
    EXPECT_EQ(eng::EaseSineIn::create(eng::MoveTo::create(1, Vec2()))->reverse(), nullptr);
}

} // namespace

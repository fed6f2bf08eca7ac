/*
 * Checks the values that moves, curves, scales and rotations give a node, halfway and at the end.
 * Midpoints are compared with a tolerance, while most end values must match exactly, because a
 * start plus a rounded difference can miss the target by a last digit. The tests also cover
 * several moves on one node at once and durations of zero, below zero or not a number.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ActionTestFixture.h"

namespace {

using eng::Vec2;
using rvtest::ActionTest;

TEST_F(ActionTest, MoveToEndsExactlyOnItsPointFromAnyStart) {
    node_->setPosition(0.1f, 0.7f);
    node_->runAction(eng::MoveTo::create(0.5f, Vec2(0.3f, 100.9f)));
    step(15);
    EXPECT_NEAR(node_->position().x, 0.2f, 1e-4);
    EXPECT_EQ(framesUntilDone(node_), 15);
    EXPECT_EQ(node_->position(), Vec2(0.3f, 100.9f));
}

TEST_F(ActionTest, MovesOnOneNodeAddUpAndKeepOutsideChanges) {
    node_->runAction(eng::MoveBy::create(0.5f, Vec2(30, 0)));
    node_->runAction(eng::MoveBy::create(0.5f, Vec2(0, 60)));
    node_->runAction(eng::BezierBy::create(0.5f, {Vec2(0, 20), Vec2(10, 20), Vec2(10, 0)}));
    step(10);
    node_->setPosition(node_->position() + Vec2(100, 0)); // someone else moves it meanwhile
    // The frame count is unaffected by the outside change. In x the parts add up to 30 + 10 + 100
    // = 140; in y the curve ends where it began, leaving the 60 of the second move.
    EXPECT_EQ(framesUntilDone(node_), 20);
    EXPECT_NEAR(node_->position().x, 140, 1e-3);
    EXPECT_NEAR(node_->position().y, 60, 1e-3);
}

TEST_F(ActionTest, BezierFollowsTheCubicThroughItsControlPoints) {
    node_->setPosition(10, 10);
    // BezierTo takes these as positions, not as offsets from the start at (10, 10).
    const eng::BezierConfig curve{Vec2(10, 90), Vec2(90, 90), Vec2(90, 10)};
    node_->runAction(eng::BezierTo::create(1.0f, curve));
    step(30);
    // At t = 1/2 the cubic is (P0 + 3 C1 + 3 C2 + P3) / 8.
    EXPECT_NEAR(node_->position().x, 50, 1e-3);
    // (10 + 3 * 90 + 3 * 90 + 10) / 8 = 70; likewise x is (10 + 30 + 270 + 90) / 8 = 50.
    EXPECT_NEAR(node_->position().y, 70, 1e-3);
    step(30);
    EXPECT_EQ(node_->position(), Vec2(90, 10));
}

TEST_F(ActionTest, ScalesEndOnTheirValues) {
    node_->runAction(eng::ScaleTo::create(0.1f, 1.15f, 0.85f));
    step(6);
    EXPECT_EQ(node_->scaleX(), 1.15f);
    EXPECT_EQ(node_->scaleY(), 0.85f);
    node_->setScale(2);
    // Factors on the current scale of 2: x goes to 3, passing 2.5 halfway, and y goes to 0.5.
    node_->runAction(eng::ScaleBy::create(0.1f, 1.5f, 0.25f));
    step(3);
    EXPECT_NEAR(node_->scaleX(), 2.5f, 1e-4);
    step(3);
    EXPECT_EQ(node_->scaleX(), 3);
    EXPECT_EQ(node_->scaleY(), 0.5f);
}

// Angles in degrees; halfway may be given as any equivalent angle.
struct Turn {
    float from, to, halfway;
};

class RotateToTest : public ActionTest, public ::testing::WithParamInterface<Turn> {};

TEST_P(RotateToTest, TurnsTheShorterWayAndEndsOnTheAngle) {
    const Turn turn = GetParam();
    node_->setRotation(turn.from);
    node_->runAction(eng::RotateTo::create(0.5f, turn.to));
    step(15);
    // Compared modulo a full turn: from -170 to 170 the shorter way passes -180, which must match
    // 180.
    EXPECT_NEAR(std::remainder(node_->rotation() - turn.halfway, 360.0f), 0, 1e-3) << node_->rotation();
    step(15);
    // Here whole turns do count: from 720 the action turns by 90 but must end on 90, not 810.
    EXPECT_EQ(node_->rotation(), turn.to);
}

INSTANTIATE_TEST_SUITE_P(Angles, RotateToTest,
                         ::testing::Values(Turn{0, 90, 45}, Turn{350, 10, 0}, Turn{10, 350, 0},
                                           Turn{0, -5, -2.5f}, Turn{720, 90, 45}, Turn{-170, 170, 180},
                                           Turn{5, 0, 2.5f}));

TEST_F(ActionTest, RotateByTurnsClockwiseByItsDegrees) {
    node_->setRotation(30);
    node_->runAction(eng::RotateBy::create(0.5f, -480));
    // Half of -480 from 30 is -210. The angle is not wrapped, and the full turn is not shortened.
    step(15);
    EXPECT_NEAR(node_->rotation(), -210, 1e-3);
    step(15);
    EXPECT_EQ(node_->rotation(), -450);
}

TEST_F(ActionTest, ZeroDurationIntervalsActAtOnceInTheirFrame) {
    node_->runAction(eng::Sequence::create({eng::MoveBy::create(0, Vec2(0, -300)), eng::ScaleTo::create(0, 0),
                                            eng::DelayTime::create(0.05f), eng::ScaleTo::create(0.05f, 1)}));
    // Both zero-length actions finish here without using time, so the delay gets this whole frame.
    // Delay and last scale take six frames together, five of them still to come.
    step();
    EXPECT_EQ(node_->position(), Vec2(0, -300));
    EXPECT_EQ(node_->scaleX(), 0);
    EXPECT_EQ(framesUntilDone(node_), 5);
    EXPECT_EQ(node_->scaleX(), 1);
}

TEST_F(ActionTest, NegativeOrMissingDurationActsAtOnceAndIsReported) {
    node_->runAction(eng::MoveBy::create(-1, Vec2(5, 0)));
    // NaN compares false with everything, so a plain "less than zero" test would let it through.
    node_->runAction(eng::MoveBy::create(std::nanf(""), Vec2(0, 5)));
    step();
    EXPECT_EQ(node_->position(), Vec2(5, 5));
    EXPECT_EQ(node_->runningActionCount(), 0u);
    EXPECT_EQ(log().count("Assert failed: an action's duration must be zero or more"), 2);
}

} // namespace

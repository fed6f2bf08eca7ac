/*
 * Checks how actions share out time when they are combined in sequences, spawns and repeats,
 * counted in frames of 1/60 s. Time left over when one action ends must go to the next within the
 * same frame, so that chains neither lose frames nor drift. Further tests cover call-backs that
 * end the run or start new actions while the composite is being stepped, pausing, and the
 * arguments that the composites refuse. Call-backs write to local variables of the test, which the
 * expectations then read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ActionTestFixture.h"

namespace {

using eng::Vec2;
using rvtest::ActionTest;

TEST_F(ActionTest, IntervalIsDoneAfterExactlyItsFrames) {
    // Float sums of 1/60 fall short of some of these durations; each must still end on time.
    for (int frames : {1, 6, 18, 30, 60, 90, 120, 600}) {
        SCOPED_TRACE(frames);
        node_->setPosition(0, 0);
        node_->runAction(eng::MoveBy::create(frames / 60.0f, Vec2(10, 0)));
        // For a duration of one frame this is step(0): the action is running but has not moved the
        // node yet.
        step(frames - 1);
        EXPECT_EQ(node_->runningActionCount(), 1u);
        EXPECT_LT(node_->position().x, 10);
        step();
        EXPECT_EQ(node_->runningActionCount(), 0u);
        // Compared exactly: the last step must land on the full offset, not on a sum of rounded
        // parts.
        EXPECT_EQ(node_->position(), Vec2(10, 0));
    }
}

TEST_F(ActionTest, SequenceHandsOverInTheFrameOfTheBoundary) {
    long callbackFrame = -1;
    Vec2 atCallback;
    node_->runAction(
        eng::Sequence::create({eng::MoveBy::create(0.1f, Vec2(10, 0)), eng::CallFunc::create([&] {
                                   callbackFrame = long(director().frameCount());
                                   atCallback = node_->position();
                               }),
                               eng::MoveBy::create(0.1f, Vec2(0, 10))}));
    // Read before the first step. The sixth step still sees this count plus 5 in the call-back,
    // hence the 5 expected below.
    const long first = long(director().frameCount());
    step(5);
    EXPECT_EQ(callbackFrame, -1);
    step();
    EXPECT_EQ(callbackFrame - first, 5); // the sixth frame after running it
    EXPECT_EQ(atCallback, Vec2(10, 0));
    // The second move also takes six frames, so the call-back between the two costs none: 12
    // frames for 0.2 s.
    EXPECT_EQ(framesUntilDone(node_), 6);
    EXPECT_EQ(node_->position(), Vec2(10, 10));
}

TEST_F(ActionTest, SequenceSplitsAFrameBetweenTheActionsItSpans) {
    // Half a frame, a frame, half a frame: the first frame ends halfway through the second move.
    const float half = 1.0f / 120;
    node_->runAction(eng::Sequence::create({eng::MoveBy::create(half, Vec2(10, 0)),
                                            eng::MoveBy::create(half * 2, Vec2(0, 10)),
                                            eng::MoveBy::create(half, Vec2(10, 0))}));
    // Of the 2/120 s in this frame the first move uses 1/120 and the second gets the other 1/120,
    // half its length: y is 5. The next frame finishes the second move and runs the whole third.
    step();
    EXPECT_EQ(node_->position().x, 10);
    EXPECT_NEAR(node_->position().y, 5, 1e-3);
    step();
    EXPECT_EQ(node_->position(), Vec2(20, 10));
    EXPECT_EQ(node_->runningActionCount(), 0u);
}

TEST_F(ActionTest, InstantActionsOfASequenceRunTogetherInOneFrame) {
    std::vector<std::string> calls;
    node_->runAction(eng::Sequence::create({eng::CallFunc::create([&] { calls.push_back("a"); }),
                                            eng::Place::create(Vec2(5, 5)), eng::Hide::create(),
                                            eng::CallFunc::create([&] { calls.push_back("b"); })}));
    // None of the four takes any time, so a single step runs them all, in list order.
    step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(node_->position(), Vec2(5, 5));
    EXPECT_FALSE(node_->isVisible());
    EXPECT_EQ(node_->runningActionCount(), 0u);
}

TEST_F(ActionTest, SpawnOfUnequalLengthsEndsWithTheLongest) {
    node_->runAction(
        eng::Spawn::create({eng::MoveBy::create(0.1f, Vec2(10, 0)), eng::RotateBy::create(0.2f, 90)}));
    // Frame 6 of 12: the move is complete and stays at its end while the rotation is halfway, at
    // 45 of 90 degrees.
    step(6);
    EXPECT_EQ(node_->position(), Vec2(10, 0));
    EXPECT_NEAR(node_->rotation(), 45, 1e-3);
    step(5);
    EXPECT_EQ(node_->runningActionCount(), 1u);
    step();
    EXPECT_EQ(node_->runningActionCount(), 0u);
    EXPECT_EQ(node_->rotation(), 90);
}

TEST_F(ActionTest, RepeatRunsItsRoundsBackToBack) {
    int calls = 0;
    node_->runAction(eng::Repeat::create(eng::Sequence::create({eng::MoveBy::create(0.1f, Vec2(10, 0)),
                                                                eng::CallFunc::create([&] { ++calls; })}),
                                         3));
    // A round is six frames, and its call-back runs in the frame that ends the move. Rounds
    // therefore end at frames 6, 12 and 18; after 17 frames two are counted.
    step(6);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node_->position(), Vec2(10, 0));
    step(11);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(node_->runningActionCount(), 1u);
    step();
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(node_->runningActionCount(), 0u);
    EXPECT_EQ(node_->position(), Vec2(30, 0));
}

TEST_F(ActionTest, RepeatOfInstantActionsRunsEveryRoundInOneFrame) {
    int calls = 0;
    node_->runAction(eng::Repeat::create(eng::CallFunc::create([&] { ++calls; }), 4));
    // A round without length uses up no time, so all four fall into the first frame.
    step();
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(node_->runningActionCount(), 0u);
}

TEST_F(ActionTest, RepeatForeverDoesNotDriftOverAThousandRounds) {
    int rounds = 0;
    node_->runAction(eng::RepeatForever::create(eng::Sequence::create(
        {eng::MoveBy::create(0.1f, Vec2(1, 0)), eng::CallFunc::create([&] { ++rounds; })})));
    // 1000 rounds of six frames end exactly at frame 6000. A small error carried over from each
    // round would shift that frame.
    step(5999);
    EXPECT_EQ(rounds, 999);
    step();
    EXPECT_EQ(rounds, 1000);
    EXPECT_NEAR(node_->position().x, 1000, 1e-3);
    EXPECT_EQ(node_->runningActionCount(), 1u);
}

TEST_F(ActionTest, RepeatForeverShorterThanAFrameRunsEveryRoundItOwes) {
    int rounds = 0;
    // A round of a third of a frame: three rounds each frame.
    node_->runAction(eng::RepeatForever::create(eng::Sequence::create(
        {eng::DelayTime::create(1.0f / 180), eng::CallFunc::create([&] { ++rounds; })})));
    step(10);
    EXPECT_EQ(rounds, 30);
}

// How a call-back inside a composite ends the run on its node.
struct Ending {
    const char* name;
    // Gets the node that the action runs on.
    std::function<void(eng::Node*)> call;
};

class ActionEndingTest : public ActionTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(ActionEndingTest, NothingAfterTheCallBackRunsOnTheNode) {
    // Two of the endings take the node out of the scene, which may have held the last reference to
    // it.
    eng::RefPtr<eng::Node> node = node_; // to look at it after it has left
    bool laterStepRan = false;
    // Makes a new call-back action on each call; it must never run, as it comes right after the
    // ending one.
    auto later = [&] { return eng::CallFunc::create([&] { laterStepRan = true; }); };
    auto ending = eng::CallFuncN::create(GetParam().call);
    // The call-back sits in a sequence inside a repeat inside a spawn next to a longer move.
    node_->runAction(eng::Spawn::create(
        {eng::Repeat::create(eng::Sequence::create({eng::MoveBy::create(0.1f, Vec2(10, 0)), ending, later(),
                                                    eng::MoveBy::create(0.1f, Vec2(10, 0))}),
                             2),
         eng::MoveBy::create(1.0f, Vec2(0, 100))}));
    // The first 0.1 s move ends in frame 6 and the ending call-back follows in that same frame.
    step(6);
    EXPECT_FALSE(laterStepRan);
    // Only x is fixed to a value. Whether the 1 s move beside the repeat still takes its sixth
    // step in this frame is left open, so the whole position is recorded and must not change
    // afterwards.
    const Vec2 stoppedAt = node->position();
    EXPECT_EQ(stoppedAt.x, 10);
    // Long enough for the 1 s move and both rounds of the repeat to have finished, had anything
    // gone on running.
    step(60);
    EXPECT_FALSE(laterStepRan);
    EXPECT_EQ(node->position(), stoppedAt);
    EXPECT_EQ(node->runningActionCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, ActionEndingTest,
    ::testing::Values(Ending{"RemoveWithCleanup", [](eng::Node* n) { n->removeFromParentAndCleanup(true); }},
                      Ending{"StopAllActions", [](eng::Node* n) { n->stopAllActions(); }},
                      Ending{"ParentRemovesAll", [](eng::Node* n) { n->parent()->removeAllChildren(); }}),
    [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

TEST_F(ActionTest, NodeHeldOnlyByItsParentSurvivesRemovingItselfMidSequence) {
    int after = 0;
    node_->runAction(eng::Sequence::create(
        {eng::DelayTime::create(0.05f), eng::CallFuncN::create([](eng::Node* n) { n->removeFromParent(); }),
         eng::CallFunc::create([&] { ++after; })}));
    // A raw pointer, so clearing it releases nothing. The node may be gone once its parent drops
    // it in frame 3, and the test must not touch it after that.
    node_ = nullptr;
    step(10);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(scene_->childrenCount(), 0u);
}

TEST_F(ActionTest, ActionsStartedByACallBackTakeTheirFirstStepNextFrame) {
    node_->runAction(
        eng::Sequence::create({eng::DelayTime::create(0.05f), eng::CallFuncN::create([](eng::Node* n) {
                                   n->runAction(eng::MoveBy::create(0.05f, Vec2(3, 0)));
                               })}));
    // The call-back runs in frame 3. Had the new move been stepped in that frame too, x would
    // already be above 0.
    step(3);
    EXPECT_EQ(node_->position().x, 0);
    step(3);
    EXPECT_EQ(node_->position(), Vec2(3, 0));
}

TEST_F(ActionTest, PausedNodeKeepsItsActionsWaiting) {
    node_->runAction(eng::MoveBy::create(0.1f, Vec2(6, 0)));
    step(3);
    node_->pauseSchedulerAndActions();
    // Half of the move is done. The 30 paused frames must not be made up later: after resuming, it
    // still needs its other three.
    step(30);
    EXPECT_NEAR(node_->position().x, 3, 1e-4);
    node_->resumeSchedulerAndActions();
    step(3);
    EXPECT_EQ(node_->position(), Vec2(6, 0));
}

TEST_F(ActionTest, CompositesRefuseEmptyOrMissingActions) {
    EXPECT_EQ(eng::Sequence::create({}), nullptr);
    // One null among valid actions is enough to refuse the whole sequence.
    EXPECT_EQ(eng::Sequence::create({eng::DelayTime::create(1), nullptr}), nullptr);
    EXPECT_EQ(eng::Spawn::create(std::vector<eng::FiniteTimeAction*>{}), nullptr);
    EXPECT_EQ(eng::Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(eng::Repeat::create(eng::DelayTime::create(1), 0), nullptr);
    EXPECT_EQ(eng::RepeatForever::create(nullptr), nullptr);
    // A round of no length would never use up a frame's time, so repeating it forever could not
    // end.
    EXPECT_EQ(eng::RepeatForever::create(eng::DelayTime::create(0)), nullptr);
    // One report for each of the seven refusals above.
    EXPECT_EQ(log().count("Assert failed:"), 7);
}

} // namespace

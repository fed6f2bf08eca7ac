/*
 * Checks opacity and visibility under fades, blinking, showing and hiding. Fades are read halfway
 * and at the end, so that the start value they use shows as well as their target. Blink must put
 * back the visibility it found, whether it runs to its end or is stopped.
 */
#include <gtest/gtest.h>

#include <string>

#include "ActionTestFixture.h"

namespace {

using rvtest::ActionTest;

TEST_F(ActionTest, FadeToGoesFromTheCurrentOpacity) {
    node_->setOpacity(255);
    node_->runAction(eng::FadeTo::create(0.5f, 55));
    step(15);
    // Halfway from 255 to 55.
    EXPECT_EQ(node_->opacity(), 155);
    step(15);
    EXPECT_EQ(node_->opacity(), 55);
}

TEST_F(ActionTest, FadeInAndOutSpanTheWholeRange) {
    node_->setOpacity(200);
    node_->runAction(eng::FadeIn::create(0.5f));
    step(15);
    // Half of 255, rounded up from 127.5. FadeIn starts at 0 whatever the node had: from 200 it
    // would be near 228. FadeOut likewise starts at 255, not at 40.
    EXPECT_EQ(node_->opacity(), 128);
    step(15);
    EXPECT_EQ(node_->opacity(), 255);
    node_->setOpacity(40);
    node_->runAction(eng::FadeOut::create(0.5f));
    step(15);
    EXPECT_EQ(node_->opacity(), 128);
    step(15);
    EXPECT_EQ(node_->opacity(), 0);
    EXPECT_NE(dynamic_cast<eng::FadeOut*>(eng::FadeIn::create(1)->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<eng::FadeIn*>(eng::FadeOut::create(1)->reverse()), nullptr);
}

TEST_F(ActionTest, OvershootingEaseKeepsOpacityInRange) {
    node_->setOpacity(0);
    // The back ease goes past 1 halfway: 0 to 255 must not wrap around to a low opacity.
    node_->runAction(eng::EaseBackOut::create(eng::FadeTo::create(1.0f, 255)));
    // An ease value of 1.08, for instance, asks for 275, which cut to eight bits would be 19.
    step(30);
    EXPECT_EQ(node_->opacity(), 255);
    step(30);
    EXPECT_EQ(node_->opacity(), 255);
}

TEST_F(ActionTest, BlinkTogglesItsTimesAndRestoresVisibility) {
    for (bool visible : {true, false}) {
        SCOPED_TRACE(visible);
        node_->setVisible(visible);
        node_->runAction(eng::Blink::create(1.0f, 5)); // slices of 12 frames: hidden 6, then shown 6
        std::string seen;
        for (int frame = 1; frame <= 60; ++frame) {
            step();
            // Samples the middle of each half slice, three frames away from the switches, so ten
            // letters describe five blinks.
            if (frame % 12 == 3 || frame % 12 == 9) seen += node_->isVisible() ? 'S' : 'h';
        }
        // The pattern is the same for a node that starts hidden; only the state after the last
        // frame differs.
        EXPECT_EQ(seen, "hShShShShS");
        EXPECT_EQ(node_->isVisible(), visible);
    }
}

TEST_F(ActionTest, BlinkStoppedHalfwayRestoresVisibility) {
    node_->runAction(eng::Blink::create(1.0f, 5));
    // Frame 3 lies in the hidden half of the first slice.
    step(3);
    ASSERT_FALSE(node_->isVisible());
    node_->stopAllActions();
    EXPECT_TRUE(node_->isVisible());
    EXPECT_EQ(eng::Blink::create(1.0f, 0), nullptr);
}

TEST_F(ActionTest, ShowAndHideAreEachOthersReverse) {
    node_->runAction(
        eng::Sequence::create({eng::Hide::create(), eng::DelayTime::create(0.05f), eng::Show::create()}));
    step();
    EXPECT_FALSE(node_->isVisible());
    // The delay takes frames 1 to 3, as hiding used no time, and Show follows in frame 3.
    step(2);
    EXPECT_TRUE(node_->isVisible());
    node_->runAction(eng::Show::create()->reverse());
    step();
    EXPECT_FALSE(node_->isVisible());
}

} // namespace

/*
 * Checks a timer bar that counts its value down to 0, or up to MaxSeconds when Increase is set,
 * and shows value / MaxSeconds as a clipped width. Counting starts with setValue, not with
 * DefaultValue, and then goes on frame by frame with a report each time until the end is reached.
 * Inside a batch the bar is scaled instead of clipped. Scissor rectangles are in frame pixels, two
 * to a point.
 */
#include <gtest/gtest.h>

#include "FQFramework.x9/ui/FQProgressTimer.h"
#include "common/WidgetReadback.h"
#include "common/WidgetScreen.h"

namespace {

// loading_barFill is 232 x 16 points; centred on (160, 100) it covers frame pixels (88, 184, 464, 32).
std::string timer(const std::string& properties, bool inBatch = false) {
    const std::string sprite =
        R"({"uniqueName": "timer", "tag": 9, "sheet": "loading", "document": "loading.pshs",
            "picture": "loading_barFill.png", "position": [160, 100], "className": "LHProgressTimer",
            "properties": {)" +
        properties + "}}";
    if (!inBatch) return sprite;
    return R"({"type": "batch", "uniqueName": "batch", "sheet": "loading", "document": "loading.pshs",
               "children": [)" +
           sprite + "]}";
}

class FQProgressTimerTest : public rvtest::WidgetScreenTest {};

TEST_F(FQProgressTimerTest, CountsDownToZeroThenStops) {
    load(timer(R"("MaxSeconds": "10")"));
    auto* t = sprite<FQProgressTimer>("timer");
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(screen->events.empty()) << "a timer counts only once a value is set";
    t->setValue(10);
    // At 10 of 10 seconds the bar has its full width, 232 points x 2 = 464 pixels; at 5 seconds it
    // has half of that, 232 pixels.
    EXPECT_EQ(t->scissorRect().size.width, 464);
    stepSeconds(5);
    EXPECT_NEAR(t->value(), 5, 1e-3);
    EXPECT_NEAR(t->scissorRect().size.width, 232, 1);
    stepSeconds(5);
    EXPECT_FLOAT_EQ(t->value(), 0);
    EXPECT_EQ(t->scissorRect().size.width, 0);
    // Ten seconds at 60 frames a second make 600 reports; the last one carries exactly 0, not a
    // small rounding remainder.
    const std::size_t reports = rvtest::eventsStartingWith(screen->events, "timer timer ").size();
    EXPECT_EQ(reports, 600u) << "one report per frame";
    EXPECT_EQ(screen->events.back(), "timer timer 0");
    stepSeconds(1);
    EXPECT_EQ(screen->events.size(), reports) << "the update stopped";
}

TEST_F(FQProgressTimerTest, CountsUpToItsMaximumAndHoldsWhilePaused) {
    load(timer(R"("MaxSeconds": "2", "Increase": "1", "DefaultValue": "0.5")"));
    auto* t = sprite<FQProgressTimer>("timer");
    ASSERT_NE(t, nullptr);
    EXPECT_FLOAT_EQ(t->value(), 0.5f);
    t->setValue(1);
    stepSeconds(0.5f);
    EXPECT_NEAR(t->value(), 1.5f, 1e-4);
    t->setPaused(true);
    stepSeconds(1);
    EXPECT_NEAR(t->value(), 1.5f, 1e-4);
    t->setPaused(false);
    // From 1.5 another second would lead to 2.5, so the count has to stop at MaxSeconds. The
    // paused second before it must not be made up for here.
    stepSeconds(1);
    EXPECT_FLOAT_EQ(t->value(), 2);
    t->setValue(7);
    EXPECT_FLOAT_EQ(t->value(), 2) << "clamped to the maximum";
}

TEST_F(FQProgressTimerTest, OffsetsAreInFramePixelsAndTheClipFollowsThePositionSetter) {
    // Offsets are points times the content scale 2: 8 and 4 pixels.
    load(timer(R"("MaxSeconds": "10", "OffsetLeft": "4", "OffsetRight": "2", "DefaultValue": "5")"));
    auto* t = sprite<FQProgressTimer>("timer");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->clipRect(), eng::Rect(88, 184, 464, 32));
    EXPECT_EQ(t->scissorRect().size.width, 234); // 8 + (464 - 8 - 4) x 0.5
    t->setPosition(eng::Vec2(170, 110));
    // Moving by (10, 10) points shifts the clip by 20 pixels each way: 88 + 20 = 108 and 184 + 20
    // = 204.
    EXPECT_EQ(t->clipRect().origin, eng::Vec2(108, 204));
    // DefaultValue alone does not start the count, so this frame draws with the value still at 5
    // and the width still at 234.
    step();
    ASSERT_FALSE(rvtest::lastDraws().empty());
    EXPECT_TRUE(rvtest::lastDraws().back().clipped);
    EXPECT_EQ(rvtest::lastDraws().back().scissor, eng::Rect(108, 204, 234, 32));
}

TEST_F(FQProgressTimerTest, InABatchTheScaleCarriesTheValue) {
    load(timer(R"("MaxSeconds": "4", "DefaultValue": "1")", true));
    auto* t = sprite<FQProgressTimer>("timer");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->anchorPoint(), eng::Vec2(0, 0.5f));
    EXPECT_FLOAT_EQ(t->position().x, 160 - 232 / 4.0f);
    // The scale is value / MaxSeconds, 1 / 4. The anchor sits on the left edge so that the bar
    // shrinks towards the left.
    EXPECT_FLOAT_EQ(t->scaleX(), 0.25f);
    t->setValue(2);
    step();
    // The frame after setValue already counts: 1/60 second is taken from 2 before dividing by 4,
    // which gives about 0.496.
    EXPECT_NEAR(t->scaleX(), (2 - 1 / 60.0f) / 4, 1e-5);
}

TEST_F(FQProgressTimerTest, AMaximumOfZeroIsReplacedSoNothingDividesByIt) {
    load(timer(R"("MaxSeconds": "0", "DefaultValue": "3")"));
    auto* t = sprite<FQProgressTimer>("timer");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(log().count("FQProgressTimer: sprite timer: MaxSeconds 0 is not above 0, taken as 1"), 1);
    EXPECT_FLOAT_EQ(t->maxSeconds(), 1);
    // The maximum is repaired before DefaultValue is checked, so 3 is measured against the
    // replaced maximum 1 and cut to it, which makes the bar full.
    EXPECT_FLOAT_EQ(t->value(), 1);
    EXPECT_EQ(log().count("FQProgressTimer: sprite timer: DefaultValue 3 is outside 0 to 1, taken as 1"), 1);
    EXPECT_EQ(t->scissorRect().size.width, 464);
}

} // namespace

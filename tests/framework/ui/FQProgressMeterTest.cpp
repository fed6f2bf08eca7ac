/*
 * Loads a needle sprite from a JSON level record and checks how its value, 0 to 1, becomes a
 * rotation between MinimumDegree and MaximumDegree. setValue clamps the value and reports a change
 * to the screen at once. It then turns the sprite immediately or, with Style 1 and a usable
 * duration, starts an action that needs frames to run. Doubtful records are logged and the meter
 * goes on working.
 */
#include <gtest/gtest.h>

#include "FQFramework.x9/ui/FQProgressMeter.h"
#include "common/WidgetReadback.h"
#include "common/WidgetScreen.h"

namespace {

// The fixed properties end in a comma, so the argument must hold at least one entry for the JSON
// to stay well formed.
std::string meter(const std::string& properties) {
    return R"({"uniqueName": "needle", "tag": 10, "sheet": "dl", "picture": "gp_greenLine", "position": [160, 240],
               "className": "LHProgressMeter", "properties": {"MinimumDegree": "-90", "MaximumDegree": "90", )" +
           properties + "}}";
}

class FQProgressMeterTest : public rvtest::WidgetScreenTest {};

TEST_F(FQProgressMeterTest, TurnsBetweenItsAnglesAtOnce) {
    load(meter(R"("AnchorPointX": "0.5", "AnchorPointY": "0", "DefaultValue": "0.25")"));
    auto* m = sprite<FQProgressMeter>("needle");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->anchorPoint(), eng::Vec2(0.5f, 0));
    // The value is spread evenly over the 180 degrees between the angles: -90 + 0.25 x 180 = -45.
    EXPECT_FLOAT_EQ(m->rotation(), -45);
    m->setValue(0.5f);
    EXPECT_FLOAT_EQ(m->rotation(), 0);
    EXPECT_EQ(screen->events, std::vector<std::string>{"meter needle 0.5"});
    m->setValue(0.5f);
    EXPECT_EQ(screen->events.size(), 1u) << "an unchanged value tells nobody";
    // Clamped to 1 before the angle is worked out; unclamped, 3 would give -90 + 3 x 180 = 450
    // degrees.
    m->setValue(3);
    EXPECT_FLOAT_EQ(m->value(), 1);
    EXPECT_FLOAT_EQ(m->rotation(), 90);
}

TEST_F(FQProgressMeterTest, StyleOneBouncesToTheAngleInItsDuration) {
    load(meter(R"("Style": "1", "ProgressSpeed": "0.5")"));
    auto* m = sprite<FQProgressMeter>("needle");
    ASSERT_NE(m, nullptr);
    EXPECT_FLOAT_EQ(m->rotation(), -90);
    m->setValue(1);
    EXPECT_FLOAT_EQ(m->rotation(), -90) << "the turn is an action";
    EXPECT_EQ(screen->events, std::vector<std::string>{"meter needle 1"}) << "told at once, not on arrival";
    stepSeconds(0.25f);
    EXPECT_GT(m->rotation(), -90);
    // 0.25 + 0.3 = 0.55 seconds, just past the duration of 0.5, so the action has ended exactly on
    // its angle.
    stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(m->rotation(), 90);
}

TEST_F(FQProgressMeterTest, AMinimumAboveTheMaximumIsLoggedAndTurnsBack) {
    // Written out in full because meter() fixes the angles at -90 and 90. The angles are not
    // swapped: value 0 stays at 60 and value 1 at -30.
    load(
        R"({"uniqueName": "needle", "tag": 10, "sheet": "dl", "picture": "gp_greenLine", "position": [160, 240],
              "className": "LHProgressMeter", "properties": {"MinimumDegree": "60", "MaximumDegree": "-30"}})");
    auto* m = sprite<FQProgressMeter>("needle");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(log().count("FQProgressMeter: sprite needle: MinimumDegree 60 is above MaximumDegree -30"), 1);
    EXPECT_FLOAT_EQ(m->rotation(), 60);
    m->setValue(1);
    EXPECT_FLOAT_EQ(m->rotation(), -30);
}

TEST_F(FQProgressMeterTest, ANegativeDurationTurnsAtOnce) {
    load(meter(R"("Style": "1", "ProgressSpeed": "-2")"));
    auto* m = sprite<FQProgressMeter>("needle");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(log().count("FQProgressMeter: sprite needle: ProgressSpeed -2 is not a duration, taken as 0"),
              1);
    m->setValue(1);
    step();
    EXPECT_FLOAT_EQ(m->rotation(), 90);
}

} // namespace

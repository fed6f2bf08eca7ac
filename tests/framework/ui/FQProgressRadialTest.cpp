/*
 * Checks a radial progress widget that hides its own sprite and draws through a child pie. A new
 * target is reported once when it is set, then the shown value moves towards it frame by frame at
 * ProgressSpeed. Whether the pie is redrawn during that move depends on Style, while
 * setValueInstantly redraws it in either case tested.
 */
#include <gtest/gtest.h>

#include "FQFramework.x9/ui/FQProgressRadial.h"
#include "common/WidgetReadback.h"
#include "common/WidgetScreen.h"

namespace {

// The record must bring its own leading comma; an empty string leaves a plain sprite without class
// or properties, which the last test relies on.
std::string radial(const std::string& record) {
    return R"({"uniqueName": "pie", "tag": 11, "sheet": "dl", "picture": "dl_starLight", "position": [100, 100])" +
           record + "}";
}

class FQProgressRadialTest : public rvtest::WidgetScreenTest {};

TEST_F(FQProgressRadialTest, FillsAtItsSpeedAndTellsTheTargetOnce) {
    load(radial(
        R"(, "className": "LHProgressRadial", "properties": {"ProgressSpeed": "50", "DefaultValue": "0.2",
                   "AnchorPointX": "0.25", "AnchorPointY": "0.75"})"));
    auto* r = sprite<FQProgressRadial>("pie");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->opacity(), 0) << "the widget only frames its pie";
    ASSERT_NE(r->radial(), nullptr);
    EXPECT_EQ(r->radial()->parent(), r);
    EXPECT_EQ(r->radial()->midpoint(), eng::Vec2(0.25f, 0.75f));
    EXPECT_EQ(r->radial()->position(), eng::Vec2(16, 16));
    EXPECT_FLOAT_EQ(r->radial()->percentage(), 20) << "the starting value shows at once";
    r->setValue(0.7f);
    EXPECT_EQ(screen->events, std::vector<std::string>{"radial pie 0.7"});
    stepSeconds(0.5f);
    // ProgressSpeed is in percent per second: 0.2 + 0.5 s x 50 / 100 = 0.45.
    EXPECT_NEAR(r->shownValue(), 0.45f, 1e-4);
    EXPECT_NEAR(r->radial()->percentage(), 45, 1e-2);
    // After 1.1 seconds in all the sum would be 0.75, so this also shows that the move stops at
    // the target 0.7 instead of overshooting.
    stepSeconds(0.6f);
    EXPECT_FLOAT_EQ(r->shownValue(), 0.7f);
    EXPECT_FLOAT_EQ(r->radial()->percentage(), 70);
    EXPECT_EQ(screen->events.size(), 1u);
    r->setValue(-4);
    EXPECT_FLOAT_EQ(r->targetValue(), 0);
}

TEST_F(FQProgressRadialTest, OtherStylesDoNotRedrawWhileMoving) {
    load(
        radial(R"(, "className": "LHProgressRadial", "properties": {"ProgressSpeed": "100", "Style": "1"})"));
    auto* r = sprite<FQProgressRadial>("pie");
    ASSERT_NE(r, nullptr);
    r->setValue(1);
    // At 100 percent per second the way from 0 to 1 takes one second, so the move is over well
    // before this ends, yet the pie still shows 0.
    stepSeconds(2);
    EXPECT_FLOAT_EQ(r->shownValue(), 1);
    EXPECT_FLOAT_EQ(r->radial()->percentage(), 0);
    r->setValueInstantly(0.5f);
    EXPECT_FLOAT_EQ(r->radial()->percentage(), 50);
}

TEST_F(FQProgressRadialTest, WithoutARecordItStaysAtZero) {
    load(radial(""));
    auto* r = sprite<FQProgressRadial>("pie");
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(log().contains("FQProgressRadial: no LHProgressRadial record for sprite pie"));
    EXPECT_FLOAT_EQ(r->targetValue(), 0);
    EXPECT_FLOAT_EQ(r->progressSpeed(), 0.01f);
    ASSERT_NE(r->radial(), nullptr);
    EXPECT_FLOAT_EQ(r->radial()->percentage(), 0);
}

} // namespace

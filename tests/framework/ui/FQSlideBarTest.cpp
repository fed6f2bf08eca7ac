/*
 * Checks a slide bar whose knob is a separate sprite, found by name once the bar is in its loader.
 * Value and knob position determine each other: setValue moves the knob without a report, while
 * dragging the knob changes the value and reports it on release. The bar is cut to match the
 * value, and Direction decides which end counts as 0. Without its knob the bar still holds a
 * value.
 */
#include <gtest/gtest.h>

#include "FQFramework.x9/ui/FQSlideBar.h"
#include "common/WidgetReadback.h"
#include "common/WidgetScreen.h"

namespace {

// dl_sliderTrack is 210 x 16 points: centred on x 160 the knob travels from 55 to 265, less and
// more the offsets.
std::string slideBar(const std::string& properties, const std::string& knob = "knob") {
    return R"({"uniqueName": "slider", "tag": 3, "sheet": "dl", "picture": "dl_sliderTrack", "position": [160, 200],
               "className": "LHSlideBar", "properties": {"BtnUniqueName": ")" +
           knob + R"(", )" + properties + R"(}},
              {"uniqueName": "knob", "sheet": "dl", "picture": "dl_sliderThumb", "position": [0, 200]})";
}

class FQSlideBarTest : public rvtest::WidgetScreenTest {
protected:
    FQSlideBar* make(const std::string& properties) {
        load(slideBar(properties));
        step(); // the knob is looked up once the bar is in its loader
        return sprite<FQSlideBar>("slider");
    }
};

TEST_F(FQSlideBarTest, DraggingTheKnobSetsTheValueAndReportsItOnRelease) {
    FQSlideBar* bar = make(R"("DefaultValue": "0.5")");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->knob(), nullptr);
    EXPECT_FLOAT_EQ(bar->knob()->position().x, 160);
    touchBegan({160, 200});
    touchMoved({107.5f, 205});
    // The knob travels 210 points from x 55: (107.5 - 55) / 210 = 0.25. The touch's y of 205 has
    // no influence.
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
    EXPECT_EQ(bar->knob()->position(), eng::Vec2(107.5f, 200)) << "the knob keeps its height";
    EXPECT_TRUE(screen->events.empty()) << "moves are not reported";
    // Far beyond the right end, so the knob is held at 265 and the value at 1 while the finger
    // goes on.
    touchMoved({400, 200});
    EXPECT_FLOAT_EQ(bar->knob()->position().x, 265);
    touchEnded({400, 200});
    EXPECT_EQ(screen->events, std::vector<std::string>{"slide slider 1"});
}

TEST_F(FQSlideBarTest, KnobPositionAndValueByDirection) {
    const struct {
        const char* properties;
        float value;
        float knobX;
    } cases[] = {
        {R"("Direction": "0")", 0, 55},
        {R"("Direction": "0")", 0.5f, 160},
        {R"("Direction": "1")", 0, 265}, // right to left: the right end is 0
        {R"("Direction": "1")", 1, 55},
        {R"("Direction": "0", "BtnOffsetLeft": "10", "BtnOffsetRight": "-20")", 1, 245},
        {R"("Direction": "0", "BtnOffsetLeft": "10", "BtnOffsetRight": "-20")", 0, 65},
    };
    for (const auto& c : cases) {
        FQSlideBar* bar = make(c.properties);
        ASSERT_NE(bar, nullptr);
        bar->setValue(c.value);
        EXPECT_FLOAT_EQ(bar->knob()->position().x, c.knobX) << c.properties << " " << c.value;
        // Works the value out again from where the knob now stands, which proves that both
        // conversions are inverse to each other for this direction and these offsets.
        bar->calculateValue();
        EXPECT_FLOAT_EQ(bar->value(), c.value) << c.properties;
        EXPECT_TRUE(screen->events.empty()) << "setValue tells nobody";
    }
}

TEST_F(FQSlideBarTest, ADefaultValueOutsideTheBarIsLoggedAndKeptOnIt) {
    const struct {
        const char* value;
        float kept;
        float knobX;
    } cases[] = {{"1.5", 1, 265}, {"-2", 0, 55}};
    for (const auto& c : cases) {
        // Without this the log of the previous pass would still be there when this pass counts its
        // line.
        log().clear();
        FQSlideBar* bar = make(std::string(R"("DefaultValue": ")") + c.value + "\"");
        ASSERT_NE(bar, nullptr);
        EXPECT_FLOAT_EQ(bar->value(), c.kept);
        EXPECT_FLOAT_EQ(bar->knob()->position().x, c.knobX);
        EXPECT_EQ(log().count(std::string("FQSlideBar: sprite slider: DefaultValue ") + c.value +
                              " is outside 0 to 1, taken as " + (c.kept == 1 ? "1" : "0")),
                  1);
    }
}

TEST_F(FQSlideBarTest, TheBarIsCutAtTheValue) {
    FQSlideBar* bar = make(R"("DefaultValue": "0.5", "BtnOffsetLeft": "5", "BtnOffsetRight": "5")");
    ASSERT_NE(bar, nullptr);
    // Lower-left corner (55, 192) at two pixels a point; 0.5 x (210 - 5 - 5) points drawn.
    EXPECT_EQ(bar->scissorRect(), eng::Rect(110, 384, 200, 32));
    bar->setValue(1);
    // At the full value the offsets no longer count: the whole 210 points are drawn, 420 pixels,
    // where 200 points would give 400.
    EXPECT_EQ(bar->scissorRect().size.width, 420);
    bar->setValue(0);
    EXPECT_EQ(bar->scissorRect().size.width, 0);
}

TEST_F(FQSlideBarTest, HiddenOrInactiveBarsIgnoreTheKnob) {
    FQSlideBar* bar = make(R"("DefaultValue": "0.5")");
    ASSERT_NE(bar, nullptr);
    bar->setVisible(false);
    EXPECT_FALSE(bar->knob()->isVisible());
    bar->setVisible(true);
    // The bar is visible again by now, so it is the inactive state alone that makes the drag below
    // do nothing, both to the value and to the knob.
    bar->setActive(false);
    drag({160, 200}, {250, 200});
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    EXPECT_FLOAT_EQ(bar->knob()->position().x, 160);
    EXPECT_TRUE(screen->events.empty());
}

TEST_F(FQSlideBarTest, AMissingKnobIsLoggedOnceAndWaitedFor) {
    load(slideBar(R"("DefaultValue": "0.5")", "noSuchKnob"));
    auto* bar = sprite<FQSlideBar>("slider");
    ASSERT_NE(bar, nullptr);
    // Thirty frames give the bar many chances to look for its knob, but the waiting line must
    // appear in the log just once.
    step(30);
    EXPECT_EQ(bar->knob(), nullptr);
    EXPECT_EQ(log().count("FQSlideBar: sprite slider: waiting for its knob noSuchKnob"), 1);
    bar->setValue(0.3f);
    EXPECT_FLOAT_EQ(bar->value(), 0.3f);
}

} // namespace

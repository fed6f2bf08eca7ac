/*
 * Loads a counter of hearts from level JSON, changes its value and checks which hearts are
 * visible, how the effects run and what the screen is told. The counter makes MaxValue items as
 * its children and shows as many of them, from the first on, as its value says, while its own
 * picture is transparent. setValue plays the effect picked by Style and reports a change;
 * setValueInstantly overrides effects that are still running. Effects take time, so tests step
 * frames before they read an item's visibility, scale or opacity.
 */
#include <gtest/gtest.h>

#include "FQFramework.x9/ui/FQItemCounter.h"
#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "common/WidgetScreen.h"
#include "engine/ParticleSystem.h"

namespace {

using Events = std::vector<std::string>;

// A 32 x 32 point heart.
std::string counterWith(const std::string& properties) {
    return R"({"uniqueName": "lives", "document": "sa.pshs", "sheet": "sa", "picture": "sa_heart",
      "position": [100, 240], "tag": 12, "className": "LHItemCounter", "properties": {)" +
           properties + "}}";
}

class FQItemCounterTest : public rvtest::WidgetScreenTest {
protected:
    FQItemCounter* lives() { return sprite<FQItemCounter>("lives"); }
    // Lists the visibility of the slots in order, so a value of 2 with three slots reads true,
    // true, false. The loop stops at maxValue because item() returns null beyond it.
    std::vector<bool> shown() {
        std::vector<bool> visible;
        for (int i = 0; i < lives()->maxValue(); ++i)
            visible.push_back(lives()->item(i)->isVisible());
        return visible;
    }
    // Looks among the screen's direct children because the star effects are added there and not to
    // the items they cover.
    std::vector<eng::ParticleSystem*> sparkles() {
        std::vector<eng::ParticleSystem*> found;
        for (eng::Node* child : screen->children())
            if (auto* p = dynamic_cast<eng::ParticleSystem*>(child)) found.push_back(p);
        return found;
    }
};

TEST_F(FQItemCounterTest, ItemsAreLaidOutByAlignment) {
    // Gives the expected place of item 1 in the widget's space. Item 0 has its centre at (16, 16)
    // and the step is 32 points of width plus the offset of 4, so alignment 0 puts item 1 at x =
    // 52 and alignment 2 at x = -20. Alignments 3 and 4 do the same along y. Values 1 and 7 have
    // no layout and leave the item at (0, 0).
    const struct {
        const char* alignment;
        eng::Vec2 second;
    } cases[] = {{"0", {16 + 32 + 4, 16}}, {"2", {16 - 36, 16}}, {"3", {16, 16 - 36}},
                 {"4", {16, 16 + 36}},     {"1", {0, 0}},        {"7", {0, 0}}};
    for (const auto& c : cases) {
        load(counterWith(
            std::string(R"("MaxValue": "3", "DefaultValue": "2", "Offset": "4", "Alignment": ")") +
            c.alignment + "\""));
        ASSERT_EQ(lives()->maxValue(), 3);
        EXPECT_EQ(lives()->item(1)->position(), c.second) << c.alignment;
        EXPECT_EQ(lives()->item(3), nullptr);
        EXPECT_EQ(shown(), (std::vector<bool>{true, true, false}));
        EXPECT_EQ(lives()->opacity(), 0);
        EXPECT_EQ(lives()->item(0)->parent(), lives());
    }
    EXPECT_FLOAT_EQ(FQdistW(4), 4) << "the table assumes the 320-point design";
}

TEST_F(FQItemCounterTest, DecreaseRunsOnTheLostItemsInOrderAndReports) {
    load(counterWith(R"("MaxValue": "5", "DefaultValue": "3", "Style": "1", "SFX": "heart.mp3")"));
    // Going from 3 to 1 loses items 1 and 2. The screen is told at once, before their effects have
    // ended.
    lives()->setValue(1);
    EXPECT_EQ(screen->events, Events{"items lives 1"});
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"playEffect heart.mp3"});
    const auto stars = sparkles();
    ASSERT_EQ(stars.size(), 2u);
    EXPECT_LT(stars[0]->position().x, stars[1]->position().x) << "item 1 first, then item 2";
    // The item's corner in world space plus half its 32 points is its centre, where the stars
    // belong.
    EXPECT_EQ(stars[0]->position(), lives()->item(1)->convertToWorldSpace({0, 0}) + eng::Vec2(16, 16));
    EXPECT_EQ(stars[0]->zOrder(), 90);
    stepSeconds(1.7f);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false, false}));
    lives()->setValue(1);
    EXPECT_EQ(screen->events.size(), 1u) << "the same value tells nobody";
}

TEST_F(FQItemCounterTest, IncreaseEffectsEndShownAtTheirScale) {
    for (const char* style : {"0", "1", "2"}) {
        SCOPED_TRACE(style);
        load(counterWith(std::string(R"("MaxValue": "4", "Style": ")") + style + "\""));
        lives()->setValue(2);
        stepSeconds(2);
        EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, false}));
        EXPECT_FLOAT_EQ(lives()->item(1)->scaleX(), 1);
        lives()->setValue(0);
        // Hidden items must also get back full opacity and their own scale, or the next increase
        // would show them faded or in the wrong size.
        stepSeconds(2);
        EXPECT_EQ(shown(), (std::vector<bool>(4, false)));
        EXPECT_FLOAT_EQ(lives()->item(1)->scaleX(), 1);
        EXPECT_EQ(lives()->item(1)->opacity(), 255);
    }
}

// The effects work from the item's own scale, whatever the widget's scale is by then.
TEST_F(FQItemCounterTest, EffectsStartFromTheItemsOwnScale) {
    load(counterWith(R"("MaxValue": "3", "DefaultValue": "1", "Style": "2")"));
    lives()->setScale(0.8f);
    // Style 2 swells an item to one and a half times its own scale, here from 2 to 3 and back
    // within 0.9 s. The widget's 0.8 must play no part in it.
    lives()->item(1)->setScale(2);
    lives()->setValue(2);
    stepSeconds(0.5f);
    EXPECT_NEAR(lives()->item(1)->scaleX(), 3, 0.05f);
    stepSeconds(0.4f);
    EXPECT_FLOAT_EQ(lives()->item(1)->scaleX(), 2);
    lives()->setValue(1);
    stepSeconds(0.5f);
    EXPECT_NEAR(lives()->item(1)->scaleY(), 3, 0.05f);
    stepSeconds(0.4f);
    EXPECT_FALSE(lives()->item(1)->isVisible());
    EXPECT_FLOAT_EQ(lives()->item(1)->scaleY(), 2);

    // Cut short, an effect hands the next one the scale it started from.
    lives()->setValue(2);
    stepSeconds(0.3f);
    // At 0.3 s the item is somewhere between 2 and 3. Had the new effect taken that as its base,
    // the peak would pass 3 and the item would not settle at 2.
    lives()->setValue(1);
    stepSeconds(0.5f);
    EXPECT_NEAR(lives()->item(1)->scaleX(), 3, 0.05f);
    stepSeconds(0.4f);
    EXPECT_FLOAT_EQ(lives()->item(1)->scaleX(), 2);
}

TEST_F(FQItemCounterTest, InstantValueOverridesEffectsStillRunning) {
    for (const char* style : {"1", "2"}) {
        SCOPED_TRACE(style);
        load(counterWith(std::string(R"("MaxValue": "5", "DefaultValue": "3", "Style": ")") + style + "\""));
        lives()->setValue(1);
        stepSeconds(0.2f);
        // Items 1 and 2 are on their way out at this point. The 2 s that follow would let any
        // leftover action hide, shrink or fade them again.
        lives()->setValueInstantly(3);
        stepSeconds(2);
        EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, false, false}));
        EXPECT_FLOAT_EQ(lives()->item(2)->scaleX(), 1);
        EXPECT_EQ(lives()->item(2)->opacity(), 255);
    }
}

TEST_F(FQItemCounterTest, ItemsTakeTheWidgetsScaleWhenMade) {
    load(R"({"uniqueName": "lives", "document": "sa.pshs", "sheet": "sa", "picture": "sa_heart",
      "position": [100, 240], "scale": [0.5, 0.75], "tag": 12, "className": "LHItemCounter",
      "properties": {"MaxValue": "2", "DefaultValue": "1e30"}})");
    // A scale that differs by axis shows that x and y are both handed on to the items.
    EXPECT_FLOAT_EQ(lives()->item(1)->scaleX(), 0.5f);
    EXPECT_FLOAT_EQ(lives()->item(1)->scaleY(), 0.75f);
    EXPECT_EQ(lives()->value(), 2) << "a huge default is kept to the slots";
}

TEST_F(FQItemCounterTest, ValuesOutsideTheSlotsAreKeptInsideAndLogged) {
    load(counterWith(R"("MaxValue": "12", "DefaultValue": "-2")"));
    EXPECT_EQ(lives()->maxValue(), 10);
    EXPECT_EQ(lives()->value(), 0);
    EXPECT_TRUE(log().contains("FQItemCounter: sprite lives has MaxValue 12, using 10"));
    EXPECT_TRUE(log().contains("DefaultValue of sprite lives was -2"));
    // The event carries the value after clamping, 10 and not 99.
    lives()->setValue(99);
    EXPECT_EQ(lives()->value(), 10);
    EXPECT_EQ(screen->events, Events{"items lives 10"});
    lives()->setValueInstantly(-5);
    EXPECT_EQ(lives()->value(), 0);
    EXPECT_EQ(shown(), std::vector<bool>(10, false));
}

TEST_F(FQItemCounterTest, WithoutRecordThereAreNoItems) {
    load(
        R"({"uniqueName": "lives", "document": "sa.pshs", "sheet": "sa", "picture": "sa_heart", "tag": 12})");
    EXPECT_TRUE(log().contains("FQItemCounter: no LHItemCounter record for sprite lives"));
    // Without a record there are no slots, so the value is held at 0 and asking for an item gives
    // null.
    lives()->setValue(3);
    EXPECT_EQ(lives()->item(0), nullptr);
    EXPECT_EQ(lives()->value(), 0);
}

} // namespace

/*
 * Checks an on/off switch made of two sprites in the same place, of which one is visible at a
 * time: the switch itself when on, its partner named by OffUniqueName when off. A touch on the
 * switch flips the status, swaps the two, plays the sound and reports the new state as 1 or 0. A
 * switch without a matching record does nothing.
 */
#include <gtest/gtest.h>

#include "FQFramework.x9/ui/FQSwitchButton.h"
#include "common/WidgetScreen.h"

namespace {

using Events = std::vector<std::string>;

std::string switchWith(const std::string& status) {
    return R"({"uniqueName": "music", "document": "dl.pshs", "sheet": "dl", "picture": "dl_btnOn",
      "position": [160, 240], "tag": 2, "className": "LHSwitchButton",
      "properties": {"SFX": "UIClick.mp3", "OffUniqueName": "musicOff", "DefaultStatus": ")" +
           status + R"("}},
    {"uniqueName": "musicOff", "document": "dl.pshs", "sheet": "dl", "picture": "dl_btnOff", "position": [160, 240]})";
}

class FQSwitchButtonTest : public rvtest::WidgetScreenTest {
protected:
    FQSwitchButton* music() { return sprite<FQSwitchButton>("music"); }
};

TEST_F(FQSwitchButtonTest, DefaultStatusReadsAsAFlag) {
    const struct {
        const char* text;
        // Just "false", "0" and the empty text read as off; other text counts as on, even "no".
        bool on;
    } cases[] = {{"false", false}, {"0", false}, {"", false}, {"no", true}, {"1", true}};
    for (const auto& c : cases) {
        load(switchWith(c.text));
        EXPECT_EQ(music()->status(), c.on) << c.text;
        EXPECT_EQ(music()->isVisible(), c.on) << c.text;
        EXPECT_EQ(sprite("musicOff")->isVisible(), !c.on) << c.text;
    }
}

TEST_F(FQSwitchButtonTest, TouchOnTheHiddenSwitchTurnsItOn) {
    load(switchWith("false"));
    ASSERT_FALSE(music()->isVisible());
    // The switch must take touches while invisible; otherwise it could not be turned on again once
    // it was off.
    tap(centreOf("music"));
    EXPECT_TRUE(music()->status());
    EXPECT_TRUE(music()->isVisible());
    EXPECT_FALSE(sprite("musicOff")->isVisible());
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"playEffect UIClick.mp3"});
    tap(centreOf("music"));
    EXPECT_EQ(screen->events, (Events{"switch music 1", "switch music 0"}));
}

TEST_F(FQSwitchButtonTest, SwitchHasNoneOfTheButtonGuards) {
    load(switchWith("1"));
    screen->FQguiDisable();
    touchBegan(centreOf("music"));
    // Checked before touchEnded, so the report can have come only from the touch beginning, and
    // FQguiDisable() does not hold it back.
    EXPECT_EQ(screen->events, Events{"switch music 0"}) << "reacts on touch begin, GUI or not";
    touchEnded(centreOf("music"));
}

TEST_F(FQSwitchButtonTest, WithoutRecordTheSwitchIsInertAndLogged) {
    // The class name differs from LHSwitchButton in the case of one letter, which is enough for
    // the record not to match.
    load(R"({"uniqueName": "bare", "document": "dl.pshs", "sheet": "dl", "picture": "dl_btnOn",
             "position": [160, 240], "tag": 2, "className": "LHSwitchbutton"})");
    EXPECT_TRUE(log().contains("FQSwitchButton: no LHSwitchButton record for sprite bare"));
    EXPECT_TRUE(log().contains("Assert failed"));
    tap(centreOf("bare"));
    EXPECT_EQ(screen->events, Events{});
}

} // namespace

/*
 * Checks a score counter that walks its shown number to a target in shrinking steps and draws it
 * with a bitmap or TrueType label. setValue starts the counting, each change plays the optional
 * sound and applies the chosen style, and the screen is told once, at the end. setValueInstantly
 * stops the counting and tells nobody. The tests drive frames by hand and watch the label text, so
 * timing is measured in frames.
 */
#include <gtest/gtest.h>

#include "FQFramework.x9/ui/FQScoreCounter.h"
#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "common/WidgetScreen.h"

namespace {

using Events = std::vector<std::string>;
using Texts = std::vector<std::string>;

// The font name closes its own quote and is followed by a comma, so the properties argument must
// not be empty. The opacity of 200 is there for the test that looks for it on the label.
std::string counterWith(const std::string& properties, const std::string& font = "white.fnt") {
    return R"({"uniqueName": "score", "document": "dl.pshs", "sheet": "dl", "picture": "dl_btnOk",
      "position": [160, 240], "opacity": 200, "tag": 7, "className": "LHScoreCounter",
      "properties": {"FntName": ")" +
           font + "\", " + properties + "}}";
}

class FQScoreCounterTest : public rvtest::WidgetScreenTest {
protected:
    FQScoreCounter* score() { return sprite<FQScoreCounter>("score"); }
    // The texts shown, one per change, and the frames between changes, until counting ends.
    Texts countAndWatch(std::vector<int>* gaps = nullptr) {
        Texts shown;
        std::string last = score()->labelText();
        int sinceChange = 0;
        // The cap of 600 frames, ten seconds, lets a counter that never stops fail its test
        // instead of hanging the run. labelText() is also called here for a counter without a
        // label.
        for (int frame = 0; frame < 600 && score()->isUpdating(); ++frame) {
            step();
            ++sinceChange;
            if (score()->labelText() != last) {
                last = score()->labelText();
                shown.push_back(last);
                if (gaps) gaps->push_back(sinceChange);
                sinceChange = 0;
            }
        }
        return shown;
    }
};

// The exponent is one less than the number of decimal digits: 99 has two digits and gives 9,
// although 81 would fit, while 100 has three and gives 81. UINT64_MAX has 20 digits and gives 9 to
// the power of 19, which still fits in 64 bits.
TEST_F(FQScoreCounterTest, StepIsAPowerOfNineBelowTheDistance) {
    const struct {
        uint64_t distance, step;
    } cases[] = {{0, 1},    {1, 1},    {9, 1},      {10, 9}, {99, 9},
                 {100, 81}, {505, 81}, {1234, 729}, {19, 9}, {UINT64_MAX, 1350851717672992089ull}};
    for (const auto& c : cases)
        EXPECT_EQ(FQScoreCounter::stepForDistance(c.distance), c.step) << c.distance;
}

TEST_F(FQScoreCounterTest, CountsTo1234OneStepAndOneSoundEveryTenthOfASecond) {
    load(counterWith(R"("SFX": "counter.mp3")"));
    ASSERT_EQ(score()->labelText(), "0");
    score()->setValue(1234);
    std::vector<int> gaps;
    const Texts shown = countAndWatch(&gaps);
    // The step is worked out afresh from what is left: 1234 gives 729, the remaining 505 gives 81,
    // and so on down to 100 left at 1134. At 1215 there are 19 left, which gives 9 twice, and the
    // last 1 gives 1. The target is hit exactly.
    EXPECT_EQ(shown, (Texts{"729", "810", "891", "972", "1053", "1134", "1215", "1224", "1233", "1234"}));
    // Six frames are a tenth of a second. The first gap is left out because it runs from the start
    // of counting, not from an earlier change.
    for (std::size_t i = 1; i < gaps.size(); ++i)
        EXPECT_EQ(gaps[i], 6) << "change " << i;
    EXPECT_EQ(takeSounds(), std::vector<std::string>(10, "playEffect counter.mp3"));
    EXPECT_EQ(screen->events, Events{"score score 1234"}) << "told once, when counting ends";
    step(30);
    EXPECT_EQ(screen->events.size(), 1u);
}

TEST_F(FQScoreCounterTest, CountsDownInStepsOfOne) {
    load(counterWith(R"("DefaultValue": "100")"));
    score()->setValue(95);
    // The step comes from the distance, not the number shown: 100 to 95 is a distance of 5, one
    // digit, hence steps of 1.
    EXPECT_EQ(countAndWatch(), (Texts{"99", "98", "97", "96", "95"}));
    EXPECT_EQ(takeSounds(), std::vector<std::string>{}) << "no SFX, no sound";
}

TEST_F(FQScoreCounterTest, SettingTheTargetAgainOrInstantlyTellsNobody) {
    load(counterWith(R"("DefaultValue": "40.8")"));
    // The fraction of DefaultValue is dropped, not rounded: 40.8 becomes 40. Setting 40 afterwards
    // is therefore no change and starts nothing.
    EXPECT_EQ(score()->targetValue(), 40);
    score()->setValue(40);
    EXPECT_FALSE(score()->isUpdating());
    score()->setValue(500);
    // Seven frames are enough for one change at six frames apiece, so the instant set below
    // interrupts a count that is under way.
    step(7);
    score()->setValueInstantly(7);
    EXPECT_FALSE(score()->isUpdating());
    EXPECT_EQ(score()->labelText(), "7");
    step(30);
    EXPECT_EQ(score()->labelText(), "7");
    EXPECT_EQ(screen->events, Events{});
}

TEST_F(FQScoreCounterTest, NewTargetWhileCountingKeepsOneSchedule) {
    load(counterWith(R"("DefaultValue": "0")"));
    score()->setValue(5);
    step(13);
    score()->setValue(3);
    countAndWatch();
    EXPECT_EQ(score()->shownValue(), 3);
    // The abandoned target 5 is never reported; the single event belongs to the target that
    // counting really ended on.
    EXPECT_EQ(screen->events, Events{"score score 3"});
}

TEST_F(FQScoreCounterTest, LocalizedNumbersAndTheLabelsLook) {
    load(counterWith(R"("DefaultValue": "1234567", "Localized": "1", "Alignment": "0")"));
    auto* label = dynamic_cast<eng::LabelBMFont*>(score()->label());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->string(), "1,234,567");
    EXPECT_EQ(label->anchorPoint(), eng::Vec2(0, 0.5f));
    EXPECT_EQ(label->opacity(), 200);
    // The sprite is made transparent and its opacity of 200 passed to the label. The qualified
    // call reads the base class's own value, whatever the counter itself may define.
    EXPECT_EQ(score()->lh::LevelSprite::opacity(), 0);
    EXPECT_FLOAT_EQ(label->scaleX(), FQFontScaleBM(1));
    EXPECT_EQ(score()->contentSize(), label->contentSize());
}

TEST_F(FQScoreCounterTest, StylesPulseJumpAndLeaveAGhost) {
    load(counterWith(R"("Style": "1")"));
    auto* label = score()->label();
    score()->setValue(3);
    // Past the first change, so the label is caught while enlarged to 1.3 times its resting scale.
    step(7);
    EXPECT_FLOAT_EQ(label->scaleX(), FQFontScaleBM(1) * 1.3f);
    countAndWatch();
    step(7);
    EXPECT_FLOAT_EQ(label->scaleX(), FQFontScaleBM(1));

    load(counterWith(R"("Style": "2")"));
    score()->setValue(20);
    step(7);
    // Style 2 moves the letters through their vertical anchors, within 0.2 of the resting 0.5, so
    // the label's own position is not involved.
    for (eng::Node* letter : score()->label()->children()) {
        EXPECT_GE(letter->anchorPoint().y, 0.3f);
        EXPECT_LE(letter->anchorPoint().y, 0.7f);
    }
    countAndWatch();
    for (eng::Node* letter : score()->label()->children())
        EXPECT_EQ(letter->anchorPoint(), eng::Vec2(0.5f, 0.5f));

    // Set at once in the middle of counting, the label is left at rest, not mid-jump.
    for (const char* style : {"1", "2"}) {
        load(counterWith(std::string(R"("Style": ")") + style + "\""));
        score()->setValue(50);
        step(7);
        score()->setValueInstantly(10);
        EXPECT_FLOAT_EQ(score()->label()->scaleX(), FQFontScaleBM(1)) << style;
        for (eng::Node* letter : score()->label()->children())
            EXPECT_EQ(letter->anchorPoint(), eng::Vec2(0.5f, 0.5f)) << style;
    }

    load(counterWith(R"("Style": "3")"));
    score()->setValue(2);
    countAndWatch();
    // Looked at right after the last change, while the copy is still there; half a second later
    // the label is the only child left.
    EXPECT_EQ(score()->childrenCount(), 2u) << "the label and its fading copy";
    step(30);
    EXPECT_EQ(score()->childrenCount(), 1u);
}

TEST_F(FQScoreCounterTest, TtfCounterWithShadow) {
    load(counterWith(R"("TTF": "1", "FntSize": "18", "DropShadow": "1", "DefaultValue": "5")",
                     "Comfortaa-Bold.ttf"));
    auto* label = dynamic_cast<eng::LabelTTF*>(score()->label());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->string(), "5");
    EXPECT_FLOAT_EQ(label->fontSize(), FQFontSizeTTF(18));
    EXPECT_TRUE(label->hasShadow());
    // A TrueType label rests at FQscale(1), not at the FQFontScaleBM(1) used for bitmap fonts.
    EXPECT_FLOAT_EQ(label->scaleX(), FQscale(1));
}

TEST_F(FQScoreCounterTest, WithoutRecordTheCounterIsInert) {
    load(R"({"uniqueName": "score", "document": "dl.pshs", "sheet": "dl", "picture": "dl_btnOk", "tag": 7})");
    EXPECT_TRUE(log().contains("FQScoreCounter: no LHScoreCounter record for sprite score"));
    EXPECT_EQ(score()->label(), nullptr);
    score()->setValue(10);
    countAndWatch();
    EXPECT_EQ(score()->shownValue(), 10) << "counts without a label, and says so";
}

} // namespace

/*
 * Loads a tinted, half transparent sprite with a TTF label and checks how text, font, colour and
 * opacity pass from the record and the setters to the label. The label is a child at the sprite's
 * centre, and it takes over the sprite's look while the sprite itself turns transparent. A drop
 * shadow changes which of the label's colours the widget's colour goes to. Bad fonts and sizes
 * fall back to usable ones, and without a record there is no label at all.
 */
#include <gtest/gtest.h>

#include "FQFramework.x9/ui/FQLabelTTF.h"
#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "common/WidgetScreen.h"

namespace {

// A 130 x 48 point sprite, tinted and half transparent, carrying a TTF label.
std::string labelWith(const std::string& properties) {
    return R"({"uniqueName": "title", "document": "dl.pshs", "sheet": "dl", "picture": "dl_btnOk",
      "position": [160, 240], "color": {"r": 200, "g": 100, "b": 50}, "opacity": 128,
      "tag": 5, "className": "LHLabelTTF", "properties": {)" +
           properties + "}}";
}

class FQLabelTTFTest : public rvtest::WidgetScreenTest {
protected:
    FQLabelTTF* title() { return sprite<FQLabelTTF>("title"); }
};

TEST_F(FQLabelTTFTest, ShowsItsDefaultTextOnTheSpritesPlace) {
    load(labelWith(R"("DefaultText": "Level %d done!", "FntName": "Comfortaa-Bold.ttf", "FntSize": "20")"));
    eng::LabelTTF* label = title()->label();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->string(), "Level %d done!");
    EXPECT_EQ(label->parent(), title());
    EXPECT_EQ(label->position(), eng::Vec2(65, 24));
    EXPECT_FLOAT_EQ(label->fontSize(), FQFontSizeTTF(20));
    EXPECT_EQ(label->color(), eng::Color3B(200, 100, 50));
    EXPECT_EQ(label->opacity(), 128);
    // The qualified call bypasses the widget's own opacity(), which answers for the label, and
    // reads what the sprite itself is drawn with.
    EXPECT_EQ(title()->lh::LevelSprite::opacity(), 0) << "the sprite itself turns transparent";
    EXPECT_EQ(title()->opacity(), 128) << "asked, it answers with the label's";
}

TEST_F(FQLabelTTFTest, AlignmentSetsTextAlignmentAndAnchor) {
    // The fraction is dropped, so 2.9 counts as 2 and aligns right. The undefined 5 aligns the
    // text left yet keeps the anchor in the middle, unlike a real 0.
    const struct {
        const char* alignment;
        eng::TextAlignment text;
        float anchorX;
    } cases[] = {{"0", eng::TextAlignment::Left, 0},
                 {"1", eng::TextAlignment::Center, 0.5f},
                 {"2.9", eng::TextAlignment::Right, 1},
                 {"5", eng::TextAlignment::Left, 0.5f}};
    for (const auto& c : cases) {
        load(labelWith(std::string(R"("DefaultText": "a", "Alignment": ")") + c.alignment + "\""));
        eng::LabelTTF* label = title()->label();
        EXPECT_EQ(label->horizontalAlignment(), c.text) << c.alignment;
        EXPECT_EQ(label->anchorPoint(), eng::Vec2(c.anchorX, 0.65f)) << c.alignment;
    }
}

TEST_F(FQLabelTTFTest, ShadowedLabelTakesTheColourAsItsFill) {
    load(labelWith(R"("DefaultText": "a", "DropShadow": "1")"));
    eng::LabelTTF* label = title()->label();
    EXPECT_TRUE(label->hasShadow());
    // With a shadow the colour goes into the fill and the label's own tint stays white. Once the
    // shadow is off, setColor reaches the tint again.
    EXPECT_EQ(label->fontFillColor(), eng::Color3B(200, 100, 50));
    EXPECT_EQ(label->color(), eng::colors::white);
    title()->setColor({1, 2, 3});
    EXPECT_EQ(label->fontFillColor(), eng::Color3B(1, 2, 3));
    title()->disableShadowAndUpdateImage(true);
    EXPECT_FALSE(label->hasShadow());
    title()->setColor({4, 5, 6});
    EXPECT_EQ(label->color(), eng::Color3B(4, 5, 6));
    title()->enableShadowWithOffset({2, -2}, 0.5f, 1, true);
    EXPECT_TRUE(title()->dropShadow());
}

TEST_F(FQLabelTTFTest, SettersReachTheLabel) {
    load(labelWith(R"("DefaultText": "a")"));
    title()->setString("Score");
    EXPECT_EQ(title()->label()->string(), "Score");
    EXPECT_EQ(title()->text(), "Score");
    title()->setFontSize(31);
    // The record's size goes through FQFontSizeTTF, but setFontSize does not scale, so callers
    // pass the final size.
    EXPECT_FLOAT_EQ(title()->label()->fontSize(), 31) << "applied as given";
    title()->setOpacity(40);
    EXPECT_EQ(title()->label()->opacity(), 40);
    EXPECT_EQ(title()->lh::LevelSprite::opacity(), 0);
}

TEST_F(FQLabelTTFTest, BadFontsAndSizesFallBackWithOneLine) {
    // Each case spoils one property and must log exactly one line from the widget. A word such as
    // "zero" reads as 0, which is refused just like a negative size.
    const struct {
        const char* properties;
        const char* line;
    } cases[] = {
        {R"("FntName": "")", "FQLabelTTF: sprite title has FntName \"\""},
        {R"("FntName": "NoSuchFont")", "FQLabelTTF: sprite title has FntName \"NoSuchFont\""},
        {R"("FntSize": "-3")", "FQLabelTTF: sprite title has FntSize -3"},
        {R"("FntSize": "zero")", "FQLabelTTF: sprite title has FntSize 0"},
    };
    for (const auto& c : cases) {
        log().clear();
        load(labelWith(std::string(R"("DefaultText": "a", )") + c.properties));
        EXPECT_EQ(log().count(c.line), 1) << c.properties;
        EXPECT_EQ(log().count("not found"), 0) << "no second line from the engine";
        ASSERT_NE(title()->label(), nullptr) << c.properties;
        EXPECT_GT(title()->label()->fontSize(), 0);
    }
}

TEST_F(FQLabelTTFTest, WithoutRecordThereIsNoLabel) {
    load(R"({"uniqueName": "title", "document": "dl.pshs", "sheet": "dl", "picture": "dl_btnOk", "tag": 5})");
    EXPECT_TRUE(log().contains("FQLabelTTF: no LHLabelTTF record for sprite title"));
    EXPECT_TRUE(log().contains("Assert failed"));
    EXPECT_EQ(title()->label(), nullptr);
    // The setters must work without a label. Opacity then stays with the sprite and is read back
    // from it.
    title()->setString("x");
    title()->setOpacity(9);
    EXPECT_EQ(title()->opacity(), 9);
}

} // namespace

/*
 * Loads a sprite carrying a bitmap font label and checks the label's text, font, place and colour
 * against its record. The widget places the label at the middle of its own picture, takes over the
 * label's size and passes later changes of text and colour on to it. Without a fitting record it
 * stays a plain sprite.
 */
#include <gtest/gtest.h>

#include "FQFramework.x9/ui/FQLabelBMFont.h"
#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "common/WidgetScreen.h"

namespace {

std::string labelWith(const std::string& properties) {
    return R"({"uniqueName": "score", "document": "dl.pshs", "sheet": "dl", "picture": "dl_btnOk",
      "position": [160, 240], "color": {"r": 10, "g": 20, "b": 30},
      "tag": 4, "className": "LHLabelBMFont", "properties": {)" +
           properties + "}}";
}

class FQLabelBMFontTest : public rvtest::WidgetScreenTest {
protected:
    FQLabelBMFont* score() { return sprite<FQLabelBMFont>("score"); }
};

TEST_F(FQLabelBMFontTest, ShowsItsTextUnlocalizedAtTheFontScale) {
    load(labelWith(R"("FntFile": "orange.fnt", "DefaultText": "12 345", "Alignment": "2")"));
    eng::LabelBMFont* label = score()->label();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->string(), "12 345");
    EXPECT_EQ(label->fntFile(), "orange.fnt");
    EXPECT_FLOAT_EQ(label->scaleX(), FQFontScaleBM(1));
    // Half of the 130 x 48 picture. Alignment 2 sets the text to the right and moves the anchor to
    // the label's right edge.
    EXPECT_EQ(label->position(), eng::Vec2(65, 24));
    EXPECT_EQ(label->anchorPoint(), eng::Vec2(1, 0.65f));
    EXPECT_EQ(label->alignment(), eng::TextAlignment::Right);
    EXPECT_EQ(label->color(), eng::Color3B(10, 20, 30));
    EXPECT_EQ(score()->contentSize(), label->contentSize());
    score()->setString("7");
    EXPECT_EQ(label->string(), "7");
    score()->setColor({1, 1, 1});
    score()->setOpacity(77);
    EXPECT_EQ(label->color(), eng::Color3B(1, 1, 1));
    EXPECT_EQ(score()->opacity(), 77);
}

TEST_F(FQLabelBMFontTest, MissingFontFallsBackWithOneLine) {
    // A font that cannot be used still yields a label with its text. Counting all log lines proves
    // that nothing else complains about the same font.
    for (const char* file : {"", "nothing.fnt"}) {
        log().clear();
        load(labelWith(std::string(R"("DefaultText": "9", "FntFile": ")") + file + "\""));
        EXPECT_EQ(log().lines().size(), 1u) << file;
        EXPECT_TRUE(log().contains("FQLabelBMFont: sprite score has FntFile")) << file;
        ASSERT_NE(score()->label(), nullptr);
        EXPECT_EQ(score()->label()->string(), "9");
    }
}

TEST_F(FQLabelBMFontTest, WithoutRecordThereIsNoLabel) {
    // A record of another class counts as none, so no label is made and the size stays that of the
    // picture.
    load(R"({"uniqueName": "score", "document": "dl.pshs", "sheet": "dl", "picture": "dl_btnOk", "tag": 4,
             "className": "LHLabelTTF"})");
    EXPECT_TRUE(log().contains("FQLabelBMFont: no LHLabelBMFont record for sprite score"));
    EXPECT_EQ(score()->label(), nullptr);
    EXPECT_EQ(score()->contentSize(), eng::Size(130, 48));
}

} // namespace

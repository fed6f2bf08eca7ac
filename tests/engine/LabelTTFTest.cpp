/*
 * Checks labels drawn from TrueType fonts by reading the pixels of the texture they produce. The
 * two helpers reduce a picture to the columns that hold ink and to its most opaque colour, so the
 * tests depend on no exact glyph shapes. Pictures are in pixels, at two to the point, while sizes
 * given to and read from a label are in points.
 */
#include <gtest/gtest.h>

#include "RenderFixtures.h"
#include "engine/LabelTTF.h"

namespace rvtest {
namespace {

// The columns of the label's picture that hold ink.
std::pair<int, int> inkColumns(const eng::LabelTTF& label) {
    // The label must have text, because an empty one has no texture to read.
    const eng::Texture2D* t = label.texture();
    // Both stay at -1 when no pixel is opaque enough to count.
    int first = -1, last = -1;
    for (int x = 0; x < t->pixelsWide(); ++x)
        for (int y = 0; y < t->pixelsHigh(); ++y)
            if (t->pixelAt(x, y).a > 128) {
                // Columns are visited from left to right, so first is set once and last moves on
                // with each column that has ink.
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

// The most opaque pixel's colour.
eng::Color4B strongestPixel(const eng::Texture2D& t) {
    // Starting from zero alpha, a wholly transparent picture gives transparent black. Of equally
    // opaque pixels the first in row order wins.
    eng::Color4B best{0, 0, 0, 0};
    for (int y = 0; y < t.pixelsHigh(); ++y)
        for (int x = 0; x < t.pixelsWide(); ++x)
            if (t.pixelAt(x, y).a > best.a) best = t.pixelAt(x, y);
    return best;
}

using LabelTTFTest = SceneTest;

TEST_F(LabelTTFTest, UnknownFontsFallBackAndTheSizeFollowsTheText) {
    auto* shortLabel = eng::LabelTTF::create("Hi", "No Such Font", 20);
    ASSERT_TRUE(shortLabel);
    EXPECT_TRUE(log().contains("font No Such Font not found"));
    auto* longLabel = eng::LabelTTF::create("Hi there, player", "No Such Font", 20);
    // 16 characters against 2, so a factor of 3 holds whatever widths the fallback font has.
    EXPECT_GT(longLabel->contentSize().width, shortLabel->contentSize().width * 3);
    // Points, not pixels: a 20-point font is drawn at 40 pixels and shown half that high.
    EXPECT_NEAR(shortLabel->contentSize().height, 20 * 1.2f, 4);
    EXPECT_EQ(shortLabel->contentSize().width, shortLabel->texture()->pixelsWide() / 2.0f);
    EXPECT_EQ(log().count("not found"), 1) << "a missing font is reported once";
}

TEST_F(LabelTTFTest, DimensionsFixTheSizeAndAlignmentPlacesTheInk) {
    auto* left = eng::LabelTTF::create("ab", "DejaVuSans", 16, {100, 30}, eng::TextAlignment::Left);
    auto* right = eng::LabelTTF::create("ab", "DejaVuSans", 16, {100, 30}, eng::TextAlignment::Right);
    auto* centre = eng::LabelTTF::create("ab", "DejaVuSans", 16, {100, 30}, eng::TextAlignment::Center);
    for (auto* label : {left, right, centre})
        EXPECT_EQ(label->contentSize(), eng::Size(100, 30));
    // The picture is 200 pixels wide for 100 points, so these limits leave 10 pixels at either
    // edge and put the middle at column 100.
    EXPECT_LT(inkColumns(*left).first, 10);
    EXPECT_GT(inkColumns(*right).second, 190);
    const auto [from, to] = inkColumns(*centre);
    EXPECT_NEAR((from + to) / 2.0, 100, 6);
}

TEST_F(LabelTTFTest, FillColourAndShadowAreDrawnIntoThePicture) {
    auto* label = eng::LabelTTF::create("W", "DejaVuSans-Bold", 24);
    label->setFontFillColor({255, 0, 0});
    EXPECT_TRUE(near(strongestPixel(*label->texture()), {255, 0, 0, 255}, 2));
    // Taken before the shadow is added, as the base for its growth and for the return to the old
    // size.
    const eng::Size plain = label->contentSize();

    label->enableShadow({1, -1}, 1, 2);
    // Room for the offset and the blur on every side keeps the text centred.
    EXPECT_EQ(label->contentSize(), eng::Size(plain.width + 6, plain.height + 6));
    const eng::Texture2D* t = label->texture();
    bool darkSeen = false;
    for (int y = 0; y < t->pixelsHigh() && !darkSeen; ++y)
        for (int x = 0; x < t->pixelsWide(); ++x) {
            const eng::Color4B c = t->pixelAt(x, y);
            // The text itself is red, so a fairly opaque pixel with little red in it belongs to
            // the shadow.
            if (c.a > 100 && c.r < 40) darkSeen = true;
        }
    EXPECT_TRUE(darkSeen);
    label->disableShadow();
    EXPECT_EQ(label->contentSize(), plain);
}

TEST_F(LabelTTFTest, AChangeHeldBackIsDrawnWithTheNextText) {
    auto* label = eng::LabelTTF::create("W", "DejaVuSans", 24);
    // With false the new colour is stored but the picture is left alone, so it still shows the
    // white it was drawn with.
    label->setFontFillColor({0, 0, 255}, false);
    EXPECT_TRUE(near(strongestPixel(*label->texture()), {255, 255, 255, 255}, 2));
    // The same text on purpose: setting it must redraw when a change is waiting, even though the
    // string is equal.
    label->setString("W");
    EXPECT_TRUE(near(strongestPixel(*label->texture()), {0, 0, 255, 255}, 2));
}

TEST_F(LabelTTFTest, EmptyTextHasNoPicture) {
    auto* label = eng::LabelTTF::create("", "DejaVuSans", 12);
    ASSERT_TRUE(label);
    // Anything that reads the texture of a label must allow for null, which is the normal state
    // for empty text.
    EXPECT_EQ(label->texture(), nullptr);
    EXPECT_EQ(label->contentSize(), eng::Size());
    label->setString("x");
    EXPECT_NE(label->texture(), nullptr);
}

} // namespace
} // namespace rvtest

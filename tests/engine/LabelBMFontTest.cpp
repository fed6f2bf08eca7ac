/*
 * Writes small bitmap fonts to the test's data folder, builds labels from them and checks layout,
 * reuse of letters and refusal of broken files. Metrics in the font are pixels while label sizes
 * and positions are points, with two pixels to a point, so expected values are worked out in
 * pixels and halved. Each letter is a child sprite whose tag is the index of its character in the
 * string. The last two tests feed in fonts with a single defect and read the log, where the
 * refusal must name the file.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "RenderFixtures.h"
#include "engine/FileUtils.h"
#include "engine/LabelBMFont.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace rvtest {
namespace {

// Glyphs in pixels: A is 10 x 20 with advance 12, B 8 x 20 with advance 10, space advance 6;
// the line is 24 high; A followed by B closes up by 2.
constexpr const char* kFont = R"(info face="Test" size=20
common lineHeight=24 base=20 scaleW=64 scaleH=64 pages=1
page id=0 file="test_0.png"
chars count=3
char id=65 x=0 y=0 width=10 height=20 xoffset=1 yoffset=2 xadvance=12 page=0
char id=66 x=10 y=0 width=8 height=20 xoffset=0 yoffset=2 xadvance=10 page=0
char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=6 page=0
kernings count=1
kerning first=65 second=66 amount=-2
)";

class LabelBMFontTest : public SceneTest {
protected:
    // The page picture has to exist before a label is made, since loading a font also loads the
    // page it names. The search path lets the tests use bare file names.
    void SetUp() override {
        SceneTest::SetUp();
        savePng(solidTexture(64, 64, {255, 255, 255, 255}), dataDir() + "/test_0.png");
        write("test.fnt", kFont);
        eng::FileUtils::getInstance()->addSearchPath(dataDir());
    }
    void write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // label reads it. A file of the same name is replaced.
        std::ofstream(dataDir() + "/" + name) << text;
    }
};

TEST_F(LabelBMFontTest, LettersAreChildSpritesPlacedByTheFontMetrics) {
    auto* label = eng::LabelBMFont::create("A AB", "test.fnt");
    ASSERT_TRUE(label);
    // Advances 12 + 6 + 12 - 2 + 10 = 38 pixels, one 24-pixel line; at content scale 2 that halves.
    EXPECT_EQ(label->contentSize(), eng::Size(19, 12));
    // The space counts too: it has a child of its own although its glyph is 0 x 0.
    ASSERT_EQ(label->childrenCount(), 4u);
    // In "A AB" the tags 0, 2 and 3 are the first A, the second A and the B.
    auto* a = label->childByTag(0);
    auto* b = label->childByTag(2);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->contentSize(), eng::Size(5, 10));
    // A: left 0 + xoffset 1 + half width 5 = 6 px; top 24 - yoffset 2 - half height 10 = 12 px.
    EXPECT_FLOAT_EQ(a->position().x, 3);
    EXPECT_FLOAT_EQ(a->position().y, 6);
    // The second A after "A " at 18 px.
    EXPECT_FLOAT_EQ(b->position().x, (18 + 1 + 5) / 2.0f);
    // The kerning pulls B to 28 px.
    EXPECT_FLOAT_EQ(label->childByTag(3)->position().x, (28 + 4) / 2.0f);
}

TEST_F(LabelBMFontTest, LinesAlignInsideTheWidestLine) {
    struct Case {
        eng::TextAlignment alignment;
        // The first line is 12 - 2 + 10 = 20 with the kerning, so the second has 20 - 12 = 8 to
        // spare: none of it goes to the left, half or all.
        float secondLineLeft; // pixels: the first line is 20 wide, the second 12
    };
    for (const Case& c : {Case{eng::TextAlignment::Left, 0}, Case{eng::TextAlignment::Center, 4},
                          Case{eng::TextAlignment::Right, 8}}) {
        auto* label = eng::LabelBMFont::create("AB\nA", "test.fnt", 0, c.alignment);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->contentSize(), eng::Size(10, 24));
        // The line break uses up index 2, so the A after it has tag 3.
        auto* second = label->childByTag(3);
        // The 6 is xoffset 1 plus half the width of 10. Centred, that makes (4 + 6) / 2 = 5
        // points.
        EXPECT_FLOAT_EQ(second->position().x, (c.secondLineLeft + 6) / 2.0f) << static_cast<int>(c.alignment);
        EXPECT_FLOAT_EQ(second->position().y, 6) << "the second line lies below the first";
    }
}

TEST_F(LabelBMFontTest, ColourAndOpacityReachTheLetters) {
    auto* scene = eng::Scene::create();
    auto* label = eng::LabelBMFont::create("AB", "test.fnt");
    label->setColor({255, 0, 0});
    label->setOpacity(128);
    scene->addChild(label);
    run(scene);
    auto* letter = label->childByTag(1);
    EXPECT_EQ(letter->displayedColor(), (eng::Color3B{255, 0, 0}));
    // The letter's own opacity is full, so the label's 128 comes through unchanged.
    EXPECT_EQ(letter->displayedOpacity(), 128);
}

TEST_F(LabelBMFontTest, NewTextReusesLettersAndDropsTheRest) {
    auto* label = eng::LabelBMFont::create("AAA", "test.fnt");
    eng::Node* first = label->childByTag(0);
    label->setString("B?");
    // The same sprite now shows another glyph. The old pointer is only compared, not followed.
    EXPECT_EQ(label->childByTag(0), first);
    // The question mark is not in the font and gets no sprite, so one letter is left of the three.
    EXPECT_EQ(label->childrenCount(), 1u);
    EXPECT_TRUE(log().contains("U+003F"));
    label->setString("B?");
    EXPECT_EQ(log().count("U+003F"), 1) << "a missing character is reported once";
}

// Each font has one defect: a missing common or page line, a glyph outside the page (60 + 10 = 70
// on a width of 64), a word for a number, a page picture that does not exist, a character id far
// beyond Unicode, or no content.
TEST_F(LabelBMFontTest, BrokenFontsAreRefusedWithTheFileNamed) {
    struct Case {
        const char* name;
        std::string text;
    };
    const std::string page = "page id=0 file=\"test_0.png\"\n";
    const Case cases[] = {
        {"nocommon.fnt",
         page + "char id=65 x=0 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=1 page=0\n"},
        {"nopage.fnt",
         "common lineHeight=24\nchar id=65 x=0 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=1\n"},
        {"outside.fnt", "common lineHeight=24\n" + page +
                            "char id=65 x=60 y=0 width=10 height=1 xoffset=0 yoffset=0 xadvance=1\n"},
        {"badnumber.fnt", "common lineHeight=24\n" + page +
                              "char id=65 x=zero y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=1\n"},
        {"missingpage.fnt", "common lineHeight=24\npage id=0 file=\"none.png\"\n"},
        {"bigid.fnt", "common lineHeight=24\n" + page +
                          "char id=1e12 x=0 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=1\n"},
        {"empty.fnt", ""},
    };
    for (const Case& c : cases) {
        write(c.name, c.text);
        EXPECT_EQ(eng::LabelBMFont::create("A", c.name), nullptr) << c.name;
        // The log is not cleared between cases; that works because no case's file name occurs in
        // another's.
        EXPECT_TRUE(log().contains(c.name)) << c.name;
    }
    EXPECT_EQ(eng::LabelBMFont::create("A", "absent.fnt"), nullptr);
    EXPECT_TRUE(log().contains("absent.fnt not found"));
}

TEST_F(LabelBMFontTest, NumbersOutsideTheirBoundsRefuseTheFontWithTheKeyNamed) {
    // One font of a line of each kind on the 64 x 64 test page; each case changes one value.
    struct Line {
        const char* tag;
        // Written out as key=value in this order after the tag.
        std::vector<std::pair<std::string, std::string>> values;
    };
    const std::vector<Line> font = {
        {"common", {{"lineHeight", "24"}}},
        {"page", {{"id", "0"}, {"file", "test_0.png"}}},
        {"char",
         {{"id", "65"},
          {"x", "0"},
          {"y", "0"},
          {"width", "10"},
          {"height", "20"},
          {"xoffset", "1"},
          {"yoffset", "2"},
          {"xadvance", "12"},
          {"page", "0"}}},
        {"kerning", {{"first", "65"}, {"second", "65"}, {"amount", "-2"}}},
    };
    struct Case {
        // Also selects the entry of the font to change, as each entry becomes one line of the
        // file.
        int line; // from 1, as the log counts
        const char* key;
        const char* value;
        // Accepted values sit on a limit and refused ones mostly just past it. x = 54 passes
        // because 54 + 10 is exactly the page's 64, and 1114112 is one more than the last Unicode
        // code point. A nan needs its own cases: all ordered comparisons with it are false, so a
        // check for too small or too large alone would let it through.
        bool accepted;
    };
    const Case cases[] = {
        {1, "lineHeight", "4096", true},
        {1, "lineHeight", "4097", false},
        {1, "lineHeight", "inf", false},
        {1, "lineHeight", "nan", false},
        {1, "lineHeight", "0", false},
        {1, "lineHeight", "3.4e38", false},
        {2, "id", "nan", false},
        {2, "id", "-1", false},
        {2, "id", "256", false},
        {3, "id", "65.5", false},
        {3, "id", "-nan", false},
        {3, "page", "nan", false},
        {3, "x", "54", true},
        {3, "x", "65", false},
        {3, "width", "64", true},
        {3, "width", "64.5", false},
        {3, "height", "inf", false},
        {3, "y", "-1", false},
        {3, "xoffset", "64", true},
        {3, "xoffset", "64.5", false},
        {3, "yoffset", "-64", true},
        {3, "yoffset", "-65", false},
        {3, "xadvance", "-64", true},
        {3, "xadvance", "3.4e38", false},
        {3, "xadvance", "nan", false},
        {3, "xadvance", "64.5", false},
        {3, "yoffset", "-inf", false},
        {4, "amount", "4096", true},
        {4, "amount", "-4097", false},
        {4, "amount", "nan", false},
        {4, "second", "1114112", false},
    };
    int index = 0;
    for (const Case& c : cases) {
        // A new name for each case, so that a font loaded for an earlier one cannot answer for it.
        const std::string name = "bound" + std::to_string(index++) + ".fnt";
        SCOPED_TRACE(name + ": " + c.key + "=" + c.value);
        std::string text;
        for (size_t i = 0; i < font.size(); ++i) {
            text += font[i].tag;
            for (const auto& [key, value] : font[i].values) {
                // Both must match, since a key such as id appears in the page line and in the char
                // line.
                const bool changed = static_cast<int>(i) + 1 == c.line && key == c.key;
                text += " " + key + "=" + (changed ? c.value : value);
            }
            text += "\n";
        }
        write(name, text);
        // Makes sure that the message looked for below comes from this case.
        log().clear();
        // Two letters A, so that the advance is used more than once and the kerning pair 65, 65
        // applies.
        eng::LabelBMFont* label = eng::LabelBMFont::create("AA", name);
        if (c.accepted) {
            ASSERT_TRUE(label);
            // Values at the limits must still add up to a usable size. Two advances of 3.4e38
            // would overflow a float to infinity, which is why such numbers are refused on
            // loading.
            EXPECT_TRUE(std::isfinite(label->contentSize().width) &&
                        std::isfinite(label->contentSize().height));
            continue;
        }
        EXPECT_EQ(label, nullptr);
        EXPECT_TRUE(log().contains("BMFont: " + name + " line " + std::to_string(c.line) + ": " + c.key +
                                   "=" + c.value + " is not a "));
    }
}

} // namespace
} // namespace rvtest

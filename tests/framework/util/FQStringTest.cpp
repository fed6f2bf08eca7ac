/*
 * Checks text helpers through tables of inputs and exact outputs: number and time formats,
 * printf-style formatting, splitting, searching and UTF-8 indexing. The string helpers need no
 * engine set-up and run as plain tests. The node-scaling test at the end uses an engine fixture,
 * because it creates nodes and reads the log.
 */
#include <gtest/gtest.h>

#include "FQFramework.x9/util/FQString.h"
#include "FQFramework.x9/util/LocalizedString.h"
#include "FQFramework.x9/actions/ResizeTo.h"
#include "common/EngineTest.h"
#include "engine/Node.h"

namespace {

using Texts = std::vector<std::string>;

TEST(FQStringTest, NumberFormats) {
    const std::pair<long, const char*> localized[] = {
        {1234567, "1,234,567"}, {1000, "1,000"}, {999, "999"},     {1000005, "1,000,005"},
        {999999, "999,999"},    {0, "0"},        {-5000, "-5000"}, {1000000000, "1000,000,000"},
    };
    // Groups after the first are padded with zeros to three digits, so 1000005 gives 1,000,005 and
    // not 1,0,5.
    for (const auto& [value, text] : localized)
        EXPECT_EQ(FQString::localizedNumber(value), text) << value;
    // Rounds down to whole thousands: 12999 loses its 999, and a value under 1000 becomes 0.
    EXPECT_EQ(FQString::roundedNumber(12999), "12000");
    EXPECT_EQ(FQString::roundedNumber(999), "0");
}

TEST(FQStringTest, TimeFormats) {
    struct Case {
        int seconds;
        const char *hhmm, *mmss, *mm;
    };
    const Case cases[] = {
        {125, "00:03", "02:05", "3"}, {3540, "01:00", "59:00", "60"}, {59, "00:01", "00:59", "1"},
        {0, "00:01", "00:00", "1"},   {3725, "01:03", "02:05", "63"},
    };
    // The minute-only forms take whole minutes plus one, even on an exact minute: 3540 / 60 + 1 =
    // 60, shown as 01:00. The form with seconds drops full hours, so 3725 - 3600 = 125 gives
    // 02:05.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(FQString::secondsConvertToHHMM(c.seconds), c.hhmm);
        EXPECT_EQ(FQString::secondsConvertToMMSS(c.seconds), c.mmss);
        EXPECT_EQ(FQString::secondsConvertToMM(c.seconds), c.mm);
    }
}

TEST(FQStringTest, FormatHasNoLengthLimit) {
    EXPECT_EQ(FQString::stringWithFormat("%s-%03d", "a", 7), "a-007");
    const std::string big(1000, 'x');
    EXPECT_EQ(FQString::stringWithFormat("%s%s", big.c_str(), "!"), big + "!");
    EXPECT_EQ(FQString::stringWithFormat("%s", ""), "");
}

TEST(FQStringTest, Splitting) {
    const std::tuple<const char*, const char*, Texts> cases[] = {
        {",a,,b,", ",", {"a", "b"}},
        {"a", ",", {"a"}},
        {"", ",", {}},
        {",,,", ",", {}},
        {"1;2;3", ";", {"1", "2", "3"}},
        {"a--b----c", "--", {"a", "b", "c"}},
        {"abc", "", {"abc"}},
    };
    // Empty pieces are dropped, at the ends and between adjacent separators. The separator matches
    // as a whole string, and an empty one returns the text unsplit.
    for (const auto& [text, separator, pieces] : cases)
        EXPECT_EQ(FQString::componentsSeparatedByString(text, separator), pieces) << text;
}

TEST(FQStringTest, ArraysOfText) {
    const Texts array{"x", "y", "y"};
    // With duplicates the first index wins.
    EXPECT_EQ(FQString::indexOfArray(array, "y"), 1);
    EXPECT_EQ(FQString::indexOfArray(array, "z"), -1);
    EXPECT_TRUE(FQString::isArray(array, "x"));
    EXPECT_FALSE(FQString::isArray({}, "x"));
}

TEST(FQStringTest, Utf8CharactersByTheirFirstByte) {
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8D\xAC"; // a, e acute, euro sign, candy
    // Counts characters, not bytes: lengths of 1, 2, 3 and 4 make ten bytes but four characters,
    // which start at offsets 0, 1, 3 and 6.
    EXPECT_EQ(FQString::lengthOf(text), 4);
    EXPECT_EQ(FQString::characterAtIndex(text, 0), "a");
    EXPECT_EQ(FQString::characterAtIndex(text, 1), "\xC3\xA9");
    EXPECT_EQ(FQString::characterAtIndex(text, 2), "\xE2\x82\xAC");
    EXPECT_EQ(FQString::characterAtIndex(text, 3), "\xF0\x9F\x8D\xAC");
    EXPECT_EQ(FQString::characterAtIndex(text, 4), "");
    EXPECT_EQ(FQString::characterAtIndex(text, -1), "");
    // A character cut short by the end of the text ends there.
    EXPECT_EQ(FQString::lengthOf("a\xF0\x9F"), 2);
    // The first byte announces four bytes but two remain, so the piece is clipped instead of read
    // past the end.
    EXPECT_EQ(FQString::characterAtIndex("a\xF0\x9F", 1), "\xF0\x9F");
    EXPECT_EQ(FQString::lengthOf(""), 0);
}

TEST(FQStringTest, LocalizedTextIsTheKey) {
    EXPECT_EQ(LocalizedString("Play", "button"), "Play");
}

class ResizeToTest : public rvtest::EngineTest {};

TEST_F(ResizeToTest, ScalesContentToTheSizeAndLeavesAnEmptyNodeAlone) {
    eng::Node* node = eng::Node::create();
    node->setContentSize({40, 10});
    // The scale is target over content size per axis: 80 / 40 = 2 and 5 / 10 = 0.5.
    resizeTo(node, {80, 5});
    EXPECT_FLOAT_EQ(node->scaleX(), 2.0f);
    EXPECT_FLOAT_EQ(node->scaleY(), 0.5f);

    eng::Node* empty = eng::Node::create();
    resizeTo(empty, {80, 5});
    // Without a content size there is nothing to divide by, so the scale is kept and a log line
    // written.
    EXPECT_EQ(empty->scaleX(), 1.0f);
    EXPECT_TRUE(log().contains("resizeTo:"));
}

} // namespace

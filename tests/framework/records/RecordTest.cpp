/*
 * Creates property records by class name through the registry and checks how the text values of a
 * level document turn into flags, numbers and strings. The record classes are registered before
 * each test, because creation depends on the name being known. Each test passes a small
 * dictionary, receives a record it owns, and casts it to the concrete class without a runtime
 * check, so the name given and the type cast to must agree.
 */
#include <gtest/gtest.h>

#include "FQFramework.x9/records/FQRecordClasses.h"
#include "FQFramework.x9/records/LHButton.h"
#include "FQFramework.x9/records/LHProgressBar.h"
#include "FQFramework.x9/records/LHScoreCounter.h"
#include "FQFramework.x9/records/LHSwitchButton.h"
#include "common/EngineTest.h"
#include "leveldoc/RecordRegistry.h"

namespace {

class RecordTest : public rvtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FQRegisterRecordClasses();
    }
    std::unique_ptr<lh::PropertyRecord> make(const std::string& name,
                                             const lh::PropertyDictionary& properties = {}) {
        // The result is null for a name that is not registered, so a test should check it before
        // dereferencing when the name is what is being tested.
        return lh::RecordRegistry::getInstance()->create(name, properties);
    }
};

TEST_F(RecordTest, FlagsAreFalseOnlyForEmptyZeroAndFalse) {
    // The text is compared as a whole and by case, not by meaning or numeric value: "False", "no"
    // and "00" all count as true.
    const std::pair<const char*, bool> cases[] = {{"false", false}, {"0", false}, {"", false},
                                                  {"no", true},     {"1", true},  {"False", true},
                                                  {"00", true}};
    for (const auto& [text, expected] : cases) {
        auto record = make("LHSwitchButton", {{"DefaultStatus", text}});
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(static_cast<LHSwitchButton&>(*record).defaultStatus, expected) << '"' << text << '"';
    }
}

TEST_F(RecordTest, NumbersAreTheLeadingDecimalValue) {
    // Leading blanks and a sign are accepted and trailing text is dropped, so "  -2.5px" gives
    // -2.5. Exponents work, so "12e1" is 120, but hexadecimal does not: "0x10" stops at the x and
    // gives 0. "1e60" is beyond the range of a float and gives 0, not infinity, and "nan" gives 0
    // too.
    const std::pair<const char*, float> cases[] = {
        {"3.9", 3.9f}, {"  -2.5px", -2.5f}, {"+7", 7},  {"abc", 0},   {"", 0},
        {"0x10", 0},   {"1e60", 0},         {"nan", 0}, {"12e1", 120}};
    for (const auto& [text, expected] : cases) {
        auto record = make("LHButton", {{"DownEffect", text}});
        EXPECT_FLOAT_EQ(static_cast<LHButton&>(*record).downEffect, expected) << '"' << text << '"';
    }
}

TEST_F(RecordTest, EveryKeyFillsItsFieldAndAbsentKeysKeepInitialValues) {
    // All values arrive as text. The key "Unknown" matches no field and must neither fail the
    // creation nor disturb the other fields.
    auto record = make("LHScoreCounter", {{"FntName", "score.fnt"},
                                          {"DefaultValue", "150"},
                                          {"Alignment", "2"},
                                          {"DropShadow", "true"},
                                          {"Style", "1"},
                                          {"TTF", "0"},
                                          {"SFX", "tick.mp3"},
                                          {"FntSize", "18.5"},
                                          {"Unknown", "9"}});
    ASSERT_NE(record, nullptr);
    const auto& counter = static_cast<LHScoreCounter&>(*record);
    EXPECT_EQ(counter.className(), "LHScoreCounter");
    EXPECT_EQ(counter.fntName, "score.fnt");
    EXPECT_FLOAT_EQ(counter.defaultValue, 150);
    EXPECT_FLOAT_EQ(counter.alignment, 2);
    EXPECT_TRUE(counter.dropShadow);
    EXPECT_FLOAT_EQ(counter.style, 1);
    EXPECT_FALSE(counter.ttf);
    EXPECT_EQ(counter.sfx, "tick.mp3");
    EXPECT_FLOAT_EQ(counter.fntSize, 18.5f);
    // No key for this field was given, so it keeps its initial value.
    EXPECT_FALSE(counter.localized);

    // With one key of three given, the other two numbers must read as 0, not as leftovers.
    auto bar = make("LHProgressBar", {{"ProgressSpeed", "50"}});
    const auto& progress = static_cast<LHProgressBar&>(*bar);
    EXPECT_FLOAT_EQ(progress.progressSpeed, 50);
    EXPECT_FLOAT_EQ(progress.decaySpeed, 0);
    EXPECT_FLOAT_EQ(progress.defaultValue, 0);
}

TEST_F(RecordTest, ClassNamesAreCaseSensitive) {
    const char* names[] = {"LHButton",        "LHSwitchButton",  "LHSlideBar",       "LHLabelBMFont",
                           "LHLabelTTF",      "LHTableView",     "LHScoreCounter",   "LHProgressBar",
                           "LHProgressTimer", "LHProgressMeter", "LHProgressRadial", "LHItemCounter"};
    for (const char* name : names) {
        auto record = make(name);
        // Must be an ASSERT, since the next line dereferences the record.
        ASSERT_NE(record, nullptr) << name;
        EXPECT_EQ(record->className(), name);
    }
    // A name in the wrong case, an unregistered name and an empty one all give null; there is no
    // fallback record.
    EXPECT_EQ(make("lhButton"), nullptr);
    EXPECT_EQ(make("LHBUTTON"), nullptr);
    EXPECT_EQ(make("TemporaryDummyClass"), nullptr);
    EXPECT_EQ(make(""), nullptr);
}

} // namespace

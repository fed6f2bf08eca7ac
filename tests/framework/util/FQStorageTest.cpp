/*
 * Exercises typed reads and writes that go through a shared manager into the engine's settings
 * store. It covers what absent keys yield, how prefixes form keys, the raw form of dates, and
 * which values outlive the store's instance. The tests need a store that holds none of their keys
 * at the start.
 */
#include <gtest/gtest.h>

#include "FQFramework.x9/util/FQStorage.h"
#include "common/EngineTest.h"
#include "engine/SettingsStore.h"

namespace {

class FQStorageTest : public rvtest::EngineTest {
protected:
    FQStorage& storage() { return *FQStorage::sharedManager(); }
};

TEST_F(FQStorageTest, MissingKeysReadAsTheirDefaults) {
    EXPECT_FALSE(storage().getBoolForKey("b"));
    // Reading does not store the default: the false returned just before would otherwise come back
    // here.
    EXPECT_TRUE(storage().getBoolForKey("b", true));
    EXPECT_EQ(storage().getIntForKey("i"), 0);
    EXPECT_EQ(storage().getIntForKey("i", 7), 7);
    // A text second argument selects the prefix overload, not a default, so the absent value reads
    // as 0.
    EXPECT_EQ(storage().getIntForKey("i", "pre"), 0);
    EXPECT_EQ(storage().getFloatForKey("f"), 0.0f);
    EXPECT_EQ(storage().getFloatForKey("f", 0.5f), 0.5f);
    EXPECT_EQ(storage().getStringForKey("s"), "");
    EXPECT_EQ(storage().getStringForKeyWithDefaultString("s", "d"), "d");
    EXPECT_EQ(storage().getStringForKeyWithPrefix("s", "pre"), "");
    EXPECT_EQ(storage().getDateForKey("t"), 1325376000);
}

TEST_F(FQStorageTest, ValuesRoundTripAndPrefixesJoinWithoutSeparator) {
    storage().setBoolForKey(true, "b");
    storage().setIntForKey(-42, "i");
    storage().setIntForKey(12, "Level3", "Score");
    storage().setFloatForKey(0.25f, "f");
    storage().setStringForKey("text", "s");
    storage().setStringForKeyWithPrefix("named", "Id", "FB");
    EXPECT_TRUE(storage().getBoolForKey("b"));
    EXPECT_EQ(storage().getIntForKey("i", 5), -42);
    EXPECT_EQ(storage().getIntForKey("Level3", "Score"), 12);
    // The prefix goes in front, so "Score" and "Level3" address the same entry as the joined key.
    EXPECT_EQ(storage().getIntForKey("ScoreLevel3"), 12);
    EXPECT_EQ(storage().getFloatForKey("f"), 0.25f);
    EXPECT_EQ(storage().getStringForKey("s"), "text");
    EXPECT_EQ(storage().getStringForKey("FBId"), "named");
}

TEST_F(FQStorageTest, DatesAreStoredAsSecondsSince2012) {
    storage().setDateForKey(1325376000 + 86400, "day");
    // One day past the 2012 start is stored as 86400. An absent date reads as offset 0, which is
    // 1325376000.
    EXPECT_EQ(eng::SettingsStore::getInstance()->getIntegerForKey("day"), 86400);
    EXPECT_EQ(storage().getDateForKey("day"), 1325376000 + 86400);
    storage().setDateForKey(1000000000, "before"); // before 2012: negative offset
    EXPECT_EQ(storage().getDateForKey("before"), 1000000000);
}

TEST_F(FQStorageTest, SaveMakesValuesPersistent) {
    storage().setIntForKey(3, "kept");
    storage().setIntForKey(4, "dropped");
    storage().save();
    // Written after save(), so it is lost with the instance and the last saved value, 4, returns.
    storage().setIntForKey(5, "dropped");
    eng::SettingsStore::destroyInstance(); // without flushing
    EXPECT_EQ(storage().getIntForKey("kept"), 3);
    EXPECT_EQ(storage().getIntForKey("dropped"), 4);
}

} // namespace

/*
 * Tests the settings store against a real SQLite file: round trips, defaults, conversions between
 * types, and recovery from files it cannot read. The store is a single instance that keeps changes
 * in memory until a flush, so the tests destroy and reopen it to see what truly reached the file.
 * Files made by hand are normally put in place before the store is first used. The log is checked
 * as well, since a file moved aside must be reported and an ordinary run must stay silent.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "common/EngineTest.h"
#include "engine/SettingsStore.h"

namespace {

using eng::SettingsStore;
namespace fs = std::filesystem;

// Replaces the content of an existing file. The stream is a temporary, so it is flushed and closed
// when the statement ends and the store sees the complete content.
void writeFile(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

// Returns an empty string for a file that cannot be opened, so compare the result with expected
// content that is not empty.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs SQL straight on a store file, as another program would.
void execute(const std::string& path, const std::string& sql) {
    // Opening creates the file if there is none, which lets a test build a store from nothing. The
    // ASSERT leaves only this helper; the calling test continues.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

class SettingsStoreTest : public rvtest::EngineTest {
protected:
    SettingsStore* store() { return SettingsStore::getInstance(); }
    // Drops changes that were not flushed and makes pointers from earlier calls invalid; use the
    // returned one.
    SettingsStore* reopen() {
        SettingsStore::destroyInstance();
        return SettingsStore::getInstance();
    }
    std::string storePath() const { return dataDir() + SettingsStore::kFileName; }
};

TEST_F(SettingsStoreTest, RoundTripOfEveryTypeThroughTheFile) {
    // The quotes and the semicolon would break a statement that had the key pasted into its text.
    const std::string awkwardKey = "level'1\"; DROP TABLE settings; --";
    // The explicit length keeps all four bytes; without it the string would end at the zero byte
    // after "a". The last byte is not valid UTF-8.
    const std::string binaryText("a\0b\xff", 4);
    store()->setBoolForKey("FQsound", true);
    store()->setIntegerForKey("highScore", -123456);
    store()->setFloatForKey("musicVolume", 0.35f);
    store()->setStringForKey("board", std::string(100000, 'x'));
    store()->setStringForKey(awkwardKey, binaryText);
    store()->setStringForKey("", "empty key");
    EXPECT_TRUE(store()->flush());

    SettingsStore* again = reopen();
    EXPECT_TRUE(again->getBoolForKey("FQsound"));
    EXPECT_EQ(again->getIntegerForKey("highScore"), -123456);
    // Compared exactly: the float must come back without any loss from being stored.
    EXPECT_EQ(again->getFloatForKey("musicVolume"), 0.35f);
    EXPECT_EQ(again->getStringForKey("board"), std::string(100000, 'x'));
    EXPECT_EQ(again->getStringForKey(awkwardKey), binaryText);
    EXPECT_EQ(again->getStringForKey(""), "empty key");
    EXPECT_FALSE(log().contains("SettingsStore"));
}

TEST_F(SettingsStoreTest, MissingKeysGiveTheDefault) {
    EXPECT_EQ(store()->getBoolForKey("none", true), true);
    EXPECT_EQ(store()->getIntegerForKey("none", 7), 7);
    EXPECT_EQ(store()->getFloatForKey("none", 1.5f), 1.5f);
    EXPECT_EQ(store()->getStringForKey("none", "dflt"), "dflt");
    // An empty text is a value, not a missing key.
    store()->setStringForKey("blank", "");
    EXPECT_EQ(store()->getStringForKey("blank", "dflt"), "");
}

TEST_F(SettingsStoreTest, SettersChangeMemoryAndOnlyAFlushReachesTheFile) {
    store()->setIntegerForKey("kept", 1);
    ASSERT_TRUE(store()->flush());
    store()->setIntegerForKey("kept", 2);
    store()->setIntegerForKey("unflushed", 3);
    EXPECT_EQ(store()->getIntegerForKey("kept"), 2);
    // Reopening without a flush throws away both later changes: "kept" returns to the flushed 1,
    // and "unflushed" was never on file.
    SettingsStore* again = reopen();
    EXPECT_EQ(again->getIntegerForKey("kept"), 1);
    EXPECT_EQ(again->getIntegerForKey("unflushed", -1), -1);
}

TEST_F(SettingsStoreTest, RewritingAKeyWithAnotherTypeReplacesIt) {
    store()->setStringForKey("k", "text");
    ASSERT_TRUE(store()->flush());
    store()->setFloatForKey("k", 2.5f);
    ASSERT_TRUE(store()->flush());
    // A text row left beside the new one, or preferred to it, would give "text" here.
    EXPECT_EQ(reopen()->getStringForKey("k"), "2.5");
}

TEST_F(SettingsStoreTest, ValuesWrittenByOtherProgramsAreRead) {
    // The value column has no declared type, so SQLite keeps each row in the type it was inserted
    // with. The blob x'6869' holds the bytes of "hi" and must read as that text, while NULL counts
    // as a missing key.
    execute(storePath(),
            "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value);"
            "INSERT INTO settings VALUES ('int', 5), ('real', 0.25), ('text', 'hi'), ('blob', x'6869'),"
            " ('null', NULL);");
    EXPECT_EQ(store()->getIntegerForKey("int"), 5);
    EXPECT_EQ(store()->getFloatForKey("real"), 0.25f);
    EXPECT_EQ(store()->getStringForKey("text"), "hi");
    EXPECT_EQ(store()->getStringForKey("blob"), "hi");
    EXPECT_EQ(store()->getStringForKey("null", "dflt"), "dflt");
}

struct ConversionCase {
    const char* name;
    // Receives the case's name as its key, so the names must differ for all cases to live in one
    // store.
    std::function<void(SettingsStore*, const std::string&)> write;
    // Not optional, unlike the fields below: every stored value has a text form.
    std::string asString;
    std::optional<int> asInteger; // none: not convertible, the default comes back
    std::optional<float> asFloat;
    std::optional<bool> asBool;
};

// The table fixes the conversion rules. Floats lose their fraction towards zero, so -2.75 reads as
// -2, and values beyond the int range stop at its ends: -1e20 gives INT_MIN. A number is true
// unless it is zero, hence 0.1 is 0 as an integer but true as a bool. Text converts only if all of
// it is a number, so "12abc" and " 12" fall back to the default; "true" and "false" convert to
// bool alone.
const ConversionCase kConversions[] = {
    {"integer", [](auto* s, auto& k) { s->setIntegerForKey(k, 42); }, "42", 42, 42.0f, true},
    {"zero", [](auto* s, auto& k) { s->setIntegerForKey(k, 0); }, "0", 0, 0.0f, false},
    {"negative", [](auto* s, auto& k) { s->setIntegerForKey(k, -5); }, "-5", -5, -5.0f, true},
    {"float", [](auto* s, auto& k) { s->setFloatForKey(k, 2.75f); }, "2.75", 2, 2.75f, true},
    {"negativeFloat", [](auto* s, auto& k) { s->setFloatForKey(k, -2.75f); }, "-2.75", -2, -2.75f, true},
    {"tenth", [](auto* s, auto& k) { s->setFloatForKey(k, 0.1f); }, "0.1", 0, 0.1f, true},
    {"hugeFloat", [](auto* s, auto& k) { s->setFloatForKey(k, -1e20f); }, "-1e+20", INT_MIN, -1e20f, true},
    {"true", [](auto* s, auto& k) { s->setBoolForKey(k, true); }, "1", 1, 1.0f, true},
    {"false", [](auto* s, auto& k) { s->setBoolForKey(k, false); }, "0", 0, 0.0f, false},
    {"numberText", [](auto* s, auto& k) { s->setStringForKey(k, "17"); }, "17", 17, 17.0f, true},
    {"decimalText", [](auto* s, auto& k) { s->setStringForKey(k, "2.5"); }, "2.5", 2, 2.5f, true},
    {"bigNumberText", [](auto* s, auto& k) { s->setStringForKey(k, "99999999999"); }, "99999999999", INT_MAX,
     99999999999.0f, true},
    {"trueText", [](auto* s, auto& k) { s->setStringForKey(k, "true"); }, "true", {}, {}, true},
    {"falseText", [](auto* s, auto& k) { s->setStringForKey(k, "false"); }, "false", {}, {}, false},
    {"word", [](auto* s, auto& k) { s->setStringForKey(k, "abc"); }, "abc", {}, {}, {}},
    {"emptyText", [](auto* s, auto& k) { s->setStringForKey(k, ""); }, "", {}, {}, {}},
    {"numberWithTail", [](auto* s, auto& k) { s->setStringForKey(k, "12abc"); }, "12abc", {}, {}, {}},
    {"paddedNumber", [](auto* s, auto& k) { s->setStringForKey(k, " 12"); }, " 12", {}, {}, {}},
};

void expectConversions(SettingsStore* store, const ConversionCase& c) {
    SCOPED_TRACE(c.name);
    const std::string key = c.name;
    EXPECT_EQ(store->getStringForKey(key, "dflt"), c.asString);
    // Two defaults that no case converts to tell "converted" from "fell back to the default".
    EXPECT_EQ(store->getIntegerForKey(key, -777), c.asInteger.value_or(-777));
    EXPECT_EQ(store->getFloatForKey(key, -7.5f), c.asFloat.value_or(-7.5f));
    if (c.asBool) {
        // The default is the opposite of the expected value, so falling back to it would fail the
        // check.
        EXPECT_EQ(store->getBoolForKey(key, !*c.asBool), *c.asBool);
    } else {
        // A bool has no third value to mark a fallback, so both defaults are tried and each must
        // come back unchanged.
        EXPECT_TRUE(store->getBoolForKey(key, true));
        EXPECT_FALSE(store->getBoolForKey(key, false));
    }
}

TEST_F(SettingsStoreTest, ReadsConvertBetweenTypesInMemoryAndAfterReopening) {
    for (const auto& c : kConversions)
        c.write(store(), c.name);
    // The first pass reads values that were only set in memory, the second, after the flush and
    // reopening, those from the file. Both use the same expectations, so a value may not read
    // differently after a restart.
    for (const auto& c : kConversions)
        expectConversions(store(), c);
    ASSERT_TRUE(store()->flush());
    SettingsStore* again = reopen();
    for (const auto& c : kConversions)
        expectConversions(again, c);
}

struct UnreadableCase {
    const char* name;
    // Must leave a file or folder at the path and no open store, because the test expects its own
    // first read to meet the damage.
    std::function<void(const std::string& path)> make;
};

void PrintTo(const UnreadableCase& c, std::ostream* out) {
    *out << c.name;
}

class UnreadableStoreTest : public SettingsStoreTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableStoreTest, IsMovedAsideAndAFreshStoreStarts) {
    GetParam().make(storePath());
    const std::string aside = storePath() + ".broken-1";

    // The first read already finds the file unusable, moves it away and answers with the default
    // from the fresh store.
    EXPECT_EQ(store()->getIntegerForKey("level", -1), -1);
    EXPECT_EQ(log().count("SettingsStore:"), 1) << ::testing::PrintToString(log().lines());
    EXPECT_TRUE(log().contains(storePath() + " cannot be read ("));
    EXPECT_TRUE(log().contains("moved it to " + aside + " and started a fresh store"));
    EXPECT_TRUE(fs::exists(aside));

    store()->setIntegerForKey("level", 9);
    EXPECT_TRUE(store()->flush());
    EXPECT_EQ(reopen()->getIntegerForKey("level"), 9);
    // Still the single line from the first read: reopening found the new file in order.
    EXPECT_EQ(log().count("SettingsStore:"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableStoreTest,
    ::testing::Values(
        UnreadableCase{"NotADatabase",
                       [](const std::string& path) {
                           writeFile(path, std::string(5000, '#') + " player record, sort of");
                       }},
        UnreadableCase{"DamagedPages",
                       [](const std::string& path) {
                           // 400 values of 200 bytes make at least 80000 bytes, so the overwritten
                           // stretch below lies well within the file.
                           auto* store = SettingsStore::getInstance();
                           for (int i = 0; i < 400; ++i)
                               store->setStringForKey("key" + std::to_string(i), std::string(200, 'v'));
                           ASSERT_TRUE(store->flush());
                           // Closed before the bytes are changed, so the next instance has to read
                           // the damaged file.
                           SettingsStore::destroyInstance();
                           // Keep the header page so the file still looks like a database.
                           std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
                           // Writing starts at byte 4196 and ends at 24196. Opening for both
                           // reading and writing does not truncate, so everything around that
                           // range stays as it was.
                           file.seekp(4096 + 100);
                           file << std::string(20000, '\x5a');
                       }},
        UnreadableCase{"ForeignTable",
                       [](const std::string& path) {
                           // A sound database whose settings table lacks the key and value
                           // columns, so damage to the file is not the only ground for moving it
                           // aside.
                           execute(path, "CREATE TABLE settings (name TEXT, amount INTEGER)");
                       }},
        UnreadableCase{"FolderInItsPlace", [](const std::string& path) { fs::create_directory(path); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreTest, MovingAsideTakesTheNextFreeNumber) {
    writeFile(storePath() + ".broken-1", "an earlier casualty");
    writeFile(storePath(), "garbage garbage garbage garbage garbage garbage garbage garbage garbage");
    EXPECT_FALSE(store()->getBoolForKey("x"));
    // The space after the number matters: without it ".broken-20" would match too.
    EXPECT_TRUE(log().contains("moved it to " + storePath() + ".broken-2 "));
    EXPECT_EQ(readFile(storePath() + ".broken-1"), "an earlier casualty");
    store()->setBoolForKey("x", true);
    EXPECT_TRUE(store()->flush());
    EXPECT_TRUE(reopen()->getBoolForKey("x"));
}

TEST_F(SettingsStoreTest, AFileDamagedWhileOpenIsReplacedWithTheWholeRecordInMemory) {
    store()->setIntegerForKey("kept", 1);
    store()->setIntegerForKey("changed", 2);
    ASSERT_TRUE(store()->flush());
    // The argument is built before the call, so the size is read before the file is truncated. The
    // store still has the file open while its whole content changes to '#'.
    writeFile(storePath(), std::string(fs::file_size(storePath()), '#'));

    store()->setIntegerForKey("changed", 3);
    // The first flush after the damage reports failure, but the values stay in memory, so the
    // second one can write them to a fresh file.
    EXPECT_FALSE(store()->flush());
    EXPECT_TRUE(store()->flush());
    EXPECT_TRUE(log().contains("moved it to " + storePath() + ".broken-1"))
        << ::testing::PrintToString(log().lines());
    SettingsStore* again = reopen();
    // This key had no change pending. It survives only because the new file receives the full
    // record, not just the keys changed since the last flush.
    EXPECT_EQ(again->getIntegerForKey("kept"), 1);
    EXPECT_EQ(again->getIntegerForKey("changed"), 3);
}

TEST_F(SettingsStoreTest, AnEmptyFileIsAnEmptyStoreNotABrokenOne) {
    // SQLite takes a file of zero length for a new, empty database, so nothing may be moved aside
    // or logged here.
    writeFile(storePath(), "");
    store()->setIntegerForKey("n", 1);
    EXPECT_TRUE(store()->flush());
    EXPECT_EQ(reopen()->getIntegerForKey("n"), 1);
    EXPECT_FALSE(log().contains("SettingsStore"));
}

} // namespace

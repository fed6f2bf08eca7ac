#include <gtest/gtest.h>

#include <fstream>

#include "FQFramework.x9/util/FQCSVFileReader.h"
#include "common/EngineTest.h"
#include "engine/FileUtils.h"

namespace {

using Rows = std::vector<FQCSVRow>;

class FQCSVFileReaderTest : public rvtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::FileUtils::getInstance()->addSearchPath(dataDir());
    }
    void writeSheet(const std::string& name, const std::string& text) {
        std::ofstream(dataDir() + name + ".csv", std::ios::binary) << text;
    }
};

TEST_F(FQCSVFileReaderTest, ParsingRules) {
    struct Case {
        const char* what;
        std::string text;
        Rows rows;
    };
    const Case cases[] = {
        {"trailing semicolon adds no field", "1;2;\n", {{"1", "2"}}},
        {"adjacent semicolons give an empty field", "1;;2\n", {{"1", "", "2"}}},
        {"leading semicolon and a lone one", ";a\n;\n", {{"", "a"}, {""}}},
        {"blank lines give no rows", "\n\na\n\n\nb\n\n", {{"a"}, {"b"}}},
        {"no final line feed", "a;b", {{"a", "b"}}},
        {"carriage return stays", "a;b\r\nc\r\n", {{"a", "b\r"}, {"c\r"}}},
        {"tab becomes a space", "a\tb;\t\n", {{"a b", " "}}},
        {"backslash n is a line break and a space", "line\\nnext\n", {{"line\n next"}}},
        {"final backslash stays", "end\\;x\\\n", {{"end\\", "x\\"}}},
        {"spaces are kept", " a ; b \n", {{" a ", " b "}}},
        {"rows differ in length", "1;2;3\n4\n", {{"1", "2", "3"}, {"4"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FQCSVSheet sheet = FQCSVFileReader::parse(c.text, "case.csv");
        ASSERT_TRUE(sheet);
        EXPECT_EQ(*sheet, c.rows);
    }
}

TEST_F(FQCSVFileReaderTest, LongFieldKeepsItsFirst1023Characters) {
    const std::string text = std::string(1022, 'a') + "\\" + std::string(500, 'b') + ";short\n";
    FQCSVSheet sheet = FQCSVFileReader::parse(text, "long.csv");
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->size(), 1u);
    EXPECT_EQ((*sheet)[0][0], std::string(1022, 'a') + "\\"); // the cut leaves the backslash last
    EXPECT_EQ((*sheet)[0][1], "short");
    EXPECT_TRUE(
        log().contains("FQCSVFileReader: a field of 1523 characters in long.csv keeps its first 1023"));
    EXPECT_EQ(FQCSVFileReader::parse(std::string(1023, 'c'), "x.csv")->at(0)[0].size(), 1023u);
}

TEST_F(FQCSVFileReaderTest, MissingOrEmptyFileYieldsNoSheetAndIsNotCached) {
    EXPECT_FALSE(FQCSVFileReader::readFile("Missing", true));
    EXPECT_TRUE(log().contains("Cannot open file: Missing.csv"));
    writeSheet("Empty", "");
    EXPECT_FALSE(FQCSVFileReader::readFile("Empty", true));
    EXPECT_TRUE(log().contains("Cannot open file: Empty.csv"));
    writeSheet("Empty", "now;here\n");
    ASSERT_TRUE(FQCSVFileReader::readFile("Empty", true));
}

TEST_F(FQCSVFileReaderTest, CachedSheetIsSharedAndNotReadAgain) {
    writeSheet("Layout", "1;2\n");
    FQCSVSheet first = FQCSVFileReader::readFile("Layout", true);
    ASSERT_TRUE(first);
    writeSheet("Layout", "9;9\n");
    FQCSVSheet second = FQCSVFileReader::readFile("Layout", true);
    EXPECT_EQ(first.get(), second.get());
    // A hit is served whatever the flag says.
    EXPECT_EQ(FQCSVFileReader::readFile("Layout", false).get(), first.get());
    EXPECT_EQ((*second)[0], (FQCSVRow{"1", "2"}));
}

TEST_F(FQCSVFileReaderTest, UncachedReadsSeeEveryChange) {
    writeSheet("Fresh", "1\n");
    FQCSVSheet first = FQCSVFileReader::readFile("Fresh", false);
    writeSheet("Fresh", "2\n");
    FQCSVSheet second = FQCSVFileReader::readFile("Fresh", false);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ((*second)[0][0], "2");
    EXPECT_NE(FQCSVFileReader::sharedManager()->readFile("Fresh").get(), second.get());
}

TEST_F(FQCSVFileReaderTest, PrintDebugListsEveryField) {
    FQCSVFileReader::printDebug(FQCSVFileReader::parse("a;b\nc\n", "p.csv"));
    EXPECT_EQ(log().lines(), (std::vector<std::string>{"FQCSVFileReader-(void)printDebug row count:[2]",
                                                       "Field 0:0 [a]", "Field 0:1 [b]", "Field 1:0 [c]"}));
}

} // namespace

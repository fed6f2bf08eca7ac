/*
 * Checks a reader that turns semicolon-separated text into shared sheets of rows and fields. parse
 * works on text in memory and limits rows, fields per row and field length, dropping the excess
 * with a summary line in the log, so huge input leaves a small sheet. readFile adds the .csv
 * ending, looks the file up through the engine's search paths, and keeps the sheet for later calls
 * when its flag asks for it. A file that cannot be read or is empty gives a null sheet.
 */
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
        // readFile finds its files through the engine's search paths, so the directory writeSheet
        // writes to has to be one of them.
        eng::FileUtils::getInstance()->addSearchPath(dataDir());
    }
    void writeSheet(const std::string& name, const std::string& text) {
        // Binary mode keeps line ends as given on every platform. The stream is a temporary,
        // closed at the end of the statement, so the file is complete before a test reads it.
        std::ofstream(dataDir() + name + ".csv", std::ios::binary) << text;
    }
};

TEST_F(FQCSVFileReaderTest, ParsingRules) {
    struct Case {
        const char* what;
        std::string text;
        Rows rows;
    };
    // A semicolon ends a field instead of separating two, hence "1;2;" has two fields and a lone
    // ";" has one empty field. In the backslash cases the C++ literal "\\n" is two characters in
    // the sheet, a backslash and an n, and not a line feed.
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

// `count` lines of `line`, each ending in a line feed.
std::string lines(const std::string& line, size_t count) {
    std::string text;
    // Reserves the exact final size, one extra byte per line for the line feed, since the large
    // tests build tens of megabytes here.
    text.reserve((line.size() + 1) * count);
    for (size_t i = 0; i < count; ++i)
        text.append(line).push_back('\n');
    return text;
}

// `count` fields "x" joined by semicolons.
std::string fields(size_t count) {
    std::string line;
    for (size_t i = 0; i < count; ++i)
        line += i ? ";x" : "x";
    return line;
}

TEST_F(FQCSVFileReaderTest, BoundsCutTheSheetWithOneLogLineEach) {
    constexpr size_t kFields = FQCSVFileReader::kMaxFieldsPerRow, kRows = FQCSVFileReader::kMaxRows,
                     kLength = FQCSVFileReader::kMaxFieldLength;
    // The bounds are written as plain numbers in the expected lines, so changing a constant in the
    // reader makes this test fail until the texts are changed too.
    const std::string cutTo = "FQCSVFileReader: s.csv is cut to 4096 rows of at most 256 fields: ";
    const std::string longer = " of s.csv are longer than 1023 characters and keep their first 1023";
    struct Case {
        const char* what;
        std::string text;
        size_t rows, firstRowFields, lastFieldLength;
        std::vector<std::string> log;
    };
    // Dropped rows are not also counted as shortened: 3 + 2 rows past the bound give "5 rows
    // dropped, 0 rows shortened", although two of them have 257 fields. With 4097 rows of 265
    // fields, one is dropped and the 4096 kept ones are shortened. A final semicolon after field
    // 256 starts no new field, so it cuts nothing.
    const Case cases[] = {
        {"fields at the bound", fields(kFields) + "\n", 1, kFields, 1, {}},
        {"and a final semicolon", fields(kFields) + ";\n", 1, kFields, 1, {}},
        {"one field past it",
         fields(kFields + 1) + "\n",
         1,
         kFields,
         1,
         {cutTo + "0 rows dropped, 1 rows shortened"}},
        {"rows at the bound, blank lines after", lines("x", kRows) + "\n\n", kRows, 1, 1, {}},
        {"rows past it",
         lines("x", kRows + 3) + lines(fields(kFields + 1), 2),
         kRows,
         1,
         1,
         {cutTo + "5 rows dropped, 0 rows shortened"}},
        {"both",
         lines(fields(kFields + 9), kRows + 1),
         kRows,
         kFields,
         1,
         {cutTo + "1 rows dropped, 4096 rows shortened"}},
        {"field at its bound", std::string(kLength, 'a'), 1, 1, kLength, {}},
        {"fields past it, counted once",
         lines(std::string(kLength + 1, 'a'), 3),
         3,
         1,
         kLength,
         {"FQCSVFileReader: 3 fields" + longer}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log().clear();
        FQCSVSheet sheet = FQCSVFileReader::parse(c.text, "s.csv");
        ASSERT_TRUE(sheet);
        ASSERT_EQ(sheet->size(), c.rows);
        EXPECT_EQ(sheet->front().size(), c.firstRowFields);
        EXPECT_EQ(sheet->back().back().size(), c.lastFieldLength);
        // Compares the whole log, so sheets within the bounds must log nothing at all.
        EXPECT_EQ(log().lines(), c.log);
    }
}

TEST_F(FQCSVFileReaderTest, FieldCutLeavesAFinalBackslashAsItIs) {
    // The backslash is character 1023, the last one kept. The b that followed it is cut away, so
    // it must be treated like a backslash at the end of a field and neither dropped nor joined to
    // what comes next.
    const std::string text = std::string(1022, 'a') + "\\" + std::string(500, 'b') + ";short\n";
    FQCSVSheet sheet = FQCSVFileReader::parse(text, "long.csv");
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->size(), 1u);
    EXPECT_EQ((*sheet)[0][0], std::string(1022, 'a') + "\\");
    // The rest of the long field is skipped up to its semicolon, and the next field starts in the
    // right place.
    EXPECT_EQ((*sheet)[0][1], "short");
}

// Bytes the sheet holds: its row list, every row's field list and every field's own buffer.
size_t keptBytes(const FQCSVSheet& sheet) {
    size_t bytes = sheet->capacity() * sizeof(FQCSVRow);
    for (const FQCSVRow& row : *sheet) {
        bytes += row.capacity() * sizeof(std::string);
        for (const std::string& field : row)
            bytes += field.capacity() >= sizeof(std::string) ? field.capacity() + 1 : 0;
    }
    return bytes;
}

TEST_F(FQCSVFileReaderTest, FiftyMegabyteSheetsKeepLittle) {
    constexpr size_t kSize = 50'000'000;
    struct Case {
        const char* what;
        std::string text;
        size_t bound;
    };
    std::string oneLine;
    oneLine.reserve(kSize);
    // Each pass adds a field of one character and its semicolon, so 50,000,000 bytes make 25
    // million fields in a single row.
    while (oneLine.size() < kSize)
        oneLine += "1;";
    // A full row takes 511 characters and a line feed, so 4096 of them fill 2,097,152 bytes. The
    // filler rows of 4 bytes make up the rest and lie past the row bound.
    std::string manyRows = lines(fields(FQCSVFileReader::kMaxFieldsPerRow), FQCSVFileReader::kMaxRows);
    manyRows += lines("9;9", (kSize - manyRows.size()) / 4);
    const Case cases[] = {
        {"one line of 25 million fields", std::move(oneLine), 64 * 1024},
        {"one field of 50 MB", std::string(kSize, 'f'), 4 * 1024},
        {"12 million short rows", lines("1;2;3", kSize / 6), 2 * 1024 * 1024},
        {"every row full, then filler", std::move(manyRows), 40 * 1024 * 1024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log().clear();
        FQCSVSheet sheet = FQCSVFileReader::parse(c.text, "big.csv");
        ASSERT_TRUE(sheet);
        EXPECT_LT(keptBytes(sheet), c.bound);
        // However many millions of rows or fields are cut, they are summed up in one line; a line
        // for each would flood the log.
        EXPECT_EQ(log().lines().size(), 1u);
    }
}

TEST_F(FQCSVFileReaderTest, MissingOrEmptyFileYieldsNoSheetAndIsNotCached) {
    EXPECT_FALSE(FQCSVFileReader::readFile("Missing", true));
    EXPECT_TRUE(log().contains("Cannot open file: Missing.csv"));
    writeSheet("Empty", "");
    EXPECT_FALSE(FQCSVFileReader::readFile("Empty", true));
    EXPECT_TRUE(log().contains("Cannot open file: Empty.csv"));
    writeSheet("Empty", "now;here\n");
    // Both the failed read and this one ask for caching. Had the null result been kept, the new
    // content would not be seen.
    ASSERT_TRUE(FQCSVFileReader::readFile("Empty", true));
}

TEST_F(FQCSVFileReaderTest, CachedSheetIsSharedAndNotReadAgain) {
    writeSheet("Layout", "1;2\n");
    FQCSVSheet first = FQCSVFileReader::readFile("Layout", true);
    ASSERT_TRUE(first);
    // Changes the file behind the reader's back, so a second read from disk would show up as 9;9.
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
    // Both sheets are still held, so different addresses really mean two sheets and not memory
    // that was freed and used again.
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ((*second)[0][0], "2");
    // The reads with false left nothing in the cache, so this call, made through the shared object
    // and without a flag, has to build a sheet of its own.
    EXPECT_NE(FQCSVFileReader::sharedManager()->readFile("Fresh").get(), second.get());
}

TEST_F(FQCSVFileReaderTest, PrintDebugListsEveryField) {
    FQCSVFileReader::printDebug(FQCSVFileReader::parse("a;b\nc\n", "p.csv"));
    // Parsing this small sheet logs nothing, so the log holds just the printed lines: the row
    // count, then row:field with both numbers starting at 0.
    EXPECT_EQ(log().lines(), (std::vector<std::string>{"FQCSVFileReader-(void)printDebug row count:[2]",
                                                       "Field 0:0 [a]", "Field 0:1 [b]", "Field 1:0 [c]"}));
}

} // namespace

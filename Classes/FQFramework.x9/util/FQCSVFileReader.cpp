/*
 * Turns the text of a semicolon-separated sheet into rows of cleaned fields and hands them out as
 * shared, read-only sheets. A read goes from the static readFile, which looks in the manager's
 * cache, to the member readFile, which loads the text, to parse, which splits it into lines for
 * parseLine and addField. Size limits cut what is too big, and the losses are counted on the way
 * and logged together at the end.
 */
#include "FQFramework.x9/util/FQCSVFileReader.h"

#include <algorithm>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Singletons.h"

namespace {
FQCSVFileReader*& instance() {
    static FQCSVFileReader* current = nullptr;
    return current;
}

// What a sheet lost to the bounds, logged once when it is read.
struct Cuts {
    size_t longFields = 0;
    size_t shortenedRows = 0;
    size_t droppedRows = 0;
};

// Tabs become spaces; a backslash becomes a line feed and swallows the character after it into a
// space, so the two characters \n of a sheet make a line break. A final backslash stays.
void addField(FQCSVRow& row, std::string_view raw, bool hasSpecials, Cuts& cuts) {
    if (raw.size() > FQCSVFileReader::kMaxFieldLength) {
        ++cuts.longFields;
        raw = raw.substr(0, FQCSVFileReader::kMaxFieldLength);
    }
    std::string& field = row.emplace_back(raw);
    if (!hasSpecials) return;
    // The field keeps its length: the four characters a\nb become a, line feed, space, b.
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\t') {
            field[i] = ' ';
        } else if (field[i] == '\\' && i + 1 < field.size()) {
            field[i] = '\n';
            field[++i] = ' ';
        }
    }
}

// One pass over the line: layout rows are mostly one- and two-character fields, too short for a
// search call per field to pay.
FQCSVRow parseLine(std::string_view line, Cuts& cuts) {
    FQCSVRow row;
    row.reserve(
        std::min<size_t>(std::count(line.begin(), line.end(), ';') + 1, FQCSVFileReader::kMaxFieldsPerRow));
    size_t start = 0;
    bool hasSpecials = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == ';') {
            addField(row, line.substr(start, i - start), hasSpecials, cuts);
            start = i + 1;
            hasSpecials = false;
            // Text after the last allowed semicolon counts as lost; a line that merely ends there
            // loses nothing.
            if (row.size() == FQCSVFileReader::kMaxFieldsPerRow) {
                if (start < line.size()) ++cuts.shortenedRows;
                return row;
            }
        } else if (c == '\\' || c == '\t') {
            hasSpecials = true;
        }
    }
    // A semicolon that ends the line starts no further field.
    if (start < line.size() || row.empty()) addField(row, line.substr(start), hasSpecials, cuts);
    // So a;b; gives two fields and a;;b gives three, the middle one empty.
    return row;
}
} // namespace

FQCSVFileReader* FQCSVFileReader::sharedManager() {
    if (!instance()) {
        FQCSVFileReader* reader = new FQCSVFileReader;
        if (!reader->init()) {
            reader->release();
            return nullptr;
        }
        instance() = reader;
        eng::registerSingletonReset(&FQCSVFileReader::destroyInstance);
    }
    return instance();
}

void FQCSVFileReader::destroyInstance() {
    if (FQCSVFileReader* reader = instance()) {
        // Cleared before the release, so nothing reached from the destructor gets the dying
        // reader. Sheets that callers still hold survive it.
        instance() = nullptr;
        reader->release();
    }
}

// Cannot fail, and the static readFile counts on that: it uses the manager without a null check.
bool FQCSVFileReader::init() {
    cache_.clear();
    return true;
}

FQCSVSheet FQCSVFileReader::readFile(const std::string& name) {
    const std::string fileName = name + ".csv";
    std::optional<std::string> text = eng::FileUtils::getInstance()->readFile(fileName);
    if (!text || text->empty()) {
        eng::logWarning("Cannot open file: %s", fileName.c_str());
        return nullptr;
    }
    return parse(*text, fileName);
}

// A cached sheet is returned even when `cache` is false. Failed reads are not remembered, so a
// missing file is tried and logged again on each call.
FQCSVSheet FQCSVFileReader::readFile(const std::string& name, bool cache) {
    FQCSVFileReader* reader = sharedManager();
    if (auto hit = reader->cache_.find(name); hit != reader->cache_.end()) return hit->second;
    FQCSVSheet sheet = reader->readFile(name);
    if (cache && sheet) reader->cache_[name] = sheet;
    return sheet;
}

FQCSVSheet FQCSVFileReader::parse(std::string_view text, const std::string& fileName) {
    auto rows = std::make_shared<std::vector<FQCSVRow>>();
    rows->reserve(100);
    Cuts cuts;
    size_t from = 0;
    while (from < text.size()) {
        size_t end = text.find('\n', from);
        if (end == std::string_view::npos) end = text.size();
        // Blank lines make no row, so a row's index can be lower than its line in the file: a;b, a
        // blank line and c give two rows.
        if (end > from) {
            if (rows->size() < kMaxRows)
                rows->push_back(parseLine(text.substr(from, end - from), cuts));
            else
                ++cuts.droppedRows;
        }
        // For a last line without a line feed this is one past the size, which ends the loop.
        from = end + 1;
    }
    if (cuts.longFields > 0)
        eng::logWarning(
            "FQCSVFileReader: %zu fields of %s are longer than %zu characters and keep their first %zu",
            cuts.longFields, fileName.c_str(), kMaxFieldLength, kMaxFieldLength);
    if (cuts.shortenedRows > 0 || cuts.droppedRows > 0)
        eng::logWarning(
            "FQCSVFileReader: %s is cut to %zu rows of at most %zu fields: %zu rows dropped, %zu rows "
            "shortened",
            fileName.c_str(), kMaxRows, kMaxFieldsPerRow, cuts.droppedRows, cuts.shortenedRows);
    return rows;
}

void FQCSVFileReader::printDebug(const FQCSVSheet& rows) {
    // A null sheet, as a failed readFile returns, prints as zero rows.
    const size_t count = rows ? rows->size() : 0;
    eng::log("FQCSVFileReader-(void)printDebug row count:[%d]", static_cast<int>(count));
    for (size_t r = 0; r < count; ++r)
        for (size_t f = 0; f < (*rows)[r].size(); ++f)
            eng::log("Field %0d:%0d [%s]", static_cast<int>(r), static_cast<int>(f), (*rows)[r][f].c_str());
}

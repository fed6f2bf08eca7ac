// Layout sheet rows drawn as pictures, and a fixture whose own sheets stand in front of the
// shipped ones.
#pragma once

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "FQFramework.x9/util/FQCSVFileReader.h"
#include "level/GBLayout.h"
#include "common/EngineTest.h"
#include "engine/FileUtils.h"

namespace rvtest {

// Board rows from the top, codes separated by blanks ('.' for 0); the rest of the 90 fields is 0.
inline std::vector<std::string> layoutRow(std::initializer_list<const char*> lines) {
    std::vector<std::string> fields(GBLayout::kFieldsPerRow, "0");
    int y = 0;
    for (const char* line : lines) {
        std::istringstream codes(line);
        std::string code;
        for (int x = 0; codes >> code; ++x)
            fields[y * kBoardMaxCols + x] = code == "." ? "0" : code;
        ++y;
    }
    return fields;
}

inline std::vector<std::string> fullBoardRow() {
    return std::vector<std::string>(GBLayout::kFieldsPerRow, "1");
}

class LayoutSheetTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::FileUtils::getInstance()->setSearchPaths({dataDir()});
        eng::FileUtils::getInstance()->addResourceRoot(RV_RESOURCES_DIR);
    }

    // Writes `<name>.csv` into the test's own directory, which is searched first, and empties the
    // sheet cache so that the new sheet is read.
    void writeSheet(const std::string& name, const std::vector<std::vector<std::string>>& rows) {
        FQCSVFileReader::destroyInstance();
        std::ofstream file(dataDir() + name + ".csv");
        for (const auto& fields : rows) {
            for (size_t i = 0; i < fields.size(); ++i)
                file << (i ? ";" : "") << fields[i];
            file << "\n";
        }
    }

    static eng::RefPtr<GBLayout> newLayout() {
        GBLayout* layout = GBLayout::alloc();
        layout->init();
        eng::RefPtr<GBLayout> held(layout);
        layout->release();
        return held;
    }

    // The rectangle as a picture, one string per row, as layoutRow draws it.
    static std::vector<std::string> picture(const GBLayout& layout) {
        std::vector<std::string> rows;
        for (int y = 0; y < layout.boardHeight(); ++y) {
            std::string line;
            for (int x = 0; x < layout.boardWidth(); ++x) {
                const int code = layout.getBlockTypeAtXY(x, y);
                line += (x ? " " : "") + (code ? std::to_string(code) : std::string("."));
            }
            rows.push_back(line);
        }
        return rows;
    }
};

} // namespace rvtest

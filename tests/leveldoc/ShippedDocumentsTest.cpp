/*
 * Walks the resources directory and puts each sheet and level document found there through
 * SheetLibrary or LevelLoader, expecting an empty log. Files are found by full path but asked for
 * by bare name, so the lookup by name is exercised too. The log is cleared before each document,
 * which ties a message to the file that caused it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/SceneTest.h"
#include "engine/Layer.h"
#include "leveldoc/LevelLoader.h"
#include "leveldoc/SheetLibrary.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> shipped(const char* extension) {
    std::vector<fs::path> found;
    // The comparison is exact, so the extension has to be passed with its dot.
    for (const auto& entry : fs::recursive_directory_iterator(RV_RESOURCES_DIR))
        if (entry.path().extension() == extension) found.push_back(entry.path());
    return found;
}

class ShippedDocumentsTest : public rvtest::SceneTest {};

TEST_F(ShippedDocumentsTest, EverySheetDocumentLoadsWithItsPages) {
    const auto sheets = shipped(".pshs");
    ASSERT_FALSE(sheets.empty());
    for (const fs::path& path : sheets) {
        const std::string name = path.filename().string();
        log().clear();
        const lh::SheetDocument* doc = lh::SheetLibrary::getInstance()->document(name);
        ASSERT_NE(doc, nullptr) << name;
        for (const auto& [sheetName, sheet] : doc->sheets()) {
            EXPECT_NE(lh::SheetLibrary::getInstance()->texture(name, sheetName), nullptr)
                << name << " " << sheetName;
            for (const auto& [picture, unused] : sheet.pictures)
                EXPECT_NE(lh::SheetLibrary::getInstance()->frame(name, sheetName, picture), nullptr)
                    << name << " " << picture;
            // Animations refer to pictures by name; each name has to exist in the same sheet.
            for (const auto& [animation, frames] : sheet.animations)
                for (const auto& picture : frames.frames)
                    EXPECT_NE(sheet.picture(picture), nullptr) << name << " " << animation << " " << picture;
        }
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // an empty log.
        EXPECT_TRUE(log().lines().empty()) << name << ": " << log().lines().front();
    }
}

TEST_F(ShippedDocumentsTest, EveryLevelDocumentPlacesWithoutComplaint) {
    for (const fs::path& path : shipped(".plhs")) {
        const std::string name = path.filename().string();
        log().clear();
        eng::RefPtr<lh::LevelLoader> loader = lh::LevelLoader::create(name);
        EXPECT_TRUE(loader->isLoaded()) << name;
        eng::RefPtr<eng::Layer> layer = eng::Layer::create();
        // A null world places the sprites without physics.
        loader->addObjectsWithWorld(nullptr, layer);
        EXPECT_FALSE(loader->allSprites().empty()) << name;
        EXPECT_TRUE(log().lines().empty()) << name << ": " << log().lines().front();
    }
}

} // namespace

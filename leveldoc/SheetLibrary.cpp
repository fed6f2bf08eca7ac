/*
 * Loads sprite-sheet documents, page textures and picture frames on demand and keeps them under
 * string keys. A frame request finds the sheet through its document, then the picture, then the
 * page, and stops with null at the first one missing. Failures are remembered as well as
 * successes, so a bad file or page is not tried again while the library lives. The director's
 * cache purge drops idle frames but leaves documents and failure records in place.
 */
#include "leveldoc/SheetLibrary.h"

#include <vector>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Singletons.h"
#include "engine/TextureCache.h"
#include "leveldoc/JsonFile.h"

namespace lh {

namespace {
SheetLibrary* instance = nullptr;

// The newline keeps the two parts apart: "ab" with "c" and "a" with "bc" would otherwise share the
// key "abc".
std::string keyOf(const std::string& file, const std::string& sheet) {
    return file + '\n' + sheet;
}
} // namespace

SheetLibrary* SheetLibrary::getInstance() {
    if (!instance) {
        eng::Director* director = eng::Director::getInstance();
        instance = new SheetLibrary;
        eng::registerSingletonReset(&SheetLibrary::destroyInstance);
        director->addCachePurger([] {
            // The purger stays with the director after destroyInstance(), so it has to check for
            // null.
            if (instance) instance->removeUnusedFrames();
        });
    }
    return instance;
}

void SheetLibrary::destroyInstance() {
    delete instance;
    instance = nullptr;
}

const SheetDocument* SheetLibrary::document(const std::string& fileName) {
    auto it = documents_.find(fileName);
    if (it == documents_.end()) {
        std::optional<SheetDocument> loaded;
        if (auto json = readJsonFile(fileName)) loaded = SheetDocument::parse(*json, fileName);
        // An unusable file is stored as an empty optional, so later calls neither read it nor log
        // again. Map nodes do not move, so returned pointers survive later loads, until the
        // library is destroyed.
        it = documents_.emplace(fileName, std::move(loaded)).first;
    }
    return it->second ? &*it->second : nullptr;
}

const Sheet* SheetLibrary::sheet(const std::string& fileName, const std::string& sheetName) {
    const SheetDocument* doc = document(fileName);
    return doc ? doc->sheet(sheetName) : nullptr;
}

eng::Texture2D* SheetLibrary::texture(const std::string& fileName, const std::string& sheetName) {
    const std::string key = keyOf(fileName, sheetName);
    if (failedPages_.count(key)) return nullptr;
    const Sheet* found = sheet(fileName, sheetName);
    eng::Texture2D* page = found ? eng::TextureCache::getInstance()->addImage(found->image) : nullptr;
    // Picture frames are in page pixels, so a page of another size than its document states is
    // refused.
    if (found && page &&
        (page->pixelsWide() != static_cast<int>(found->pageSize.width) ||
         page->pixelsHigh() != static_cast<int>(found->pageSize.height))) {
        eng::logWarning("%s: sheets.%s.meta.size: the page %s is %d x %d pixels", fileName.c_str(),
                        sheetName.c_str(), found->image.c_str(), page->pixelsWide(), page->pixelsHigh());
        page = nullptr;
    }
    if (!page) failedPages_.insert(key);
    return page;
}

void SheetLibrary::preloadPages(const std::set<std::pair<std::string, std::string>>& sheets) {
    std::vector<std::string> keys, images;
    for (const auto& [fileName, sheetName] : sheets) {
        const std::string key = keyOf(fileName, sheetName);
        const Sheet* found = failedPages_.count(key) ? nullptr : sheet(fileName, sheetName);
        if (!found) continue;
        // Skipped sheets enter neither list, so keys[i] and images[i] belong to the same page
        // below.
        keys.push_back(key);
        images.push_back(found->image);
    }
    // Page sizes are not compared here; texture() does that when the page is first asked for.
    const std::vector<eng::Texture2D*> pages = eng::TextureCache::getInstance()->addImages(images);
    for (size_t i = 0; i < pages.size(); ++i)
        if (!pages[i]) failedPages_.insert(keys[i]);
}

eng::SpriteFrame* SheetLibrary::frame(const std::string& fileName, const std::string& sheetName,
                                      const std::string& picture) {
    const std::string key = keyOf(fileName, sheetName) + '\n' + picture;
    if (auto it = frames_.find(key); it != frames_.end()) return it->second;
    const Sheet* found = sheet(fileName, sheetName);
    const SheetPicture* info = found ? found->picture(picture) : nullptr;
    eng::Texture2D* page = info ? texture(fileName, sheetName) : nullptr;
    if (!page) return nullptr;
    eng::SpriteFrame* made =
        eng::SpriteFrame::create(page, info->frame, false, info->spriteSourceSize.origin, info->sourceSize);
    frames_[key] = made;
    return made;
}

void SheetLibrary::removeUnusedFrames() {
    // A count of 1 means that only this map holds the frame. Frames go before textures because
    // each one may be keeping its page in use.
    std::erase_if(frames_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
    // The pages those frames held may be unused now too.
    eng::TextureCache::getInstance()->removeUnusedTextures();
}

} // namespace lh

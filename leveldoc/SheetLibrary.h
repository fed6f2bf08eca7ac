// Sprite-sheet documents, their page textures and picture frames, each loaded once. Frames and
// pages that no sprite uses any more go with the director's purge of cached data.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "engine/Ref.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"
#include "leveldoc/SheetDocument.h"

namespace lh {

class SheetLibrary {
public:
    static SheetLibrary* getInstance();
    static void destroyInstance();

    // None when the file cannot be used; the reason is logged the first time only.
    const SheetDocument* document(const std::string& fileName);
    const Sheet* sheet(const std::string& fileName, const std::string& sheetName);
    eng::Texture2D* texture(const std::string& fileName, const std::string& sheetName);
    // Loads the pages of these (file, sheet) pairs together, side by side; a page that fails
    // is reported then, once.
    void preloadPages(const std::set<std::pair<std::string, std::string>>& sheets);
    // None, silently, when the sheet or the picture is missing: the caller names the place.
    eng::SpriteFrame* frame(const std::string& fileName, const std::string& sheetName,
                            const std::string& picture);
    std::size_t frameCount() const { return frames_.size(); }
    void removeUnusedFrames();

private:
    SheetLibrary() = default;
    std::map<std::string, std::optional<SheetDocument>> documents_;
    // Pages that could not be used, so each is reported once.
    std::set<std::string> failedPages_;
    std::map<std::string, eng::RefPtr<eng::SpriteFrame>> frames_;
};

} // namespace lh

// Sprite-sheet documents, their page textures and picture frames, each loaded once.
#pragma once

#include <map>
#include <optional>
#include <string>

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
    // None, silently, when the sheet or the picture is missing: the caller names the place.
    eng::SpriteFrame* frame(const std::string& fileName, const std::string& sheetName,
                            const std::string& picture);

  private:
    SheetLibrary() = default;
    std::map<std::string, std::optional<SheetDocument>> documents_;
    std::map<std::string, eng::RefPtr<eng::Texture2D>> textures_;
    std::map<std::string, eng::RefPtr<eng::SpriteFrame>> frames_;
};

} // namespace lh

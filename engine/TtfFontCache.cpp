/*
 * Hands out open fonts and keeps them until the cache is destroyed, so the pointers it gives die
 * with it. A request has its size clamped and is looked up in the map; on a miss the name is
 * resolved to a file, which is opened and stored.
 */
#include "engine/TtfFontCache.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Singletons.h"

namespace eng {
namespace {
constexpr const char* kFallbackDirectory = "/usr/share/fonts/truetype/dejavu/";
constexpr int kLargestPixelSize = 1024;

TtfFontCache*& instance() {
    static TtfFontCache* current = nullptr;
    return current;
}
} // namespace

TtfFontCache* TtfFontCache::getInstance() {
    if (!instance()) {
        instance() = new TtfFontCache();
        registerSingletonReset(&TtfFontCache::destroyInstance);
    }
    return instance();
}

void TtfFontCache::destroyInstance() {
    delete instance();
    instance() = nullptr;
}

TtfFontCache::TtfFontCache() {
    ready_ = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!ready_) logError("LabelTTF: cannot start the font renderer: %s", TTF_GetError());
}

TtfFontCache::~TtfFontCache() {
    // Fonts have to be closed before TTF_Quit, which shuts down the library they rest on.
    for (auto& [key, font] : fonts_)
        TTF_CloseFont(font);
    if (ready_) TTF_Quit();
}

std::string TtfFontCache::pathFor(const std::string& name) {
    FileUtils* files = FileUtils::getInstance();
    for (const std::string& candidate : {name, name + ".ttf"}) {
        const std::string path = files->fullPathForFilename(candidate);
        if (!candidate.empty() && files->isFileExist(path)) return path;
    }
    const bool bold = name.find("Bold") != std::string::npos || name.find("bold") != std::string::npos;
    const std::string fallback =
        std::string(kFallbackDirectory) + (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
    // The insert succeeds once for a name, so a missing font is warned about once although every
    // new size resolves it again.
    if (reportedMissing_.insert(name).second)
        logWarning("LabelTTF: font %s not found, using %s", name.c_str(), fallback.c_str());
    return fallback;
}

TTF_Font* TtfFontCache::font(const std::string& name, int pixelSize) {
    if (!ready_) return nullptr;
    // Beyond this a single letter would fill several screens.
    pixelSize = std::clamp(pixelSize, 1, kLargestPixelSize);
    // The key holds the clamped size, so requests for 1024 and 2000 share one font.
    const auto key = std::make_pair(name, pixelSize);
    if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    const std::string path = pathFor(name);
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    // A failure is not stored, so the next request tries the file again.
    if (!font) {
        logError("LabelTTF: cannot open font %s: %s", path.c_str(), TTF_GetError());
        return nullptr;
    }
    fonts_[key] = font;
    return font;
}

} // namespace eng

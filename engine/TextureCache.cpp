#include "engine/TextureCache.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Singletons.h"

namespace eng {
namespace {
TextureCache*& instance() {
    static TextureCache* current = nullptr;
    return current;
}
} // namespace

TextureCache* TextureCache::getInstance() {
    if (!instance()) {
        // The director first, so it outlives the cache when singletons are destroyed newest first.
        Director* director = Director::getInstance();
        instance() = new TextureCache();
        registerSingletonReset(&TextureCache::destroyInstance);
        director->addCachePurger([] {
            if (instance()) instance()->removeUnusedTextures();
        });
    }
    return instance();
}

void TextureCache::destroyInstance() {
    delete instance();
    instance() = nullptr;
}

Texture2D* TextureCache::addImage(const std::string& name) {
    const std::string path = FileUtils::getInstance()->fullPathForFilename(name);
    if (Texture2D* cached = textureForKey(path)) return cached;
    if (!FileUtils::getInstance()->isFileExist(path)) {
        logError("TextureCache: picture %s not found", name.c_str());
        return nullptr;
    }
    Texture2D* texture = Texture2D::createWithFile(path);
    if (texture) textures_[path] = texture;
    return texture;
}

void TextureCache::addTexture(const std::string& key, Texture2D* texture) {
    if (texture) textures_[key] = texture;
}

Texture2D* TextureCache::textureForKey(const std::string& key) const {
    auto found = textures_.find(key);
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeTextureForKey(const std::string& key) {
    textures_.erase(key);
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

} // namespace eng

#include "engine/TextureCache.h"

#include <future>
#include <set>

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

std::vector<Texture2D*> TextureCache::addImages(const std::vector<std::string>& names) {
    FileUtils* files = FileUtils::getInstance();
    std::map<std::string, std::future<SDL_Surface*>> reads;
    for (const std::string& name : names) {
        const std::string path = files->fullPathForFilename(name);
        if (!textureForKey(path) && !reads.count(path) && files->isFileExist(path))
            // The default policy falls back to reading on this thread when no thread can start.
            reads.emplace(path, std::async(&Texture2D::readFile, path));
    }
    std::set<std::string> failed;
    for (auto& [path, read] : reads) {
        if (Texture2D* texture = Texture2D::createWithFile(path, read.get()))
            textures_[path] = texture;
        else
            failed.insert(path);
    }
    // What is cached now comes from the cache, the rest is reported as addImage does; a file
    // that failed to load has been reported already.
    std::vector<Texture2D*> textures;
    for (const std::string& name : names)
        textures.push_back(failed.count(files->fullPathForFilename(name)) ? nullptr : addImage(name));
    return textures;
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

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
        // The check matters because the purger outlives the cache once destroyInstance has run.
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
    // One name always gives one entry, possibly null, so front() is valid.
    return addImages({name}).front();
}

std::vector<Texture2D*> TextureCache::addImages(const std::vector<std::string>& names) {
    FileUtils* files = FileUtils::getInstance();
    std::vector<std::string> paths, unread;
    std::set<std::string> seen;
    for (const std::string& name : names) {
        const std::string& path = paths.emplace_back(files->fullPathForFilename(name));
        if (textureForKey(path) || !seen.insert(path).second) continue;
        if (files->isFileExist(path))
            unread.push_back(path);
        else
            logError("TextureCache: picture %s not found", name.c_str());
    }
    // One file is read on this thread, several side by side on worker threads (falling back to
    // this thread when none can start).
#ifdef __EMSCRIPTEN__
    // The browser build has no threads, and its std::async does not fall back by itself.
    const std::launch policy = std::launch::deferred;
#else
    const std::launch policy = unread.size() > 1 ? std::launch::async | std::launch::deferred : std::launch::deferred;
#endif
    std::vector<std::future<SDL_Surface*>> reads;
    for (const std::string& path : unread) reads.push_back(std::async(policy, &Texture2D::readFile, path));
    for (size_t i = 0; i < unread.size(); ++i)
        if (Texture2D* texture = Texture2D::createWithFile(unread[i], reads[i].get())) textures_[unread[i]] = texture;
    std::vector<Texture2D*> textures;
    for (const std::string& path : paths) textures.push_back(textureForKey(path));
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
    // Only the map's own reference is left when the count is 1.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

} // namespace eng

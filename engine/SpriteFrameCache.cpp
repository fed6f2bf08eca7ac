/*
 * Holds named frames for the whole program and drops the ones nobody uses when the director purges
 * its caches. Each entry owns a reference to its frame, which in turn holds its texture, so frames
 * have to go before their textures can be freed.
 */
#include "engine/SpriteFrameCache.h"

#include "engine/Director.h"
#include "engine/Singletons.h"
#include "engine/TextureCache.h"

namespace eng {
namespace {
SpriteFrameCache*& instance() {
    static SpriteFrameCache* current = nullptr;
    return current;
}
} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!instance()) {
        Director* director = Director::getInstance();
        instance() = new SpriteFrameCache();
        registerSingletonReset(&SpriteFrameCache::destroyInstance);
        director->addCachePurger([] {
            // The purger stays with the director after the cache is destroyed, so it must check
            // that there still is one.
            if (instance()) instance()->removeUnusedSpriteFrames();
        });
    }
    return instance();
}

void SpriteFrameCache::destroyInstance() {
    delete instance();
    instance() = nullptr;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    // A name already present gets the new frame; sprites holding the old one keep it.
    if (frame) frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    // A count of 1 means the map's own reference is the last.
    std::erase_if(frames_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
    // Frames held the textures; release those now too, whatever order the purges run in.
    TextureCache::getInstance()->removeUnusedTextures();
}

} // namespace eng

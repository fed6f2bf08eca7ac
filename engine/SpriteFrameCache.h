// Sprite frames by name, shared by every sprite made from a sheet.
#pragma once

#include <map>
#include <string>

#include "engine/Ref.h"
#include "engine/SpriteFrame.h"

namespace eng {

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // None (and no log line: callers decide whether a missing name is an error).
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }
    // Drops the frames no sprite holds, then the textures no one holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames() { frames_.clear(); }
    std::size_t count() const { return frames_.size(); }

private:
    SpriteFrameCache() = default;
    std::map<std::string, RefPtr<SpriteFrame>> frames_;
};

} // namespace eng

// Textures by full path, loaded once; the director's purge drops those nothing else holds.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Texture2D.h"

namespace eng {

class TextureCache {
public:
    static TextureCache* getInstance();
    static void destroyInstance();

    // The name goes through FileUtils; a missing or broken picture is logged and yields none.
    Texture2D* addImage(const std::string& name);
    // addImage for each name, in order, the files not loaded yet read side by side on worker
    // threads: a screen's sheet pages take about as long as the largest alone.
    std::vector<Texture2D*> addImages(const std::vector<std::string>& names);
    // Keeps a texture made in code under a key of the caller's choice.
    void addTexture(const std::string& key, Texture2D* texture);
    Texture2D* textureForKey(const std::string& key) const;
    void removeTextureForKey(const std::string& key);
    void removeUnusedTextures();
    void removeAllTextures() { textures_.clear(); }
    std::size_t count() const { return textures_.size(); }

private:
    TextureCache() = default;
    std::map<std::string, RefPtr<Texture2D>> textures_;
};

} // namespace eng

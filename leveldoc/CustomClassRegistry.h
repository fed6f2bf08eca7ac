// Which class the runtime builds for a sprite of a given tag: a plain factory and one for
// sprites inside a batch. Shared by every loader.
#pragma once

#include <functional>
#include <map>

#include "leveldoc/LevelDescription.h"

namespace lh {

class LevelSprite;
class LevelBatch;

class CustomClassRegistry {
public:
    static CustomClassRegistry* getInstance();
    static void destroyInstance();

    using Factory = std::function<LevelSprite*(const NodeDescription&)>;
    using BatchFactory = std::function<LevelSprite*(const NodeDescription&, LevelBatch*)>;
    struct Entry {
        Factory plain;
        BatchFactory batch;
    };

    // Registering a tag again replaces its factories.
    void registerClass(int tag, Factory plain, BatchFactory batch);
    // For a class T derived from LevelSprite whose default constructor LevelSprite can reach
    // (public, or LevelSprite a friend).
    template <class T> void registerClass(int tag);
    const Entry* find(int tag) const;

private:
    CustomClassRegistry() = default;
    std::map<int, Entry> entries_;
};

} // namespace lh

#include "leveldoc/LevelSprite.h"

template <class T> void lh::CustomClassRegistry::registerClass(int tag) {
    registerClass(
        tag, [](const NodeDescription& d) -> LevelSprite* { return LevelSprite::createAs<T>(d, nullptr); },
        [](const NodeDescription& d, LevelBatch* b) -> LevelSprite* {
            return LevelSprite::createAs<T>(d, b);
        });
}

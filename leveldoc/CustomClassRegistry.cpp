/*
 * Keeps one pair of factories per sprite tag in a registry that is created on first use and
 * registers its own reset then. A pointer from find belongs to the map and ends with
 * destroyInstance, after which getInstance starts again without tags.
 */
#include "leveldoc/CustomClassRegistry.h"

#include "engine/Singletons.h"

namespace lh {

namespace {
CustomClassRegistry* instance = nullptr;
}

CustomClassRegistry* CustomClassRegistry::getInstance() {
    if (!instance) {
        instance = new CustomClassRegistry;
        eng::registerSingletonReset(&CustomClassRegistry::destroyInstance);
    }
    return instance;
}

void CustomClassRegistry::destroyInstance() {
    delete instance;
    instance = nullptr;
}

void CustomClassRegistry::registerClass(int tag, Factory plain, BatchFactory batch) {
    entries_[tag] = Entry{std::move(plain), std::move(batch)};
}

const CustomClassRegistry::Entry* CustomClassRegistry::find(int tag) const {
    auto it = entries_.find(tag);
    return it == entries_.end() ? nullptr : &it->second;
}

} // namespace lh

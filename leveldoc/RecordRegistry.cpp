/*
 * Maps class names to factories in a lazily made singleton, and creates records already filled
 * from a node's properties.
 */
#include "leveldoc/RecordRegistry.h"

#include "engine/Singletons.h"

namespace lh {

namespace {
RecordRegistry* instance = nullptr;
}

RecordRegistry* RecordRegistry::getInstance() {
    if (!instance) {
        instance = new RecordRegistry;
        // Registered again with each new instance; after a reset the registry starts empty, so
        // classes must be registered anew.
        eng::registerSingletonReset(&RecordRegistry::destroyInstance);
    }
    return instance;
}

void RecordRegistry::destroyInstance() {
    delete instance;
    instance = nullptr;
}

void RecordRegistry::registerClass(const std::string& className, Factory factory) {
    // A later registration under the same name replaces the earlier one.
    factories_[className] = std::move(factory);
}

std::unique_ptr<PropertyRecord> RecordRegistry::create(const std::string& className,
                                                       const PropertyDictionary& properties) const {
    auto it = factories_.find(className);
    if (it == factories_.end()) return nullptr;
    std::unique_ptr<PropertyRecord> record = it->second();
    // A factory may return null, which is passed on like an unknown name.
    if (record) record->setPropertiesFromDictionary(properties);
    return record;
}

} // namespace lh

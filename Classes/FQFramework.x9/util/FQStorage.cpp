/*
 * Passes typed reads and writes to the engine's settings store, taking the value before the key in
 * each setter. Prefixed calls join prefix and key into one string and then use the plain ones, and
 * dates travel as ints counted from kDateOffset. No setting is held here, so the shared instance
 * pointer is the only state of its own.
 */
#include "FQFramework.x9/util/FQStorage.h"

#include <cstdint>

#include "engine/SettingsStore.h"
#include "engine/Singletons.h"

namespace {
FQStorage*& instance() {
    static FQStorage* current = nullptr;
    return current;
}

// Looked up for each call, so no pointer to the store is kept here.
eng::SettingsStore& store() {
    return *eng::SettingsStore::getInstance();
}
} // namespace

FQStorage* FQStorage::sharedManager() {
    if (!instance()) {
        instance() = new FQStorage;
        eng::registerSingletonReset(&FQStorage::destroyInstance);
    }
    return instance();
}

void FQStorage::destroyInstance() {
    // The destructor clears the pointer, not this method: if the release does not destroy the
    // object, sharedManager goes on returning it.
    if (FQStorage* storage = instance()) storage->release();
}

FQStorage::~FQStorage() {
    // The check leaves the pointer alone should an object other than the shared one be destroyed.
    if (instance() == this) instance() = nullptr;
}

void FQStorage::save() {
    store().flush();
}

void FQStorage::setBoolForKey(bool value, const std::string& key) {
    store().setBoolForKey(key, value);
}

bool FQStorage::getBoolForKey(const std::string& key, bool defaultValue) {
    return store().getBoolForKey(key, defaultValue);
}

void FQStorage::setIntForKey(int value, const std::string& key) {
    store().setIntegerForKey(key, value);
}

int FQStorage::getIntForKey(const std::string& key, int defaultValue) {
    return store().getIntegerForKey(key, defaultValue);
}

void FQStorage::setIntForKey(int value, const std::string& key, const std::string& prefix) {
    // Joined with no separator, so prefix "ab" with key "c" and prefix "a" with key "bc" name the
    // same entry.
    setIntForKey(value, prefix + key);
}

int FQStorage::getIntForKey(const std::string& key, const std::string& prefix) {
    return getIntForKey(prefix + key);
}

void FQStorage::setFloatForKey(float value, const std::string& key) {
    store().setFloatForKey(key, value);
}

float FQStorage::getFloatForKey(const std::string& key, float defaultValue) {
    return store().getFloatForKey(key, defaultValue);
}

void FQStorage::setStringForKey(const std::string& value, const std::string& key) {
    store().setStringForKey(key, value);
}

std::string FQStorage::getStringForKey(const std::string& key) {
    return getStringForKeyWithDefaultString(key, "");
}

std::string FQStorage::getStringForKeyWithDefaultString(const std::string& key,
                                                        const std::string& defaultValue) {
    return store().getStringForKey(key, defaultValue);
}

void FQStorage::setStringForKeyWithPrefix(const std::string& value, const std::string& key,
                                          const std::string& prefix) {
    setStringForKey(value, prefix + key);
}

std::string FQStorage::getStringForKeyWithPrefix(const std::string& key, const std::string& prefix) {
    return getStringForKey(prefix + key);
}

// Times before the offset are stored as negative numbers: 1325375000 becomes -1000.
void FQStorage::setDateForKey(std::time_t time, const std::string& key) {
    // Kept to 32 bits: dates past 2080 wrap, as they always have in this record.
    setIntForKey(static_cast<int32_t>(static_cast<int64_t>(time) - kDateOffset), key);
}

std::time_t FQStorage::getDateForKey(const std::string& key) {
    // Added as time_t rather than int: a stored 86400 comes back as 1325462400.
    return static_cast<std::time_t>(getIntForKey(key)) + kDateOffset;
}

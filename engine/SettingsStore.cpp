/*
 * Serves settings from a map in memory, loaded from the database on first use, and writes back
 * only the changed keys on flush. Getters convert the stored value to the type asked for, while
 * setters update the map and mark the key. A failed flush keeps the marks, so the next one opens
 * the file again and retries.
 */
#include "engine/SettingsStore.h"

#include <map>
#include <set>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/SettingsDatabase.h"
#include "engine/Singletons.h"

namespace eng {
namespace {
SettingsStore*& instance() {
    static SettingsStore* current = nullptr;
    return current;
}
// Kept outside the store, so it survives destroyInstance.
void (*flushedListener)() = nullptr;
} // namespace

// Every key in `changed` also has an entry in `values`; the database write looks each one up
// there.
struct SettingsStore::Impl {
    std::unique_ptr<SettingsDatabase> database;
    std::map<std::string, SettingsValue> values;
    std::set<std::string> changed;
    bool flushFailed = false;

    // Reads open the file once; only a flush tries again after a failure.
    void openOnFirstUse() {
        // After a failed open `database` is still non-null, so reads do not retry on each call.
        if (!database) openDatabase();
    }

    // Also runs in mid-life, from flush. A key set to 5 but not yet flushed keeps 5 even if the
    // file says 3; unmarked keys take the file's value.
    void openDatabase() {
        database = std::make_unique<SettingsDatabase>(FileUtils::getInstance()->writablePath() + kFileName);
        std::map<std::string, SettingsValue> rows;
        if (database->open(rows) == SettingsDatabase::Opened::Fresh) {
            // The old file went aside mid-run: the fresh one must get the whole record in memory.
            for (const auto& entry : values)
                changed.insert(entry.first);
        }
        // What was set before a late open wins over the file.
        for (auto& [key, value] : rows)
            if (!changed.contains(key)) values.insert_or_assign(key, std::move(value));
    }

    // The pointer stays valid while the store lives, as map nodes do not move and no entry is
    // erased.
    const SettingsValue* find(const std::string& key) {
        openOnFirstUse();
        auto found = values.find(key);
        return found == values.end() ? nullptr : &found->second;
    }

    void set(const std::string& key, SettingsValue value) {
        openOnFirstUse();
        auto [slot, added] = values.try_emplace(key, value);
        // An equal value leaves the key unmarked, so it causes no write. The type counts too:
        // integer 1 over a stored 1.0 is a change.
        if (!added && slot->second == value) return;
        slot->second = std::move(value);
        changed.insert(key);
    }

    // Callers pass a lambda, not the reader itself: the browser build's linker mistypes a
    // function whose address reaches a call made under its exception handling, and traps.
    template <class T, class Convert> T get(const std::string& key, T defaultValue, Convert convert) {
        const SettingsValue* value = find(key);
        if (!value) return defaultValue;
        // A value that does not convert gives the default, just like a missing key.
        return convert(*value).value_or(defaultValue);
    }
};

SettingsStore::SettingsStore() : impl_(std::make_unique<Impl>()) {}

// Defined here, where Impl is complete, as unique_ptr needs in order to delete it.
SettingsStore::~SettingsStore() = default;

SettingsStore* SettingsStore::getInstance() {
    if (!instance()) {
        instance() = new SettingsStore();
        registerSingletonReset(&SettingsStore::destroyInstance);
    }
    return instance();
}

// Changes not flushed by now are dropped; the next getInstance builds a new store that reads the
// file again.
void SettingsStore::destroyInstance() {
    delete instance();
    instance() = nullptr;
}

bool SettingsStore::getBoolForKey(const std::string& key, bool defaultValue) {
    return impl_->get(key, defaultValue, [](const SettingsValue& value) { return settingAsBool(value); });
}

int SettingsStore::getIntegerForKey(const std::string& key, int defaultValue) {
    return impl_->get(key, defaultValue, [](const SettingsValue& value) { return settingAsInteger(value); });
}

float SettingsStore::getFloatForKey(const std::string& key, float defaultValue) {
    return impl_->get(key, defaultValue, [](const SettingsValue& value) { return settingAsFloat(value); });
}

std::string SettingsStore::getStringForKey(const std::string& key, const std::string& defaultValue) {
    const SettingsValue* value = impl_->find(key);
    return value ? settingAsString(*value) : defaultValue;
}

void SettingsStore::setBoolForKey(const std::string& key, bool value) {
    // Stored as an integer, so true and the integer 1 are the same value to the store.
    impl_->set(key, value ? 1LL : 0LL);
}

void SettingsStore::setIntegerForKey(const std::string& key, int value) {
    impl_->set(key, static_cast<long long>(value));
}

void SettingsStore::setFloatForKey(const std::string& key, float value) {
    // Widening is exact, so the float reads back unchanged from the double.
    impl_->set(key, static_cast<double>(value));
}

void SettingsStore::setStringForKey(const std::string& key, const std::string& value) {
    impl_->set(key, value);
}

bool SettingsStore::flush() {
    // With nothing changed the file is not touched, the listener is not called and the last
    // failure flag stays as it was.
    if (impl_->changed.empty()) return true;
    // If this open fails too, write() reports that the file is not open and the keys stay marked.
    if (!impl_->database || !impl_->database->isOpen()) impl_->openDatabase();
    std::string why;
    impl_->flushFailed = !impl_->database->write(impl_->values, impl_->changed, why);
    if (impl_->flushFailed) {
        logWarning(
            "SettingsStore: flush of %zu changed keys failed (%s); they stay in memory for the next flush",
            impl_->changed.size(), why.c_str());
        return false;
    }
    // Cleared before the listener runs, so a setting changed inside it is marked for the next
    // flush and not lost.
    impl_->changed.clear();
    if (flushedListener) flushedListener();
    return true;
}

void SettingsStore::setFlushedListener(void (*listener)()) {
    flushedListener = listener;
}

bool SettingsStore::lastFlushFailed() const {
    return impl_->flushFailed;
}

} // namespace eng

// The persistent key/value settings store: typed values by key, each read with a default.
// Setters change memory at once; flush() writes every changed key in one SQLite transaction,
// so a crash at any moment leaves either the old or the new record, never a mix.
//
// A key read as another type than it was written converts: numbers to each other (floats
// truncate towards zero, clamped to the int range), to bool (non-zero is true) and to text;
// text to a number when it is one whole number, to bool when it is "true"/"false" or a number.
// Anything else yields the default.
#pragma once

#include <memory>
#include <string>

namespace eng {

class SettingsStore {
public:
    static SettingsStore* getInstance();
    static void destroyInstance(); // without flushing: unflushed changes are dropped

    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setStringForKey(const std::string& key, const std::string& value);

    // True when every changed key reached the file; on failure the file keeps the old record,
    // the changes stay in memory for the next flush, and the log says why.
    bool flush();
    // Called after each flush that reached the file: a browser copies it to lasting storage.
    static void setFlushedListener(void (*listener)());
    // Whether the latest flush that had changes to write failed.
    bool lastFlushFailed() const;

    // The database file inside FileUtils' writable directory, opened on first use. One that is
    // not a database or fails its integrity check is renamed to "<file>.broken-<n>" and a fresh
    // one started.
    static constexpr const char* kFileName = "settings.sqlite";

    ~SettingsStore();

private:
    SettingsStore();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace eng

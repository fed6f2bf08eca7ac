// Typed values by key over the engine's persistent settings store.
#pragma once

#include <ctime>
#include <string>

#include "engine/Ref.h"

class FQStorage : public eng::Ref {
public:
    static FQStorage* sharedManager();
    static void destroyInstance();
    ~FQStorage() override;

    // Dates are stored as 32-bit seconds since 2012-01-01 00:00:00 UTC.
    static constexpr std::time_t kDateOffset = 1325376000;

    // Setters change the store at once; save() makes a batch of them persistent.
    void save();

    void setBoolForKey(bool value, const std::string& key);
    bool getBoolForKey(const std::string& key, bool defaultValue = false);

    void setIntForKey(int value, const std::string& key);
    int getIntForKey(const std::string& key, int defaultValue = 0);
    // Under the key `prefix` + `key`.
    void setIntForKey(int value, const std::string& key, const std::string& prefix);
    int getIntForKey(const std::string& key, const std::string& prefix);

    void setFloatForKey(float value, const std::string& key);
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f);

    void setStringForKey(const std::string& value, const std::string& key);
    std::string getStringForKey(const std::string& key);
    std::string getStringForKeyWithDefaultString(const std::string& key, const std::string& defaultValue);
    void setStringForKeyWithPrefix(const std::string& value, const std::string& key,
                                   const std::string& prefix);
    std::string getStringForKeyWithPrefix(const std::string& key, const std::string& prefix);

    // `time` in Unix seconds; a missing key reads as the offset itself.
    void setDateForKey(std::time_t time, const std::string& key);
    std::time_t getDateForKey(const std::string& key);

private:
    FQStorage() = default;
};

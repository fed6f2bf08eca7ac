// The SQLite file behind the settings store: one table of key -> typed value, written one
// transaction at a time (rollback journal, synchronous=FULL).
#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/SettingsValue.h"

struct sqlite3;

namespace eng {

class SettingsDatabase {
public:
    explicit SettingsDatabase(std::string path);
    ~SettingsDatabase();
    SettingsDatabase(const SettingsDatabase&) = delete;
    SettingsDatabase& operator=(const SettingsDatabase&) = delete;

    enum class Opened { Existing, Fresh, None };
    // Opens the file and reads every row into `rows`. A file that is no database or fails its
    // integrity check is renamed aside and a fresh one started (Fresh); either way the log says
    // so. None (and a log line) when no file could be opened: the store then lives in memory.
    Opened open(std::map<std::string, SettingsValue>& rows);
    bool isOpen() const { return db_ != nullptr; }

    // Writes `keys` with their values from `values` in one transaction. On failure the file
    // keeps its old record, `why` tells the reason, and the file is closed to be opened again.
    bool write(const std::map<std::string, SettingsValue>& values, const std::set<std::string>& keys,
               std::string& why);

private:
    enum class Outcome { Opened, Unreadable, Unavailable };
    Outcome attempt(std::map<std::string, SettingsValue>& rows, std::string& why);
    Outcome failure(int code, std::string& why);
    bool readRows(std::map<std::string, SettingsValue>& rows, int& code);
    // The new name of the file, or empty when it could not be moved.
    std::string moveAside(std::string& why);
    std::string describe(int code) const;
    void close();

    std::string path_;
    sqlite3* db_ = nullptr;
};

} // namespace eng

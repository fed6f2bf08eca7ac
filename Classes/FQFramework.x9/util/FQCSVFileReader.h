// Reads the semicolon-separated sheets shipped with the game into rows of text fields, and keeps
// each sheet it was asked to cache for the whole run.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Ref.h"

using FQCSVRow = std::vector<std::string>;
// Shared between the cache and every caller; never changed once read.
using FQCSVSheet = std::shared_ptr<const std::vector<FQCSVRow>>;

class FQCSVFileReader : public eng::Ref {
public:
    static FQCSVFileReader* sharedManager();
    static void destroyInstance();
    virtual bool init();

    static constexpr size_t kMaxFieldLength = 1023;
    // Far above the 90 cells of a layout row and the few hundred rows of a layout sheet; a sheet
    // past them is cut, so no file makes the reader keep more than about a million fields.
    static constexpr size_t kMaxFieldsPerRow = 256;
    static constexpr size_t kMaxRows = 4096;

    // The sheet `<name>.csv`, read afresh; none when the file is missing or empty.
    FQCSVSheet readFile(const std::string& name);
    // The cached sheet when there is one, else read and, when `cache` is set, remembered.
    static FQCSVSheet readFile(const std::string& name, bool cache);
    // The rows of a sheet's text; `fileName` only names it in log lines.
    static FQCSVSheet parse(std::string_view text, const std::string& fileName);
    static void printDebug(const FQCSVSheet& rows);

private:
    FQCSVFileReader() = default;
    std::unordered_map<std::string, FQCSVSheet> cache_;
};

// Any byte sequence as a sheet: parsing must neither crash nor break the field rules.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "FQFramework.x9/util/FQCSVFileReader.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::setLogSink([](eng::LogLevel, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The view carries its length, so NUL bytes are parsed like others and the input needs no
    // terminator.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    FQCSVSheet sheet = FQCSVFileReader::parse(text, "fuzz.csv");
    // Even unusable input must give a sheet, though it may hold no rows.
    if (!sheet) std::abort();
    for (const FQCSVRow& row : *sheet) {
        // A row that is kept has at least one field, and no field may contain ';' or a tab.
        if (row.empty()) std::abort();
        for (const std::string& field : row)
            if (field.size() > FQCSVFileReader::kMaxFieldLength || field.find(';') != std::string::npos ||
                field.find('\t') != std::string::npos)
                std::abort();
    }
    return 0;
}

// Reads a JSON document from the search paths; every failure is one log line naming the file.
#pragma once

#include <json/value.h>

#include <optional>
#include <string>

namespace lh {

// Deep nesting is refused before it can exhaust the stack.
constexpr int kJsonNestingLimit = 64;

// Parses `text`; a syntax error logs "<fileName>: <reason>" and yields none.
std::optional<Json::Value> parseJson(const std::string& text, const std::string& fileName);
// Finds and parses `fileName`; a missing or unreadable file is logged and yields none.
std::optional<Json::Value> readJsonFile(const std::string& fileName);

} // namespace lh

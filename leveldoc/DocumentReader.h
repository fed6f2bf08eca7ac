// Typed reading of one JSON object of a document. A member of the wrong type is logged as
// "<file>: <path>: expected <what>" and read as its fallback, so a document loads what it can.
#pragma once

#include <json/value.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Geometry.h"

namespace lh {

class DocumentReader {
public:
    DocumentReader(const Json::Value& value, std::string file, std::string path = {});

    const std::string& file() const { return file_; }
    const std::string& path() const { return path_; }
    bool has(const char* key) const;
    bool isNumber(const char* key) const;

    std::string string(const char* key, const std::string& fallback = {}) const;
    float number(const char* key, float fallback) const;
    int integer(const char* key, int fallback) const;
    bool flag(const char* key, bool fallback) const;
    // [x, y] or {"x": .., "y": ..}
    eng::Vec2 point(const char* key, eng::Vec2 fallback) const;
    // [w, h] or {"w": .., "h": ..}
    eng::Size size(const char* key, eng::Size fallback) const;
    // {"x": .., "y": .., "w": .., "h": ..}
    std::optional<eng::Rect> rect(const char* key) const;
    // {"key": "text", ...}; members that are not strings are logged and left out.
    std::map<std::string, std::string> stringMap(const char* key) const;
    std::vector<std::string> stringList(const char* key) const;
    // [[x, y], ...]; elements that are not points are logged and left out.
    std::vector<eng::Vec2> pointList(const char* key) const;

    // None when absent; logged when present but not an object.
    std::optional<DocumentReader> object(const char* key) const;
    // The object elements of an array member; other elements are logged and left out.
    std::vector<DocumentReader> objectList(const char* key) const;
    // The object members of an object member, with their names.
    std::vector<std::pair<std::string, DocumentReader>> objectMembers(const char* key) const;

    // Logs one problem found at this object's member `key` (empty: the object itself).
    void report(const char* key, const std::string& problem) const;

private:
    const Json::Value* member(const char* key) const;
    std::string where(const std::string& key) const;
    bool readPair(const Json::Value& value, const char* first, const char* second, float& a, float& b) const;

    const Json::Value& value_;
    std::string file_;
    std::string path_;
};

} // namespace lh

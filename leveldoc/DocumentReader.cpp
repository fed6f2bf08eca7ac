/*
 * Reads typed members out of a JSON object, turning bad input into a logged warning and a usable
 * result instead of a failure. The getters look members up through member(): an absent one quietly
 * gives the fallback or an empty result, one of the wrong type does so with a report. Lists and
 * maps drop bad entries and keep the rest. Readers for nested objects carry the file name and a
 * growing path, so that a report names the exact place in the document.
 */
#include "leveldoc/DocumentReader.h"

#include <cmath>
#include <limits>

#include "engine/Log.h"

namespace lh {

namespace {

// Keeps true from passing for 1 and refuses values that are infinite as a double, so toFloat() is
// given finite numbers.
bool isFiniteNumber(const Json::Value& v) {
    return v.isNumeric() && !v.isBool() && std::isfinite(v.asDouble());
}

float toFloat(const Json::Value& v) {
    const double d = v.asDouble();
    // A finite double may lie beyond the range of float, where the conversion is undefined; 1e300
    // becomes the largest float instead.
    constexpr double limit = std::numeric_limits<float>::max();
    return static_cast<float>(std::fmax(-limit, std::fmin(limit, d)));
}

} // namespace

DocumentReader::DocumentReader(const Json::Value& value, std::string file, std::string path)
    : value_(value), file_(std::move(file)), path_(std::move(path)) {}

bool DocumentReader::has(const char* key) const {
    return member(key) != nullptr;
}

// Answers without logging, unlike number(), which reports a member of the wrong type.
bool DocumentReader::isNumber(const char* key) const {
    const Json::Value* v = member(key);
    return v && isFiniteNumber(*v);
}

const Json::Value* DocumentReader::member(const char* key) const {
    // find() in jsoncpp fails an assertion on values such as arrays or strings, so the type is
    // checked first. A member that is explicitly null is still found, so it counts as present and
    // the typed getters report it.
    if (!value_.isObject()) return nullptr;
    return value_.find(key, key + std::char_traits<char>::length(key));
}

// Path "layers[0]" and key "tag" give "layers[0].tag". An empty key names the reader's own value.
std::string DocumentReader::where(const std::string& key) const {
    if (path_.empty()) return key.empty() ? "(top)" : key;
    if (key.empty()) return path_;
    return path_ + "." + key;
}

void DocumentReader::report(const char* key, const std::string& problem) const {
    eng::logWarning("%s: %s: %s", file_.c_str(), where(key).c_str(), problem.c_str());
}

std::string DocumentReader::string(const char* key, const std::string& fallback) const {
    const Json::Value* v = member(key);
    if (!v) return fallback;
    if (!v->isString()) {
        report(key, "expected a string");
        return fallback;
    }
    return v->asString();
}

float DocumentReader::number(const char* key, float fallback) const {
    const Json::Value* v = member(key);
    if (!v) return fallback;
    if (!isFiniteNumber(*v)) {
        report(key, "expected a number");
        return fallback;
    }
    return toFloat(*v);
}

int DocumentReader::integer(const char* key, int fallback) const {
    const Json::Value* v = member(key);
    if (!v) return fallback;
    // A double with a whole value counts as integral in jsoncpp, so 3.0 is accepted; isInt() also
    // checks the range, so 3000000000 is reported rather than cut off.
    if (!v->isIntegral() || v->isBool() || !v->isInt()) {
        report(key, "expected a whole number");
        return fallback;
    }
    return v->asInt();
}

bool DocumentReader::flag(const char* key, bool fallback) const {
    const Json::Value* v = member(key);
    if (!v) return fallback;
    if (!v->isBool()) {
        report(key, "expected true or false");
        return fallback;
    }
    return v->asBool();
}

// Takes either [1, 2] or an object with exactly the two named members. The type is checked before
// indexing, and a missing name reads as null, which is no number. On failure a and b are left
// untouched.
bool DocumentReader::readPair(const Json::Value& v, const char* first, const char* second, float& a,
                              float& b) const {
    if (v.isArray() && v.size() == 2 && isFiniteNumber(v[0]) && isFiniteNumber(v[1])) {
        a = toFloat(v[0]);
        b = toFloat(v[1]);
        return true;
    }
    if (v.isObject() && v.size() == 2 && isFiniteNumber(v[first]) && isFiniteNumber(v[second])) {
        a = toFloat(v[first]);
        b = toFloat(v[second]);
        return true;
    }
    return false;
}

eng::Vec2 DocumentReader::point(const char* key, eng::Vec2 fallback) const {
    const Json::Value* v = member(key);
    if (!v) return fallback;
    eng::Vec2 p;
    if (!readPair(*v, "x", "y", p.x, p.y)) {
        report(key, "expected a point [x, y]");
        return fallback;
    }
    return p;
}

eng::Size DocumentReader::size(const char* key, eng::Size fallback) const {
    const Json::Value* v = member(key);
    if (!v) return fallback;
    eng::Size s;
    // An array works here too: [32, 48] is width 32 and height 48.
    if (!readPair(*v, "w", "h", s.width, s.height)) {
        report(key, "expected a size {\"w\": .., \"h\": ..}");
        return fallback;
    }
    return s;
}

std::optional<eng::Rect> DocumentReader::rect(const char* key) const {
    const Json::Value* v = member(key);
    if (!v) return std::nullopt;
    // With exactly four members and all four names holding numbers, there is no room for an extra
    // or misspelt one.
    const bool ok = v->isObject() && v->size() == 4 && isFiniteNumber((*v)["x"]) &&
                    isFiniteNumber((*v)["y"]) && isFiniteNumber((*v)["w"]) && isFiniteNumber((*v)["h"]);
    if (!ok) {
        report(key, "expected a rectangle {\"x\": .., \"y\": .., \"w\": .., \"h\": ..}");
        return std::nullopt;
    }
    return eng::Rect(toFloat((*v)["x"]), toFloat((*v)["y"]), toFloat((*v)["w"]), toFloat((*v)["h"]));
}

std::map<std::string, std::string> DocumentReader::stringMap(const char* key) const {
    std::map<std::string, std::string> result;
    const Json::Value* v = member(key);
    if (!v) return result;
    if (!v->isObject()) {
        report(key, "expected an object of strings");
        return result;
    }
    for (auto it = v->begin(); it != v->end(); ++it) {
        // Other values are not turned into text: {"a": "1", "b": 2} gives just a.
        if (it->isString()) {
            result[it.name()] = it->asString();
        } else {
            report(key, "member \"" + it.name() + "\": expected a string");
        }
    }
    return result;
}

std::vector<std::string> DocumentReader::stringList(const char* key) const {
    std::vector<std::string> result;
    const Json::Value* v = member(key);
    if (!v) return result;
    if (!v->isArray()) {
        report(key, "expected an array of strings");
        return result;
    }
    // Dropped entries close the gap: ["a", 3, "b"] gives two strings, with "b" at index 1. The
    // index in a report is the one in the document.
    for (Json::ArrayIndex i = 0; i < v->size(); ++i) {
        if ((*v)[i].isString()) {
            result.push_back((*v)[i].asString());
        } else {
            report((std::string(key) + "[" + std::to_string(i) + "]").c_str(), "expected a string");
        }
    }
    return result;
}

std::vector<eng::Vec2> DocumentReader::pointList(const char* key) const {
    std::vector<eng::Vec2> result;
    const Json::Value* v = member(key);
    if (!v) return result;
    if (!v->isArray()) {
        report(key, "expected an array of points");
        return result;
    }
    for (Json::ArrayIndex i = 0; i < v->size(); ++i) {
        eng::Vec2 p;
        // Each entry is read on its own, so one list may mix arrays and objects.
        if (readPair((*v)[i], "x", "y", p.x, p.y)) {
            result.push_back(p);
        } else {
            report((std::string(key) + "[" + std::to_string(i) + "]").c_str(), "expected a point [x, y]");
        }
    }
    return result;
}

std::optional<DocumentReader> DocumentReader::object(const char* key) const {
    const Json::Value* v = member(key);
    if (!v) return std::nullopt;
    if (!v->isObject()) {
        report(key, "expected an object");
        return std::nullopt;
    }
    // The child gets the full path to itself, so its own reports are complete without the parent.
    return DocumentReader(*v, file_, where(key));
}

std::vector<DocumentReader> DocumentReader::objectList(const char* key) const {
    std::vector<DocumentReader> result;
    const Json::Value* v = member(key);
    if (!v) return result;
    if (!v->isArray()) {
        report(key, "expected an array");
        return result;
    }
    for (Json::ArrayIndex i = 0; i < v->size(); ++i) {
        // Relative to this reader: report() puts the path in front by itself, while the child
        // needs it added through where().
        const std::string at = std::string(key) + "[" + std::to_string(i) + "]";
        if ((*v)[i].isObject()) {
            result.emplace_back((*v)[i], file_, where(at));
        } else {
            report(at.c_str(), "expected an object");
        }
    }
    return result;
}

std::vector<std::pair<std::string, DocumentReader>> DocumentReader::objectMembers(const char* key) const {
    std::vector<std::pair<std::string, DocumentReader>> result;
    // object() has already reported a member of the wrong type, so nothing more is logged here.
    const auto parent = object(key);
    if (!parent) return result;
    const Json::Value& v = parent->value_;
    // jsoncpp keeps members sorted by name, so the result follows that order and not the
    // document's.
    for (auto it = v.begin(); it != v.end(); ++it) {
        const std::string at = where(std::string(key) + "." + it.name());
        if (it->isObject()) {
            result.emplace_back(it.name(), DocumentReader(*it, file_, at));
        } else {
            // Logged directly because the place is already a full path; report() would put this
            // reader's path in front a second time.
            eng::logWarning("%s: %s: expected an object", file_.c_str(), at.c_str());
        }
    }
    return result;
}

} // namespace lh

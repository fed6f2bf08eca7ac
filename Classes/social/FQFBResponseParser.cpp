/*
 * Turns a response text into a list of plain entries in two stages. First dataOf checks the
 * length, parses the text and hands over its array; then a public method walks the array and picks
 * members out through small helpers. The helpers accept null pointers, so a missing nested object
 * falls through to the defaults without extra checks. No value means the text was refused, while
 * an empty list means it was accepted but gave no entries. Nothing is kept between calls, as each
 * one builds its own reader.
 */
#include "social/FQFBResponseParser.h"

#include <json/json.h>

#include <cstring>
#include <exception>
#include <memory>

#include "engine/Log.h"

namespace {

std::unique_ptr<Json::CharReader> makeReader() {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = true;
    builder["stackLimit"] = FQFBResponseParser::kMaxDepth;
    Json::Value invalid;
    // Validation fails on setting names the reader doesn't know. Where the assertion doesn't stop
    // the program, the null result makes dataOf return none.
    if (!builder.validate(&invalid)) {
        ENG_ASSERT(false, "FQFBResponseParser: the JSON reader rejects its settings");
        return nullptr;
    }
    // newCharReader hands ownership to the caller, hence the unique_ptr.
    return std::unique_ptr<Json::CharReader>(builder.newCharReader());
}

// The "data" array of a response, or none; jsoncpp throws past its nesting limit.
std::optional<Json::Value> dataOf(const std::string& text, const char* what) {
    // Checked before a reader exists, so an oversized text costs no parsing; a text of exactly the
    // maximum length still passes.
    if (text.size() > FQFBResponseParser::kMaxTextLength) {
        eng::logWarning("FQFBResponseParser: the %s response of %zu bytes is longer than %zu and is ignored",
                        what, text.size(), FQFBResponseParser::kMaxTextLength);
        return std::nullopt;
    }
    const auto reader = makeReader();
    if (!reader) return std::nullopt;
    Json::Value root;
    std::string errors;
    bool parsed = false;
    try {
        // An exception from here ends up the same as a syntax error: parsed is false and whatever
        // root already holds is dropped.
        parsed = reader->parse(text.data(), text.data() + text.size(), &root, &errors);
    } catch (const std::exception&) {
        parsed = false;
    }
    if (!parsed) {
        eng::logWarning("FQFBResponseParser: the %s response is not valid JSON", what);
        return std::nullopt;
    }
    // The object test must come first, because jsoncpp's member lookups fail on arrays and plain
    // values.
    if (!root.isObject() || !root.isMember("data") || !root["data"].isArray()) {
        eng::logWarning("FQFBResponseParser: the %s response has no \"data\" array", what);
        return std::nullopt;
    }
    // The array is part of root, so without the move it would be copied whole before root is
    // destroyed.
    return std::move(root["data"]);
}

// Null in gives null out, so lookups can be chained. The result points into the parsed tree and is
// valid only while that tree lives.
const Json::Value* member(const Json::Value* value, const char* name) {
    return value && value->isObject() ? value->find(name, name + std::strlen(name)) : nullptr;
}

// A string member as it is, an integer member in decimal; anything else is missing.
std::string textOf(const Json::Value* value, const char* fallback) {
    // An empty string counts as present and is returned as it is, not replaced by the fallback.
    if (value && value->isString()) return value->asString();
    if (value && (value->type() == Json::intValue || value->type() == Json::uintValue))
        return value->asString();
    return fallback;
}

// Numbers within int range are taken and fractions cut off, so 12.7 gives 12; a number in quotes
// or one too large gives 0.
int intOf(const Json::Value* value) {
    return value && value->isConvertibleTo(Json::intValue) ? value->asInt() : 0;
}

// Whole numbers count even in exponent form, so 1e3 gives "1000", while 1.5 or a quoted number
// gives "0".
std::string int64TextOf(const Json::Value* value) {
    return std::to_string(value && value->isInt64() ? value->asInt64() : 0);
}

// The match is exact and case-sensitive, so "Ask" gives REQUEST_TYPE_NONE.
REQUEST_TYPE requestTypeOf(const Json::Value* value) {
    const std::string kind = value && value->isString() ? value->asString() : "";
    if (kind == "ask") return REQUEST_TYPE_ASK;
    if (kind == "coins") return REQUEST_TYPE_COINS;
    return REQUEST_TYPE_NONE;
}

} // namespace

std::optional<std::vector<LeaderboardEntry>> FQFBResponseParser::parseScores(const std::string& text,
                                                                             size_t limit) {
    const auto data = dataOf(text, "scores");
    if (!data) return std::nullopt;
    std::vector<LeaderboardEntry> entries;
    // Elements are never skipped, even when they aren't objects: a "data" of [{"score":7},5] gives
    // "unknown", "0", 7 and then "unknown", "0", 0. A limit of 0 gives an empty list.
    for (Json::ArrayIndex i = 0; i < data->size() && entries.size() < limit; ++i) {
        const Json::Value* element = &(*data)[i];
        const Json::Value* user = member(element, "user");
        entries.push_back({textOf(member(user, "name"), "unknown"), textOf(member(user, "id"), "0"),
                           intOf(member(element, "score"))});
    }
    return entries;
}

std::optional<std::vector<LeaderboardEntry>> FQFBResponseParser::parseFriendLists(const std::string& text,
                                                                                  size_t limit) {
    const auto data = dataOf(text, "friend list");
    if (!data) return std::nullopt;
    std::vector<LeaderboardEntry> friends;
    for (Json::ArrayIndex i = 0; i < data->size() && friends.size() < limit; ++i) {
        const Json::Value* element = &(*data)[i];
        friends.push_back(
            {textOf(member(element, "name"), "unknown"), int64TextOf(member(element, "uid")), 0});
    }
    return friends;
}

std::optional<std::vector<RequestEntry>> FQFBResponseParser::parseRequests(const std::string& text,
                                                                           size_t limit) {
    const auto data = dataOf(text, "requests");
    if (!data) return std::nullopt;
    std::vector<RequestEntry> requests;
    for (Json::ArrayIndex i = 0; i < data->size() && requests.size() < limit; ++i) {
        const Json::Value* element = &(*data)[i];
        // The sender is a nested object; if it is absent, both of its fields take their defaults
        // and the request is still listed.
        const Json::Value* from = member(element, "from");
        requests.push_back({textOf(member(element, "id"), ""), textOf(member(from, "id"), "0"),
                            textOf(member(from, "name"), "unknown"), requestTypeOf(member(element, "data"))});
    }
    return requests;
}

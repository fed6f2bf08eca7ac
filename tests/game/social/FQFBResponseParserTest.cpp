/*
 * Holds the three response loaders to two bounds: the number of entries they return and the length
 * of text they accept. One table of cases is run against each loader, which is wrapped so that its
 * result becomes a plain count. A table that is too long is cut without a word, while a text that
 * is too long is refused as a whole and logged.
 */
#include <gtest/gtest.h>

#include <functional>

#include "common/EngineTest.h"
#include "social/FQFBResponseParser.h"

namespace {

// Handed to the loaders as the largest number of entries to return.
constexpr size_t kLimit = 100;

// A response whose "data" holds `count` copies of `element`, padded with spaces to `length`
// bytes when that is longer.
std::string response(const std::string& element, size_t count, size_t length = 0) {
    std::string text = "{\"data\":[";
    // Room for the elements with their commas and the closing "]}", or for the padded length, so
    // that the 50 MB text is not copied again and again while it grows.
    text.reserve(std::max(length, text.size() + count * (element.size() + 1) + 2));
    for (size_t i = 0; i < count; ++i) {
        if (i) text += ',';
        text += element;
    }
    text += "]}";
    // Spaces after the closing brace are still valid JSON, so the length can be set to the byte
    // without changing what the text says.
    if (text.size() < length) text.append(length - text.size(), ' ');
    return text;
}

// Each loader as the number of entries it yields, or -1 for none.
struct Loader {
    // Also the word by which the parser names the response in its log line, so the two have to
    // match.
    const char* name;
    const char* element;
    std::function<long(const std::string&)> count;
};

// The loaders return tables of different types; wrapped like this they fit into one array. The -1
// keeps a refused text apart from an accepted one with an empty table.
template <typename Parse> std::function<long(const std::string&)> counting(Parse parse) {
    return [parse](const std::string& text) {
        const auto parsed = parse(text);
        return parsed ? static_cast<long>(parsed->size()) : -1L;
    };
}

const Loader kLoaders[] = {
    {"scores", R"({"user":{"name":"A","id":"1"},"score":5})",
     counting([](const std::string& t) { return FQFBResponseParser::parseScores(t, kLimit); })},
    {"friend list", R"({"name":"A","uid":12})",
     counting([](const std::string& t) { return FQFBResponseParser::parseFriendLists(t, kLimit); })},
    {"requests", R"({"id":"r","from":{"name":"A","id":"1"},"data":"ask"})",
     counting([](const std::string& t) { return FQFBResponseParser::parseRequests(t, kLimit); })},
};

using FQFBResponseParserTest = rvtest::EngineTest;

TEST_F(FQFBResponseParserTest, TablesAndTextsStopAtTheirBounds) {
    constexpr size_t kMax = FQFBResponseParser::kMaxTextLength;
    for (const Loader& loader : kLoaders) {
        struct Case {
            const char* what;
            std::string text;
            long entries;
        };
        // The million zeros come to 9 + 1999999 + 2 = 2000010 bytes, just within the size bound,
        // so there the entry limit has to do the stopping. They are not objects, yet they count as
        // entries. The two cases around kMax differ by a single space.
        const Case cases[] = {
            {"a full table", response(loader.element, kLimit), 100},
            {"one entry more", response(loader.element, kLimit + 1), 100},
            {"a text at the size bound", response(loader.element, 3, kMax), 3},
            {"a million elements within it", response("0", 1'000'000), 100},
            {"one byte past it", response(loader.element, 3, kMax + 1), -1},
            {"50 MB", response(loader.element, 3, 50'000'000), -1},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(loader.name) + ": " + c.what);
            // Each case is judged by its own lines, so those of the case before have to go.
            log().clear();
            EXPECT_EQ(loader.count(c.text), c.entries);
            if (c.entries >= 0) {
                EXPECT_TRUE(log().lines().empty());
            } else {
                // Compares the whole log: the refusal must be reported exactly once, with the
                // length of the text as it came in.
                EXPECT_EQ(log().lines(),
                          std::vector<std::string>{"FQFBResponseParser: the " + std::string(loader.name) +
                                                   " response of " + std::to_string(c.text.size()) +
                                                   " bytes is longer than 2097152 and is ignored"});
            }
        }
    }
}

} // namespace

/*
 * Turns JSON text, given directly or read through the engine's file utilities, into a value. A
 * file's text goes through the same parser as direct text, so its syntax errors are logged the
 * same way.
 */
#include "leveldoc/JsonFile.h"

#include <json/reader.h>

#include <memory>
#include <sstream>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace lh {

std::optional<Json::Value> parseJson(const std::string& text, const std::string& fileName) {
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    // Comes after strictMode, which writes a stack limit of its own into the same settings.
    builder["stackLimit"] = kJsonNestingLimit;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    try {
        if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors)) {
            // With no newline in the text, find gives npos and the whole of it is kept.
            std::string firstLine = errors.substr(0, errors.find('\n'));
            eng::logWarning("%s: not valid JSON: %s", fileName.c_str(), firstLine.c_str());
            return std::nullopt;
        }
    } catch (const std::exception& e) { // the nesting limit throws
        eng::logWarning("%s: not valid JSON: %s", fileName.c_str(), e.what());
        return std::nullopt;
    }
    return root;
}

std::optional<Json::Value> readJsonFile(const std::string& fileName) {
    const auto text = eng::FileUtils::getInstance()->readFile(fileName);
    if (!text) {
        eng::logWarning("%s: cannot read the file", fileName.c_str());
        return std::nullopt;
    }
    return parseJson(*text, fileName);
}

} // namespace lh

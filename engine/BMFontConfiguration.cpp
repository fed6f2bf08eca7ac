#include "engine/BMFontConfiguration.h"

#include <charconv>
#include <filesystem>
#include <sstream>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Singletons.h"
#include "engine/TextureCache.h"

namespace eng {
namespace {

std::map<std::string, RefPtr<BMFontConfiguration>>*& cache() {
    static std::map<std::string, RefPtr<BMFontConfiguration>>* fonts = nullptr;
    return fonts;
}

void destroyCache() {
    delete cache();
    cache() = nullptr;
}

bool isCodePoint(float id) {
    return id >= 0 && id <= 0x10FFFF;
}

// The tag of a line and its key=value pairs; values may be quoted.
struct FntLine {
    std::string tag;
    std::map<std::string, std::string> values;

    bool number(const char* key, float& out) const {
        auto found = values.find(key);
        if (found == values.end()) return false;
        const std::string& text = found->second;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
        return error == std::errc() && end == text.data() + text.size();
    }
};

FntLine splitLine(const std::string& line) {
    FntLine result;
    std::size_t i = 0;
    auto skipSpaces = [&] {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
    };
    skipSpaces();
    while (i < line.size() && line[i] != ' ' && line[i] != '\t')
        result.tag += line[i++];
    while (true) {
        skipSpaces();
        if (i >= line.size()) break;
        std::string key, value;
        while (i < line.size() && line[i] != '=' && line[i] != ' ')
            key += line[i++];
        if (i < line.size() && line[i] == '=') {
            ++i;
            if (i < line.size() && line[i] == '"') {
                const std::size_t close = line.find('"', i + 1);
                const std::size_t end = close == std::string::npos ? line.size() : close;
                value = line.substr(i + 1, end - i - 1);
                i = end + 1;
            } else {
                while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                    value += line[i++];
            }
        }
        result.values[key] = value;
    }
    return result;
}

} // namespace

BMFontConfiguration* BMFontConfiguration::configurationFor(const std::string& fntFile) {
    if (!cache()) {
        cache() = new std::map<std::string, RefPtr<BMFontConfiguration>>();
        registerSingletonReset(&destroyCache);
    }
    const std::string path = FileUtils::getInstance()->fullPathForFilename(fntFile);
    auto found = cache()->find(path);
    if (found != cache()->end()) return found->second.get();
    const auto text = FileUtils::getInstance()->readFile(path);
    if (!text) {
        logError("BMFont: font file %s not found", fntFile.c_str());
        return nullptr;
    }
    BMFontConfiguration* font =
        createFromText(*text, std::filesystem::path(path).parent_path().string(), fntFile);
    if (font) (*cache())[path] = font;
    return font;
}

BMFontConfiguration* BMFontConfiguration::createFromText(const std::string& text,
                                                         const std::string& directory,
                                                         const std::string& fileName) {
    return createAutoreleased(new BMFontConfiguration,
                              [&](BMFontConfiguration* f) { return f->parse(text, directory, fileName); });
}

bool BMFontConfiguration::parse(const std::string& text, const std::string& directory,
                                const std::string& fileName) {
    std::istringstream lines(text);
    std::string raw;
    int lineNumber = 0;
    auto fail = [&](const char* what) {
        logError("BMFont: %s line %d: %s", fileName.c_str(), lineNumber, what);
        return false;
    };
    while (std::getline(lines, raw)) {
        ++lineNumber;
        const FntLine line = splitLine(raw);
        if (line.tag == "common") {
            if (!line.number("lineHeight", lineHeight_) || lineHeight_ <= 0)
                return fail("no valid lineHeight");
        } else if (line.tag == "page") {
            float id = 0;
            auto file = line.values.find("file");
            if (!line.number("id", id) || id < 0 || id > 255 || file == line.values.end())
                return fail("a page needs an id and a file");
            const std::string local = directory + "/" + file->second;
            Texture2D* texture = TextureCache::getInstance()->addImage(
                FileUtils::getInstance()->isFileExist(local) ? local : file->second);
            if (!texture) return fail("page picture cannot be loaded");
            if (pages_.size() <= static_cast<std::size_t>(id))
                pages_.resize(static_cast<std::size_t>(id) + 1);
            pages_[static_cast<std::size_t>(id)] = texture;
        } else if (line.tag == "char") {
            Glyph g;
            float id = 0, x = 0, y = 0, w = 0, h = 0, page = 0;
            if (!line.number("id", id) || !line.number("x", x) || !line.number("y", y) ||
                !line.number("width", w) || !line.number("height", h) || !line.number("xoffset", g.xOffset) ||
                !line.number("yoffset", g.yOffset) || !line.number("xadvance", g.xAdvance) ||
                !isCodePoint(id) || w < 0 || h < 0)
                return fail("a char needs id, x, y, width, height, xoffset, yoffset and xadvance");
            line.number("page", page);
            g.page = page >= 0 && page <= 255 ? static_cast<int>(page) : -1;
            if (g.page < 0 || static_cast<std::size_t>(g.page) >= pages_.size() || !pages_[g.page])
                return fail("a char names a page that was not given before it");
            if (x < 0 || y < 0 || x + w > pages_[g.page]->pixelsWide() ||
                y + h > pages_[g.page]->pixelsHigh())
                return fail("a char lies outside its page");
            g.rect = Rect(x, y, w, h);
            glyphs_[static_cast<uint32_t>(id)] = g;
        } else if (line.tag == "kerning") {
            float first = 0, second = 0, amount = 0;
            if (!line.number("first", first) || !line.number("second", second) ||
                !line.number("amount", amount) || !isCodePoint(first) || !isCodePoint(second))
                return fail("a kerning needs first, second and amount");
            kernings_[{static_cast<uint32_t>(first), static_cast<uint32_t>(second)}] = amount;
        }
    }
    lineNumber = 0;
    if (lineHeight_ <= 0) return fail("no common line");
    if (glyphs_.empty()) return fail("no characters");
    return true;
}

const BMFontConfiguration::Glyph* BMFontConfiguration::glyph(uint32_t codepoint) const {
    auto found = glyphs_.find(codepoint);
    return found == glyphs_.end() ? nullptr : &found->second;
}

float BMFontConfiguration::kerning(uint32_t first, uint32_t second) const {
    auto found = kernings_.find({first, second});
    return found == kernings_.end() ? 0 : found->second;
}

Texture2D* BMFontConfiguration::page(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < pages_.size() ? pages_[index].get() : nullptr;
}

} // namespace eng

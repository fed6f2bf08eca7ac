/*
 * Reads the text form of a bitmap font into glyph, kerning and page tables, and keeps one parsed
 * font per resolved path. A request by file name resolves the path, looks in the cache and reads
 * the file only on a miss. Parsing splits each line into a tag and key=value pairs, and the first
 * bad value refuses the whole font. Pages have to be loaded before the characters that use them,
 * because a glyph's rectangle is checked against the size of its page picture.
 */
#include "engine/BMFontConfiguration.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Singletons.h"
#include "engine/TextureCache.h"

namespace eng {
namespace {

// Held through a pointer so that destroyCache can free the fonts on a singleton reset; the next
// request then finds null, builds a new map and registers the reset again.
std::map<std::string, RefPtr<BMFontConfiguration>>*& cache() {
    static std::map<std::string, RefPtr<BMFontConfiguration>>* fonts = nullptr;
    return fonts;
}

void destroyCache() {
    delete cache();
    cache() = nullptr;
}

// As a number this is 1114111, below 2^24, so a float holds every whole id up to it exactly and
// the casts to uint32_t lose nothing.
constexpr float kMaxCodePoint = 0x10FFFF;
// Also bounds how far a page line can grow pages_: 256 entries at most.
constexpr float kMaxPage = 255;

// The tag of a line and its key=value pairs; values may be quoted.
struct FntLine {
    std::string tag;
    std::map<std::string, std::string> values;
};

// The line page id=0 file="my font.png" gives the tag page, id as 0 and file as my font.png, its
// space kept by the quotes. An empty line gives an empty tag, which parse passes over.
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
                // A quote that is never closed takes the rest of the line. The index can then end
                // one past the line's size, which is why the loop's exit test uses >= and not ==.
                const std::size_t end = close == std::string::npos ? line.size() : close;
                value = line.substr(i + 1, end - i - 1);
                i = end + 1;
            } else {
                while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                    value += line[i++];
            }
        }
        // A repeated key keeps its last value, and a word without = is stored with an empty value,
        // which number refuses if that key is needed.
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
    // Keyed by the resolved path, so two names that lead to the same file share one font.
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
    // Only a font that parsed is kept, so a failed file is read and logged again on the next
    // request.
    if (font) (*cache())[path] = font;
    return font;
}

BMFontConfiguration* BMFontConfiguration::createFromText(const std::string& text,
                                                         const std::string& directory,
                                                         const std::string& fileName) {
    return createAutoreleased(new BMFontConfiguration,
                              [&](BMFontConfiguration* f) { return f->parse(text, directory, fileName); });
}

// Fills the members as it reads, so a refusal can leave the object partly filled and it must not
// be used. Lines with other tags are skipped.
bool BMFontConfiguration::parse(const std::string& text, const std::string& directory,
                                const std::string& fileName) {
    std::istringstream lines(text);
    std::string raw;
    int lineNumber = 0;
    auto fail = [&](const char* what) {
        logError("BMFont: %s line %d: %s", fileName.c_str(), lineNumber, what);
        return false;
    };
    // The value of `key` when it is a number within [low, high] (and whole, when asked); anything
    // else refuses the file with the key named. Written so that NaN fails the range test.
    auto number = [&](const FntLine& line, const char* key, float low, float high, float& out,
                      bool whole = false) {
        const auto found = line.values.find(key);
        if (found == line.values.end()) {
            logError("BMFont: %s line %d: %s is missing", fileName.c_str(), lineNumber, key);
            return false;
        }
        const std::string& value = found->second;
        auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), out);
        // The whole value has to be used up: 12px reads as 12 but stops at the p and is refused.
        // An empty value fails in from_chars itself.
        if (error != std::errc() || end != value.data() + value.size() || !(out >= low && out <= high) ||
            (whole && out != std::floor(out))) {
            logError("BMFont: %s line %d: %s=%s is not a %snumber from %g to %g", fileName.c_str(),
                     lineNumber, key, value.c_str(), whole ? "whole " : "", low, high);
            return false;
        }
        return true;
    };
    while (std::getline(lines, raw)) {
        ++lineNumber;
        const FntLine line = splitLine(raw);
        if (line.tag == "common") {
            // The lower bound of 1 lets the check after the loop take a height still at 0 as a
            // sign that no common line came.
            if (!number(line, "lineHeight", 1, kMaxLineHeight, lineHeight_)) return false;
        } else if (line.tag == "page") {
            float id = 0;
            if (!number(line, "id", 0, kMaxPage, id, true)) return false;
            auto file = line.values.find("file");
            if (file == line.values.end()) return fail("a page needs a file");
            // The picture is looked for beside the font file first, then by its bare name.
            const std::string local = directory + "/" + file->second;
            Texture2D* texture = TextureCache::getInstance()->addImage(
                FileUtils::getInstance()->isFileExist(local) ? local : file->second);
            if (!texture) return fail("page picture cannot be loaded");
            // Page ids may come in any order. With id=2 and no pages yet, the list grows to three
            // and slots 0 and 1 stay null until their own lines fill them.
            if (pages_.size() <= static_cast<std::size_t>(id))
                pages_.resize(static_cast<std::size_t>(id) + 1);
            pages_[static_cast<std::size_t>(id)] = texture;
        } else if (line.tag == "char") {
            Glyph g;
            float id = 0, page = 0, x = 0, y = 0, w = 0, h = 0;
            if (!number(line, "id", 0, kMaxCodePoint, id, true)) return false;
            // A char line without a page key uses page 0.
            if (line.values.count("page") && !number(line, "page", 0, kMaxPage, page, true)) return false;
            g.page = static_cast<int>(page);
            // Covers both an id past the end of the list and a gap left by the resize, so the size
            // lookups below have a texture to ask.
            if (static_cast<std::size_t>(g.page) >= pages_.size() || !pages_[g.page])
                return fail("a char names a page that was not given before it");
            // The rectangle lies inside its page; offsets and advance reach no further than its size.
            const auto pageW = static_cast<float>(pages_[g.page]->pixelsWide());
            const auto pageH = static_cast<float>(pages_[g.page]->pixelsHigh());
            // The order matters: x and y are read first because they set the limits for width and
            // height. On a page 256 pixels wide, x=200 leaves a width of at most 56.
            if (!number(line, "x", 0, pageW, x) || !number(line, "y", 0, pageH, y) ||
                !number(line, "width", 0, pageW - x, w) || !number(line, "height", 0, pageH - y, h) ||
                !number(line, "xoffset", -pageW, pageW, g.xOffset) ||
                !number(line, "yoffset", -pageH, pageH, g.yOffset) ||
                !number(line, "xadvance", -pageW, pageW, g.xAdvance))
                return false;
            g.rect = Rect(x, y, w, h);
            // A second line for the same id replaces the first glyph.
            glyphs_[static_cast<uint32_t>(id)] = g;
        } else if (line.tag == "kerning") {
            float first = 0, second = 0, amount = 0;
            if (!number(line, "first", 0, kMaxCodePoint, first, true) ||
                !number(line, "second", 0, kMaxCodePoint, second, true) ||
                !number(line, "amount", -kMaxLineHeight, kMaxLineHeight, amount))
                return false;
            // The pair is ordered, so an amount for A then V says nothing about V then A.
            kernings_[{static_cast<uint32_t>(first), static_cast<uint32_t>(second)}] = amount;
        }
    }
    lineNumber = 0;
    if (lineHeight_ <= 0) return fail("no common line");
    if (glyphs_.empty()) return fail("no characters");
    return true;
}

// Null when the font lacks the character. The pointer leads into the map, whose entries do not
// move, so it holds for as long as the font lives.
const BMFontConfiguration::Glyph* BMFontConfiguration::glyph(uint32_t codepoint) const {
    auto found = glyphs_.find(codepoint);
    return found == glyphs_.end() ? nullptr : &found->second;
}

// A pair without an entry gives 0, so the result can be added without a check.
float BMFontConfiguration::kerning(uint32_t first, uint32_t second) const {
    auto found = kernings_.find({first, second});
    return found == kernings_.end() ? 0 : found->second;
}

// The sign is tested before the cast, which would turn -1 into a huge index. An unfilled page id
// also yields null.
Texture2D* BMFontConfiguration::page(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < pages_.size() ? pages_[index].get() : nullptr;
}

} // namespace eng

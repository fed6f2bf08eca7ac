// A bitmap font read from a BMFont text file (".fnt") and its PNG pages; measures in pixels.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Texture2D.h"

namespace eng {

class BMFontConfiguration : public Ref {
public:
    struct Glyph {
        Rect rect; // in its page, top-left origin
        float xOffset = 0, yOffset = 0, xAdvance = 0;
        int page = 0;
    };

    // Parsed once per file and kept; a missing or malformed file is logged and yields none.
    static BMFontConfiguration* configurationFor(const std::string& fntFile);
    // Parses a file's text; `directory` is where its pages are looked for first.
    static BMFontConfiguration* createFromText(const std::string& text, const std::string& directory,
                                               const std::string& fileName);

    // Line heights and kerning amounts beyond this many pixels are refused, as are offsets and
    // advances beyond the glyph's page: no real font comes near, and labels stay finite.
    static constexpr float kMaxLineHeight = 4096;

    const Glyph* glyph(uint32_t codepoint) const;
    // True the first time a character missing from the font is asked about, so it is logged once.
    bool isFirstMiss(uint32_t codepoint) const { return misses_.insert(codepoint).second; }
    float kerning(uint32_t first, uint32_t second) const;
    float lineHeight() const { return lineHeight_; }
    Texture2D* page(int index) const;

private:
    BMFontConfiguration() = default;
    bool parse(const std::string& text, const std::string& directory, const std::string& fileName);

    float lineHeight_ = 0;
    std::map<uint32_t, Glyph> glyphs_;
    std::map<std::pair<uint32_t, uint32_t>, float> kernings_;
    std::vector<RefPtr<Texture2D>> pages_;
    mutable std::set<uint32_t> misses_;
};

} // namespace eng

/*
 * Lays out bitmap-font text as one child sprite per drawn character. Creation and every setter
 * store their value and then run layoutLetters, which works the whole text out again: it decodes
 * the code points, places glyphs along each line in font pixels, sizes the box, and divides by the
 * content scale factor to get points. A sprite's tag is its code point's index, which is how the
 * next layout finds and reuses it. The font must be set before the first layout.
 */
#include "engine/LabelBMFont.h"

#include <algorithm>
#include <vector>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace eng {
namespace {

// Code points of UTF-8 text; a broken sequence stands for U+FFFD.
std::vector<uint32_t> decodeUtf8(const std::string& text) {
    std::vector<uint32_t> result;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Zero marks a byte that cannot start a sequence, such as a stray continuation byte.
        const int length = lead < 0x80         ? 1
                           : (lead >> 5) == 6  ? 2
                           : (lead >> 4) == 14 ? 3
                           : (lead >> 3) == 30 ? 4
                                               : 0;
        if (length == 0 || i + length > text.size()) {
            result.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The shifted mask drops the length bits: for three bytes 0x7F >> 3 is 0x0F, so lead 0xE2
        // contributes 0x02.
        uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = valid && (next >> 6) == 2;
            code = (code << 6) | (next & 0x3F);
        }
        result.push_back(valid ? code : 0xFFFD);
        // A broken sequence advances by one byte, so the bytes after it are tried again as leads.
        // Each U+FFFD takes an index of its own, which shifts the tags of later letters.
        i += valid ? length : 1;
    }
    return result;
}

} // namespace

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile, float width,
                                 TextAlignment alignment) {
    BMFontConfiguration* font = BMFontConfiguration::configurationFor(fntFile);
    return font ? createWithFont(text, font, fntFile, width, alignment) : nullptr;
}

// The font must not be null: the first layout, run during initialisation, uses it without a check.
LabelBMFont* LabelBMFont::createWithFont(const std::string& text, BMFontConfiguration* font,
                                         const std::string& fntFile, float width, TextAlignment alignment) {
    return createAutoreleased(new LabelBMFont, [&](LabelBMFont* l) {
        return l->initWithFont(text, font, fntFile, width, alignment);
    });
}

bool LabelBMFont::initWithFont(const std::string& text, BMFontConfiguration* font, const std::string& fntFile,
                               float width, TextAlignment alignment) {
    font_ = font;
    fntFile_ = fntFile;
    width_ = width;
    alignment_ = alignment;
    setAnchorPoint({0.5f, 0.5f});
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    // Comes after the other fields are stored, because it lays out at once and reads the font,
    // width and alignment.
    setString(text);
    return true;
}

void LabelBMFont::setString(const std::string& text) {
    text_ = text;
    layoutLetters();
}

void LabelBMFont::setAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    layoutLetters();
}

void LabelBMFont::setWidth(float width) {
    width_ = width;
    layoutLetters();
}

void LabelBMFont::layoutLetters() {
    const float scale = Director::getInstance()->contentScaleFactor();
    const std::vector<uint32_t> codes = decodeUtf8(text_);
    struct Placed {
        // Index into the decoded text, counting line breaks and characters without a glyph; it
        // becomes the sprite's tag.
        int index;
        const BMFontConfiguration::Glyph* glyph;
        float x;
        int line;
    };
    std::vector<Placed> placed;
    // Starts with one line, so empty text still has one line's height and the search for the
    // widest line has an element to find.
    std::vector<float> lineWidths(1, 0.0f);
    float cursor = 0;
    uint32_t previous = 0;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const uint32_t code = codes[i];
        if (code == '\n') {
            lineWidths.push_back(0);
            cursor = 0;
            // Keeps the first letter of a line from being kerned against the last one above.
            previous = 0;
            continue;
        }
        const BMFontConfiguration::Glyph* glyph = font_->glyph(code);
        if (!glyph) {
            if (font_->isFirstMiss(code))
                logWarning("LabelBMFont: character U+%04X is not in %s", code, fntFile_.c_str());
            // A character without a glyph takes no space and leaves previous alone, so its
            // neighbours are kerned as if they touched. It still uses up its index.
            continue;
        }
        cursor += font_->kerning(previous, code);
        placed.push_back({static_cast<int>(i), glyph, cursor, static_cast<int>(lineWidths.size()) - 1});
        cursor += glyph->xAdvance;
        lineWidths.back() = std::max(lineWidths.back(), cursor);
        previous = code;
    }

    const float widest = *std::max_element(lineWidths.begin(), lineWidths.end());
    // Text wider than the set width grows the box instead of wrapping. With scale 2, width 100 and
    // a widest line of 150 pixels, the box is 200 pixels, or 100 points.
    const float boxWidth = std::max(widest, width_ * scale);
    const float height = font_->lineHeight() * static_cast<float>(lineWidths.size());
    setContentSize({boxWidth / scale, height / scale});

    // Letters are reused by index so effects holding them keep working across updates.
    std::vector<bool> shown(codes.size(), false);
    for (const Placed& p : placed)
        shown[p.index] = true;
    // Gathered first and removed afterwards, since removing a child would change the list being
    // walked.
    std::vector<Node*> unused;
    std::vector<Sprite*> letters(codes.size(), nullptr);
    for (Node* child : children()) {
        const int tag = child->tag();
        // Drops children with a tag outside the text, without a glyph at that index, or repeating
        // a tag already claimed. What remains is cast to Sprite unchecked, so a child added from
        // elsewhere under such a tag must be one.
        if (tag < 0 || tag >= static_cast<int>(shown.size()) || !shown[tag] || letters[tag]) {
            unused.push_back(child);
        } else {
            letters[tag] = static_cast<Sprite*>(child);
        }
    }
    for (Node* child : unused)
        removeChild(child);

    for (const Placed& p : placed) {
        const auto& g = *p.glyph;
        const float lineLeft = (boxWidth - lineWidths[p.line]) * alignmentShare(alignment_);
        const float top = height - font_->lineHeight() * static_cast<float>(p.line);
        // Offsets lead to the glyph's corner and half its size to the middle: 25 + 10 + 1 + 8 / 2
        // is 40 pixels, or 20 points at scale 2.
        const Vec2 centre((lineLeft + p.x + g.xOffset + g.rect.size.width / 2) / scale,
                          (top - g.yOffset - g.rect.size.height / 2) / scale);
        SpriteFrame* frame = SpriteFrame::create(font_->page(g.page), g.rect);
        Sprite* letter = letters[p.index];
        if (letter) {
            letter->setSpriteFrame(frame);
        } else {
            letter = Sprite::createWithSpriteFrame(frame);
            addChild(letter, 0, p.index);
        }
        // Set for reused letters too, so a position an effect gave a letter lasts only until the
        // next layout.
        letter->setPosition(centre);
    }
}

} // namespace eng

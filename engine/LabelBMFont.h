// Text in a bitmap font. Every letter is a child sprite (tag = its index in the text, spaces
// included), so effects can move letters one by one; the label's colour and opacity reach them.
#pragma once

#include <string>

#include "engine/BMFontConfiguration.h"
#include "engine/Node.h"
#include "engine/TextAlignment.h"

namespace eng {

class LabelBMFont : public Node {
public:
    // A font that cannot be read is logged and yields none. Lines break at '\n' only; with a
    // width of 0 the lines align inside the widest one.
    static LabelBMFont* create(const std::string& text, const std::string& fntFile, float width = 0,
                               TextAlignment alignment = TextAlignment::Left);
    // The same with a font already read; `fntFile` names it in log lines.
    static LabelBMFont* createWithFont(const std::string& text, BMFontConfiguration* font,
                                       const std::string& fntFile, float width = 0,
                                       TextAlignment alignment = TextAlignment::Left);

    void setString(const std::string& text);
    const std::string& string() const { return text_; }
    void setAlignment(TextAlignment alignment);
    TextAlignment alignment() const { return alignment_; }
    void setWidth(float width);
    const std::string& fntFile() const { return fntFile_; }

    bool hasColor() const override { return true; }

private:
    LabelBMFont() = default;
    bool initWithFont(const std::string& text, BMFontConfiguration* font, const std::string& fntFile,
                      float width, TextAlignment alignment);
    void layoutLetters();

    RefPtr<BMFontConfiguration> font_;
    std::string fntFile_;
    std::string text_;
    float width_ = 0;
    TextAlignment alignment_ = TextAlignment::Left;
};

} // namespace eng

// Text drawn with a TrueType font into a texture: font name, size in points, fill colour, an
// optional drop shadow, horizontal alignment and optional dimensions (lines wrap at their width).
// The node colour tints the result like any sprite's.
#pragma once

#include <string>

#include "engine/Sprite.h"
#include "engine/TextAlignment.h"

namespace eng {

class LabelTTF : public Sprite {
public:
    // Dimensions of zero size fit the text. A font that cannot be opened is logged and yields none.
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            Size dimensions = {}, TextAlignment alignment = TextAlignment::Left);

    void setString(const std::string& text);
    const std::string& string() const { return text_; }
    void setFontName(const std::string& fontName);
    const std::string& fontName() const { return fontName_; }
    void setFontSize(float fontSize);
    float fontSize() const { return fontSize_; }
    void setHorizontalAlignment(TextAlignment alignment);
    TextAlignment horizontalAlignment() const { return alignment_; }
    void setDimensions(Size dimensions);
    Size dimensions() const { return dimensions_; }

    // With `update` false the picture is redrawn at the next change that redraws.
    void setFontFillColor(Color3B color, bool update = true);
    Color3B fontFillColor() const { return fill_; }
    // Offset in points; opacity 0 to 1; blur radius in points.
    void enableShadow(Vec2 offset, float opacity, float blur, bool update = true);
    void disableShadow(bool update = true);
    bool hasShadow() const { return shadow_; }

private:
    LabelTTF() = default;
    bool initWithText(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                      TextAlignment alignment);
    bool render();

    std::string text_, fontName_;
    float fontSize_ = 12;
    Size dimensions_;
    TextAlignment alignment_ = TextAlignment::Left;
    Color3B fill_ = colors::white;
    bool shadow_ = false;
    bool stale_ = false; // a change asked not to redraw yet
    Vec2 shadowOffset_;
    float shadowOpacity_ = 0, shadowBlur_ = 0;
};

} // namespace eng

// A text in a bitmap font where the designer placed a sprite; the sprite lends it place, colour
// and opacity and turns transparent (tag 4, record LHLabelBMFont).
#pragma once

#include <cstdint>
#include <string>

#include "engine/LabelBMFont.h"
#include "leveldoc/LevelSprite.h"

class FQLabelBMFont : public lh::LevelSprite {
public:
    static constexpr int kTag = 4;

    void postInit() override;

    // Shown as given, not localized.
    void setString(const std::string& text);
    void setColor(eng::Color3B color) override;
    void setOpacity(uint8_t opacity) override;
    // The label's once there is one.
    uint8_t opacity() const;
    eng::Size contentSize() const;

    eng::LabelBMFont* label() const { return label_; }
    const std::string& text() const { return text_; }
    const std::string& fontFile() const { return fontFile_; }
    uint32_t alignment() const { return alignment_; }

protected:
    FQLabelBMFont() = default;
    friend class lh::LevelSprite;

private:
    std::string fontFile_;
    uint32_t alignment_ = 0;
    eng::LabelBMFont* label_ = nullptr;
    std::string text_;
};

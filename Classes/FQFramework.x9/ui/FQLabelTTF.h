// A localized text in a TTF font where the designer placed a sprite; the sprite lends it place,
// colour and opacity and turns transparent (tag 5, record LHLabelTTF).
#pragma once

#include <cstdint>
#include <string>

#include "engine/LabelTTF.h"
#include "leveldoc/LevelSprite.h"

class FQLabelTTF : public lh::LevelSprite {
public:
    static constexpr int kTag = 5;

    void postInit() override;

    // Shows the localized text of the key `text`.
    void setString(const std::string& text);
    // In label points as given, without the design conversion.
    void setFontSize(float size);
    void enableShadowWithOffset(eng::Vec2 offset, float opacity, float blur, bool update);
    void disableShadowAndUpdateImage(bool update);
    void setColor(eng::Color3B color) override;
    void setOpacity(uint8_t opacity) override;
    // The label's once there is one.
    uint8_t opacity() const;

    eng::LabelTTF* label() const { return label_; }
    const std::string& text() const { return text_; }
    const std::string& fontName() const { return fontName_; }
    float fontSize() const { return fontSize_; }
    uint32_t alignment() const { return alignment_; }
    bool dropShadow() const { return dropShadow_; }

protected:
    FQLabelTTF() = default;
    friend class lh::LevelSprite;

private:
    std::string fontName_;
    float fontSize_ = 0;
    uint32_t alignment_ = 0;
    eng::LabelTTF* label_ = nullptr;
    bool dropShadow_ = false;
    std::string text_;
};

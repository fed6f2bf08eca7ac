/*
 * Shows localized text in place of a placed sprite. postInit takes font, size, shadow and
 * alignment from the record, creates the label as a child and then hides the sprite. Later changes
 * go to the label when there is one. The shadow flag is shared state: it decides whether a colour
 * is set as the font fill or as the label's colour.
 */
#include "FQFramework.x9/ui/FQLabelTTF.h"

#include "FQFramework.x9/records/LHLabelTTF.h"
#include "FQFramework.x9/ui/FQLabelPlacement.h"
#include "FQFramework.x9/ui/FQWidgetRecord.h"
#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "FQFramework.x9/util/LocalizedString.h"
#include "engine/Log.h"

namespace {

constexpr float kAnchorY = 0.65f;
const eng::Vec2 kShadowOffset(1, -1);
constexpr float kShadowOpacity = 1;
constexpr float kShadowBlur = 2;

} // namespace

void FQLabelTTF::postInit() {
    const LHLabelTTF* record = recordOf<LHLabelTTF>();
    if (!record) {
        FQLogMissingRecord("FQLabelTTF", LHLabelTTF::kClassName, uniqueName());
        ENG_ASSERT(false, "FQLabelTTF needs an LHLabelTTF record");
        return;
    }
    fontName_ = FQUsableFont(record->fntName, kFQDefaultTTFFont, "FQLabelTTF", uniqueName(), "FntName");
    fontSize_ = FQUsableFontSize(record->fntSize, "FQLabelTTF", uniqueName(), "FntSize");
    dropShadow_ = record->dropShadow;
    alignment_ = FQRecordChoice(record->alignment, "FQLabelTTF", uniqueName(), "Alignment");
    // The key is kept, not its translation, so text() gives back what was passed in.
    text_ = record->defaultText;
    label_ = eng::LabelTTF::create(LocalizedString(text_), fontName_, FQFontSizeTTF(fontSize_));
    if (!label_) return;
    if (dropShadow_) label_->enableShadow(kShadowOffset, kShadowOpacity, kShadowBlur);
    // Runs while the sprite still has its opacity, which the label takes over. The base call below
    // then hides the sprite alone; this class's setOpacity would hide the label.
    FQPlaceLabel(this, label_, alignment_, kAnchorY, dropShadow_);
    lh::LevelSprite::setOpacity(0);
}

void FQLabelTTF::setString(const std::string& text) {
    text_ = text;
    if (label_) label_->setString(LocalizedString(text));
}

void FQLabelTTF::setFontSize(float size) {
    if (label_) label_->setFontSize(size);
}

void FQLabelTTF::enableShadowWithOffset(eng::Vec2 offset, float opacity, float blur, bool update) {
    dropShadow_ = true;
    if (label_) label_->enableShadow(offset, opacity, blur, update);
}

void FQLabelTTF::disableShadowAndUpdateImage(bool update) {
    dropShadow_ = false;
    if (label_) label_->disableShadow(update);
}

void FQLabelTTF::setColor(eng::Color3B color) {
    if (label_) {
        // The same choice FQPlaceLabel makes from the flag, so switching the shadow on or off
        // changes which way the next colour goes.
        if (dropShadow_) {
            label_->setFontFillColor(color);
        } else {
            label_->setColor(color);
        }
    }
    lh::LevelSprite::setColor(color);
}

void FQLabelTTF::setOpacity(uint8_t opacity) {
    if (label_) {
        label_->setOpacity(opacity);
    } else {
        lh::LevelSprite::setOpacity(opacity);
    }
}

uint8_t FQLabelTTF::opacity() const {
    return label_ ? label_->opacity() : lh::LevelSprite::opacity();
}

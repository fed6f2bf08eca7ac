/*
 * Turns a placed sprite into a bitmap font label. postInit reads the record, creates the label as
 * a child and then hides the sprite; later text and opacity go to the label, colour to both.
 * Without a label the sprite itself answers for opacity and size.
 */
#include "FQFramework.x9/ui/FQLabelBMFont.h"

#include "FQFramework.x9/records/LHLabelBMFont.h"
#include "FQFramework.x9/ui/FQLabelPlacement.h"
#include "FQFramework.x9/ui/FQWidgetRecord.h"
#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "engine/Log.h"

namespace {

// The label hangs on a point 65% up its height: one 20 high reaches 13 below the sprite's centre
// and 7 above.
constexpr float kAnchorY = 0.65f;

} // namespace

void FQLabelBMFont::postInit() {
    const LHLabelBMFont* record = recordOf<LHLabelBMFont>();
    if (!record) {
        FQLogMissingRecord("FQLabelBMFont", LHLabelBMFont::kClassName, uniqueName());
        ENG_ASSERT(false, "FQLabelBMFont needs an LHLabelBMFont record");
        return;
    }
    fontFile_ = FQUsableFont(record->fntFile, kFQDefaultBMFont, "FQLabelBMFont", uniqueName(), "FntFile");
    alignment_ = FQRecordChoice(record->alignment, "FQLabelBMFont", uniqueName(), "Alignment");
    text_ = record->defaultText;
    // A damaged font file is logged by the engine; the widget then stays without a label.
    label_ = eng::LabelBMFont::create(text_, fontFile_);
    if (!label_) return;
    label_->setScale(FQFontScaleBM(1));
    FQPlaceLabel(this, label_, alignment_, kAnchorY);
    // Has to follow FQPlaceLabel, which reads the sprite's opacity for the label. This class's own
    // setOpacity would hide the label instead.
    lh::LevelSprite::setOpacity(0);
}

void FQLabelBMFont::setString(const std::string& text) {
    text_ = text;
    if (label_) label_->setString(text);
}

void FQLabelBMFont::setColor(eng::Color3B color) {
    if (label_) label_->setColor(color);
    lh::LevelSprite::setColor(color);
}

void FQLabelBMFont::setOpacity(uint8_t opacity) {
    if (label_) {
        label_->setOpacity(opacity);
    } else {
        lh::LevelSprite::setOpacity(opacity);
    }
}

uint8_t FQLabelBMFont::opacity() const {
    return label_ ? label_->opacity() : lh::LevelSprite::opacity();
}

eng::Size FQLabelBMFont::contentSize() const {
    return label_ ? label_->contentSize() : lh::LevelSprite::contentSize();
}

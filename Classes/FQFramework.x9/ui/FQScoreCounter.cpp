/*
 * Replaces a sprite's picture with a text label whose number runs towards a target. setValue
 * stores the target and schedules updateValue, which takes one step per interval, plays the sound
 * and applies the style's effect. The update that finds shown and target value equal ends the
 * schedule, settles the label and tells the delegate. updating_ mirrors the schedule, so that it
 * is started and stopped once per count.
 */
#include "FQFramework.x9/ui/FQScoreCounter.h"

#include "FQFramework.x9/actions/FQRemoveFromParentAndCleanUp.h"
#include "FQFramework.x9/records/LHScoreCounter.h"
#include "FQFramework.x9/sound/FQMusicBox.h"
#include "FQFramework.x9/ui/FQLabelPlacement.h"
#include "FQFramework.x9/ui/FQWidgetRecord.h"
#include "FQFramework.x9/util/FQMath.h"
#include "FQFramework.x9/util/FQString.h"
#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsTransform.h"
#include "engine/ActionsVisibility.h"
#include "engine/Log.h"

namespace {

constexpr float kAnchorY = 0.5f;
constexpr uint32_t kStylePulse = 1;
constexpr uint32_t kStyleJumpingDigits = 2;
constexpr uint32_t kStyleGhost = 3;
constexpr float kPulseFactor = 1.3f;
constexpr float kGhostGrowth = 2.5f;
constexpr float kGhostDuration = 0.4f;
const eng::Vec2 kShadowOffset(1, -1);

// The jump shifts anchors and leaves positions alone, so one common anchor lines the digits up
// again.
void setAnchorsOfLetters(eng::Node* label, float anchorY) {
    for (eng::Node* letter : label->children())
        letter->setAnchorPoint({0.5f, anchorY});
}

} // namespace

// 250 takes two divisions to reach 2.5, so its step is 9 * 9 = 81. A count from 0 to 100 shows 81,
// 90, 99 and 100. A distance of 0 also gives 1, so the caller must test for arrival first.
uint64_t FQScoreCounter::stepForDistance(uint64_t distance) {
    if (distance < 10) return 1;
    float left = static_cast<float>(distance);
    uint64_t step = 1;
    while (left >= 10) {
        left /= 10;
        step *= 9;
    }
    // The float can round a distance up past a power of ten; a step never passes the target.
    return step > distance ? distance : step;
}

void FQScoreCounter::postInit() {
    updating_ = false;
    const LHScoreCounter* record = recordOf<LHScoreCounter>();
    if (!record) {
        FQLogMissingRecord("FQScoreCounter", LHScoreCounter::kClassName, uniqueName());
        ENG_ASSERT(false, "FQScoreCounter needs an LHScoreCounter record");
        return;
    }
    useTTF_ = record->ttf;
    fontName_ = FQUsableFont(record->fntName, useTTF_ ? kFQDefaultTTFFont : kFQDefaultBMFont,
                             "FQScoreCounter", uniqueName(), "FntName");
    if (useTTF_) fontSize_ = FQUsableFontSize(record->fntSize, "FQScoreCounter", uniqueName(), "FntSize");
    dropShadow_ = record->dropShadow;
    style_ = FQRecordChoice(record->style, "FQScoreCounter", uniqueName(), "Style");
    alignment_ = FQRecordChoice(record->alignment, "FQScoreCounter", uniqueName(), "Alignment");
    localized_ = record->localized;
    sfx_ = record->sfx;
    shownValue_ = targetValue_ = FQRecordWhole(record->defaultValue);
    // The label gets one scale for both axes, so a sprite scaled 2 by 1 gives 1.5.
    restScale_ = (scaleX() + scaleY()) / 2;
    // Read before the sprite turns transparent; the label takes over this opacity.
    restOpacity_ = opacity();
    setOpacity(0);
    // createLabel reads the font, shadow, alignment, scale, opacity and target fields, so they
    // must all be set by now.
    eng::Node* label = createLabel();
    ttfLabel_ = useTTF_ ? dynamic_cast<eng::LabelTTF*>(label) : nullptr;
    bmLabel_ = useTTF_ ? nullptr : dynamic_cast<eng::LabelBMFont*>(label);
}

std::string FQScoreCounter::textOf(int64_t value) const {
    const long v = static_cast<long>(value);
    return localized_ ? FQString::localizedNumber(v) : FQString::stringWithFormat("%ld", v);
}

float FQScoreCounter::restLabelScale() const {
    return useTTF_ ? FQscale(restScale_) : FQFontScaleBM(restScale_);
}

// Leaves ttfLabel_ and bmLabel_ alone: postInit keeps the result as the counter's label, while
// updateValue uses a second one as the ghost. Returns null when no label could be created.
eng::Node* FQScoreCounter::createLabel() {
    const std::string text = textOf(targetValue_);
    eng::Node* label = nullptr;
    if (useTTF_) {
        eng::LabelTTF* ttf = eng::LabelTTF::create(text, fontName_, FQFontSizeTTF(fontSize_));
        if (ttf && dropShadow_) ttf->enableShadow(kShadowOffset, 1, 2);
        label = ttf;
    } else {
        label = eng::LabelBMFont::create(text, fontName_);
    }
    if (!label) return nullptr;
    label->setScale(restLabelScale());
    FQPlaceLabel(this, label, alignment_, kAnchorY, useTTF_ && dropShadow_);
    label->setOpacity(restOpacity_);
    return label;
}

eng::Node* FQScoreCounter::label() const {
    return ttfLabel_ ? static_cast<eng::Node*>(ttfLabel_) : bmLabel_;
}

std::string FQScoreCounter::labelText() const {
    if (ttfLabel_) return ttfLabel_->string();
    return bmLabel_ ? bmLabel_->string() : std::string();
}

eng::Size FQScoreCounter::contentSize() const {
    const eng::Node* shown = label();
    return shown ? shown->contentSize() : lh::LevelSprite::contentSize();
}

void FQScoreCounter::showValue(int64_t value) {
    const std::string text = textOf(value);
    if (ttfLabel_) ttfLabel_->setString(text);
    if (bmLabel_) bmLabel_->setString(text);
}

// During a count only the target changes, and the running schedule follows it from its next
// update, even if the direction turns. The delegate never hears of a target replaced on the way.
void FQScoreCounter::setValue(long value) {
    if (value == targetValue_) return;
    targetValue_ = value;
    if (updating_) return;
    schedule(&FQScoreCounter::updateValue, kUpdateInterval);
    updating_ = true;
}

void FQScoreCounter::setValueInstantly(long value) {
    targetValue_ = shownValue_ = value;
    showValue(value);
    if (!updating_) return;
    unschedule(&FQScoreCounter::updateValue);
    // Cut short, the count must not leave the label pulsed or its digits mid-jump.
    settleLabel();
    updating_ = false;
}

void FQScoreCounter::settleLabel() {
    eng::Node* shown = label();
    if (!shown) return;
    if (style_ == kStyleJumpingDigits) setAnchorsOfLetters(shown, 0.5f);
    if (style_ == kStylePulse) shown->setScale(restLabelScale());
}

void FQScoreCounter::updateValue(float) {
    eng::Node* shown = label();
    // Arrival is noticed one update after the last step, so the final number keeps its pulse or
    // jump for one more interval.
    if (shownValue_ == targetValue_) {
        unschedule(&FQScoreCounter::updateValue);
        settleLabel();
        if (shown && style_ == kStyleGhost) {
            // The ghost is a fresh label over the real one; it grows and fades at the same time,
            // then removes itself.
            if (eng::Node* ghost = createLabel())
                ghost->runAction(eng::Sequence::create(
                    {eng::Spawn::create({eng::ScaleBy::create(kGhostDuration, kGhostGrowth),
                                         eng::FadeOut::create(kGhostDuration)}),
                     FQRemoveFromParentAndCleanUp::action()}));
        }
        // Cleared before the delegate is told, so that a setValue call from there schedules a new
        // count.
        updating_ = false;
        if (delegate_) delegate_->FQScoreCounterValueChanged(static_cast<long>(targetValue_), uniqueName());
        return;
    }
    if (!sfx_.empty()) FQMusicBox::sharedEngine()->playEffect(sfx_);
    // In unsigned arithmetic, so that no distance between two 64-bit values overflows.
    const bool up = targetValue_ > shownValue_;
    const auto shown64 = static_cast<uint64_t>(shownValue_);
    const auto target64 = static_cast<uint64_t>(targetValue_);
    const uint64_t step = stepForDistance(up ? target64 - shown64 : shown64 - target64);
    shownValue_ = static_cast<int64_t>(up ? shown64 + step : shown64 - step);
    showValue(shownValue_);
    if (!shown) return;
    // Based on the rest scale, not the current one, so repeated pulses do not add up.
    if (style_ == kStylePulse) shown->setScale(restLabelScale() * kPulseFactor);
    if (style_ == kStyleJumpingDigits)
        for (eng::Node* letter : shown->children())
            letter->setAnchorPoint({0.5f, FQMath::RandomFloatStartAtendAt(0.3f, 0.7f)});
}

/*
 * Draws a bar whose shown fraction follows a target fraction frame by frame. setValue moves the
 * target and schedules updates; updateProgress steps shownValue_ towards it, applies the optional
 * decay to the target and stops the updates once both agree. Drawing takes one of two ways: a
 * batched sprite is scaled, any other is clipped to scissorRect. The delegate hears the target,
 * not the shown fraction, at each update.
 */
#include "FQFramework.x9/ui/FQProgressBar.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "FQFramework.x9/records/LHProgressBar.h"
#include "FQFramework.x9/ui/FQWidgetRecord.h"
#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "engine/ActionsCallback.h"
#include "engine/ActionsComposite.h"
#include "engine/Log.h"

namespace {

constexpr uint32_t kStyleLeftToRight = 0;
constexpr uint32_t kStyleMiddleToBothSides = 1;
constexpr uint32_t kStyleRightToLeft = 2;
constexpr uint32_t kStyleBottomToTop = 3;
constexpr uint32_t kEffectBlink = 1;
constexpr float kBlinkInterval = 0.2f;

} // namespace

// The delegate is cleared here, so it has to be set after this call.
void FQProgressBar::postInit() {
    delegate_ = nullptr;
    paused_ = false;
    keepRestScale();
    const LHProgressBar* record = recordOf<LHProgressBar>();
    if (!record) {
        FQLogMissingRecord("FQProgressBar", LHProgressBar::kClassName, uniqueName());
        ENG_ASSERT(false, "FQProgressBar needs an LHProgressBar record");
        return;
    }
    offsetLeft_ = FQdistW(record->offsetLeft);
    offsetRight_ = FQdistW(record->offsetRight);
    progressSpeed_ = speed(record->progressSpeed, "ProgressSpeed");
    decaySpeed_ = speed(record->decaySpeed, "DecaySpeed");
    style_ = FQRecordChoice(record->style, "FQProgressBar", uniqueName(), "Style");
    effectStyle_ = FQRecordChoice(record->effectStyle, "FQProgressBar", uniqueName(), "EffectStyle");
    effectParam_ = record->effectParam;
    ready_ = true;
    calculateClipRegion();
    // Going through setValue clamps the default to [0, 1] and turns NaN into 0 before it is shown.
    setValue(record->defaultValue);
    // The starting value shows at once; an update already scheduled still reports it once.
    updating_ = false;
    shownValue_ = targetValue_;
    refreshBatchScale();
    // setValue schedules nothing when the default equals the current target, so a draining bar
    // makes sure of its updates here.
    if (decaySpeed_ != 0) scheduleUpdate();
}

// A record value of 25 becomes 0.25, a quarter of the bar per second. NaN fails the comparison as
// well and ends up as 0.
float FQProgressBar::speed(float percentPerSecond, const char* key) const {
    // Backwards the bar would overshoot its target for ever, and drain above 1.
    if (percentPerSecond >= 0) return percentPerSecond / 100;
    eng::logWarning("FQProgressBar: sprite %s: %s %g is not a speed, taken as 0", uniqueName().c_str(), key,
                    percentPerSecond);
    return 0;
}

void FQProgressBar::startUpdating() {
    scheduleUpdate();
    updating_ = true;
}

void FQProgressBar::stopUpdating() {
    unscheduleUpdate();
    updating_ = false;
}

namespace {
// A NaN would never be reached, and the bar would step towards it every frame.
float numberOrZero(float value) {
    return std::isnan(value) ? 0.0f : value;
}
} // namespace

void FQProgressBar::setValue(float value) {
    value = std::clamp(numberOrZero(value), 0.0f, 1.0f);
    if (value == targetValue_) return;
    targetValue_ = value;
    // While paused only the target is stored, and setPaused(false) starts the move. A bar already
    // moving just heads for the new target on its next update.
    if (!paused_ && !updating_) startUpdating();
}

// Jumps without telling the delegate here. A bar with decay keeps its scheduled updates, so that
// it goes on draining from the new value.
void FQProgressBar::setValueInstantly(float value) {
    targetValue_ = shownValue_ = numberOrZero(value);
    refreshBatchScale();
    if (decaySpeed_ == 0) unscheduleUpdate();
    updating_ = false;
}

void FQProgressBar::setPaused(bool paused) {
    paused_ = paused;
    if (paused) {
        stopUpdating();
    } else {
        // Starts even when nothing is left to move; the update that finds both values equal stops
        // it again.
        startUpdating();
    }
}

// The fraction multiplies the rest scale, not the current one, so repeated calls do not add up:
// 0.25 shown at a rest scale of 2 gives 0.5. Outside a batch the clipping in visit does this work.
void FQProgressBar::refreshBatchScale() {
    if (!batch()) return;
    if (style_ == kStyleBottomToTop) {
        setScaleY(shownValue_ * restScaleY_);
    } else {
        setScaleX(shownValue_ * restScaleX_);
    }
}

void FQProgressBar::setShowingValue(eng::Node*, void* value) {
    shownValue_ = *static_cast<float*>(value);
    refreshBatchScale();
}

void FQProgressBar::blink(float from, float to) {
    // Running call-backs point into blinkValues_, so they must be stopped before the array is
    // filled again.
    stopAllActions();
    std::vector<eng::FiniteTimeAction*> steps;
    // The count must be odd for the last step to show the new value. From 0.8 to 0.5 the steps
    // show 0.5, 0.8, 0.5, 0.8, 0.5, 0.8, 0.5, one every 0.2 s, 1.4 s in all.
    for (int i = 0; i < 7; ++i) {
        blinkValues_[i] = i % 2 == 0 ? to : from;
        steps.push_back(eng::DelayTime::create(kBlinkInterval));
        steps.push_back(eng::CallFuncND::create(this, &FQProgressBar::setShowingValue, &blinkValues_[i]));
    }
    runAction(eng::Sequence::create(steps));
}

void FQProgressBar::updateProgress(float dt) {
    // The horizontal styles glide whatever the effect; bottom to top glides only without one.
    const bool moves = style_ <= kStyleRightToLeft || (style_ == kStyleBottomToTop && effectStyle_ == 0);
    if (moves) {
        if (shownValue_ != targetValue_) {
            // At speed 0.5 and dt 0.1 the step is 0.05, so 0.2 heading for 0.5 becomes 0.25. A
            // remaining distance within one step lands exactly on the target, which the equality
            // test below relies on.
            const float step = dt * progressSpeed_;
            const float distance = targetValue_ - shownValue_;
            shownValue_ =
                std::fabs(distance) <= step ? targetValue_ : shownValue_ + std::copysign(step, distance);
            refreshBatchScale();
        }
    } else if (style_ == kStyleBottomToTop && effectStyle_ == kEffectBlink) {
        blink(shownValue_, targetValue_);
        // Taking the target at once lets a bar without decay stop its updates below, while the
        // queued blink steps go on changing the shown value by themselves.
        shownValue_ = targetValue_;
    } else if (style_ == kStyleBottomToTop) {
        shownValue_ = targetValue_;
    }
    // Decay lowers the target after the move, so the shown value trails it and the two differ
    // until the drain is over.
    if (decaySpeed_ != 0 && targetValue_ > 0) targetValue_ = std::max(0.0f, targetValue_ - dt * decaySpeed_);
    if (shownValue_ == targetValue_) stopUpdating();
    // Told last, so that a delegate calling setValue can start the updates again without
    // stopUpdating undoing it.
    if (delegate_) delegate_->FQProgressBarValueChanged(targetValue_, uniqueName());
}

eng::Rect FQProgressBar::scissorRect() const {
    float width = clipRect_.size.width;
    float height = clipRect_.size.height;
    switch (style_) {
    case kStyleLeftToRight:
        if (shownValue_ <= 0) {
            width = 0;
        } else if (shownValue_ < 1) {
            width = shownValue_ * (clipRect_.size.width - offsetLeft_ - offsetRight_);
        }
        break;
    case kStyleBottomToTop:
        if (shownValue_ <= 0) {
            height = 0;
        } else if (shownValue_ < 1) {
            height = shownValue_ * clipRect_.size.height;
        }
        break;
    default:
        break;
    }
    return {clipRect_.origin.x, clipRect_.origin.y, std::trunc(width), std::trunc(height)};
}

void FQProgressBar::visit(eng::Renderer& renderer, const eng::AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    // A batched bar already carries its fraction in its scale, so it is drawn without clipping.
    if (batch()) {
        lh::LevelSprite::visit(renderer, parentToWorld);
        return;
    }
    if (style_ == kStyleMiddleToBothSides)
        ENG_ASSERT(false, "FQProgressBarMiddleToBothSides not yet implemented");
    if (style_ == kStyleRightToLeft) ENG_ASSERT(false, "FQProgressBarRightToLeft not yet implemented");
    visitClipped(renderer, parentToWorld);
}

/*
 * Shows time running up or down as a bar, counting in seconds between 0 and maxSeconds_. Once
 * scheduled by setValue or setPaused(false), updateProgress adds or takes off the frame time,
 * stops at the end of the range and reports to the delegate. A batched sprite shows the time by
 * its x scale, any other by the clip rectangle that visit applies.
 */
#include "FQFramework.x9/ui/FQProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "FQFramework.x9/records/LHProgressTimer.h"
#include "FQFramework.x9/ui/FQWidgetRecord.h"
#include "engine/Director.h"
#include "engine/Log.h"

void FQProgressTimer::postInit() {
    delegate_ = nullptr;
    keepRestScale();
    const LHProgressTimer* record = recordOf<LHProgressTimer>();
    if (!record) {
        FQLogMissingRecord("FQProgressTimer", LHProgressTimer::kClassName, uniqueName());
        ENG_ASSERT(false, "FQProgressTimer needs an LHProgressTimer record");
        return;
    }
    const float contentScale = eng::Director::getInstance()->contentScaleFactor();
    offsetLeft_ = record->offsetLeft * contentScale;
    offsetRight_ = record->offsetRight * contentScale;
    increase_ = record->increase;
    maxSeconds_ = record->maxSeconds;
    if (!(maxSeconds_ > 0)) {
        // The drawn fraction divides by it.
        eng::logWarning("FQProgressTimer: sprite %s: MaxSeconds %g is not above 0, taken as 1",
                        uniqueName().c_str(), record->maxSeconds);
        maxSeconds_ = 1;
    }
    style_ = FQRecordChoice(record->style, "FQProgressTimer", uniqueName(), "Style");
    ready_ = true;
    calculateClipRegion();
    // The range check needs maxSeconds_ in its final form, so the correction above has to come
    // first.
    value_ = FQRecordInRange(record->defaultValue, 0, maxSeconds_, "FQProgressTimer", "DefaultValue",
                             uniqueName());
    paused_ = false;
    if (batch()) {
        // With the anchor on the left edge the left end stays put while the x scale changes.
        setAnchorPoint({0, 0.5f});
        lh::LevelSprite::setPosition(
            eng::Vec2(position().x - contentSize().width * restScaleX_ / 4, position().y));
        refreshBatchScale();
    }
}

// At 15 of 60 seconds and a rest scale of 2 the x scale is 0.5.
void FQProgressTimer::refreshBatchScale() {
    if (batch()) setScaleX(value_ / maxSeconds_ * restScaleX_);
}

void FQProgressTimer::setValue(float seconds) {
    // Until postInit has read the record there is no valid upper limit to clamp to.
    if (!ready_) return;
    if (std::isnan(seconds)) seconds = 0;
    seconds = std::clamp(seconds, 0.0f, maxSeconds_);
    if (seconds == value_) return;
    value_ = seconds;
    // The delegate and the batch scale follow with the next update, which also counts its own dt.
    if (!paused_) scheduleUpdate();
}

void FQProgressTimer::setPaused(bool paused) {
    paused_ = paused;
    if (paused) {
        unscheduleUpdate();
    } else {
        // A clock already at its end gets one more update, which reports the end value and stops
        // again.
        scheduleUpdate();
    }
}

void FQProgressTimer::updateProgress(float dt) {
    if (increase_) {
        value_ = std::min(maxSeconds_, value_ + dt);
    } else {
        value_ = std::max(0.0f, value_ - dt);
    }
    refreshBatchScale();
    if ((increase_ && value_ >= maxSeconds_) || (!increase_ && value_ <= 0)) unscheduleUpdate();
    // Comes after the unscheduling, so a delegate that sets a new time from here restarts the
    // clock and the restart holds.
    if (delegate_) delegate_->FQProgressTimerValueChanged(value_, uniqueName());
}

eng::Rect FQProgressTimer::scissorRect() const {
    float width = clipRect_.size.width;
    if (value_ <= 0) {
        width = 0;
    } else if (value_ < maxSeconds_) {
        // The left offset is always let through and only the part between the offsets grows: width
        // 220, offsets 10 and 10, 15 of 60 seconds gives 10 + 200 * 15 / 60 = 60.
        width = offsetLeft_ + (clipRect_.size.width - offsetLeft_ - offsetRight_) * value_ / maxSeconds_;
    }
    return {clipRect_.origin.x, clipRect_.origin.y, std::trunc(width), std::trunc(clipRect_.size.height)};
}

void FQProgressTimer::visit(eng::Renderer& renderer, const eng::AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    // Without a record no clip region was worked out, so the sprite is drawn whole.
    if (batch() || !ready_) {
        lh::LevelSprite::visit(renderer, parentToWorld);
        return;
    }
    visitClipped(renderer, parentToWorld);
}

/*
 * Turns a needle sprite to the angle that belongs to a fraction. setValue cleans the input, turns
 * the needle in the way the style asks and then tells the delegate; setValueInstantly sets value
 * and angle directly. Both get the angle from calculateDegreeFromValue, so the degree limits must
 * be read from the record first.
 */
#include "FQFramework.x9/ui/FQProgressMeter.h"

#include <algorithm>
#include <cmath>

#include "FQFramework.x9/records/LHProgressMeter.h"
#include "FQFramework.x9/ui/FQWidgetRecord.h"
#include "engine/ActionsTransform.h"
#include "engine/Eases.h"
#include "engine/Log.h"

namespace {

constexpr uint32_t kStyleInstant = 0;
constexpr uint32_t kStyleBounce = 1;

} // namespace

void FQProgressMeter::postInit() {
    delegate_ = nullptr;
    const LHProgressMeter* record = recordOf<LHProgressMeter>();
    if (!record) {
        FQLogMissingRecord("FQProgressMeter", LHProgressMeter::kClassName, uniqueName());
        return;
    }
    // The sprite rotates about its anchor, so this is the needle's pivot.
    setAnchorPoint({record->anchorPointX, record->anchorPointY});
    minimumDegree_ = record->minimumDegree;
    maximumDegree_ = record->maximumDegree;
    // Well defined either way; kept, since swapping would turn the needle the other way round.
    if (minimumDegree_ > maximumDegree_)
        eng::log(
            "FQProgressMeter: sprite %s: MinimumDegree %g is above MaximumDegree %g, the needle turns back",
            uniqueName().c_str(), minimumDegree_, maximumDegree_);
    rotateDuration_ = record->progressSpeed;
    // Written as a negation so that NaN is caught along with negative durations.
    if (!(rotateDuration_ >= 0)) {
        eng::logWarning("FQProgressMeter: sprite %s: ProgressSpeed %g is not a duration, taken as 0",
                        uniqueName().c_str(), record->progressSpeed);
        rotateDuration_ = 0;
    }
    style_ = FQRecordChoice(record->style, "FQProgressMeter", uniqueName(), "Style");
    setValue(record->defaultValue);
    // setValue returns early when the default equals the value already held, so the starting angle
    // is set here in any case.
    setValueInstantly(value_);
}

// With limits -120 and 120, a value of 0.25 gives -120 + 240 * 0.25 = -60. A minimum above the
// maximum turns the needle the other way.
float FQProgressMeter::calculateDegreeFromValue(float value) const {
    return minimumDegree_ + (maximumDegree_ - minimumDegree_) * value;
}

void FQProgressMeter::setValue(float value) {
    // std::clamp would let NaN through, and NaN never equals the stored value.
    if (std::isnan(value)) value = 0;
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == value_) return;
    value_ = value;
    const float degrees = calculateDegreeFromValue(value);
    if (style_ == kStyleInstant) {
        stopAllActions();
        setRotation(degrees);
    } else if (style_ == kStyleBounce) {
        stopAllActions();
        runAction(eng::EaseBounceOut::create(eng::RotateTo::create(rotateDuration_, degrees)));
    }
    // The delegate hears the new value right away, not when the bounce ends.
    if (delegate_) delegate_->FQProgressMeterValueChanged(value_, uniqueName());
}

void FQProgressMeter::setValueInstantly(float value) {
    value_ = value;
    setRotation(calculateDegreeFromValue(value));
}

/*
 * Shows a fraction as a pie made from the widget's own picture. The pie is a child node, while the
 * widget keeps only its place and size. setValue sets the target and schedules updates, and
 * updateProgress moves the shown fraction at a constant speed until it meets the target. Each use
 * of the pie is guarded, so the values work even when the picture could not be made.
 */
#include "FQFramework.x9/ui/FQProgressRadial.h"

#include <algorithm>
#include <cmath>

#include "FQFramework.x9/records/LHProgressRadial.h"
#include "FQFramework.x9/ui/FQWidgetRecord.h"
#include "engine/Log.h"
#include "leveldoc/LevelLoader.h"

namespace {

constexpr uint32_t kStyleRedrawWhileMoving = 0;

} // namespace

void FQProgressRadial::postInit() {
    delegate_ = nullptr;
    setOpacity(0);
    // A sprite that names no sheet document gets one from its sheet name, so a sheet "ui" is
    // looked up in "ui.pshs".
    const std::string document = sheetDocument().empty() ? sheetName() + ".pshs" : sheetDocument();
    image_ = lh::LevelLoader::createSpriteFromSheet(pictureName(), sheetName(), document);
    radial_ = image_ ? eng::ProgressTimer::create(image_) : nullptr;
    if (radial_) {
        radial_->setType(eng::ProgressTimer::Type::Radial);
        radial_->setAnchorPoint({0.5f, 0.5f});
        radial_->setPosition(contentSize().width / 2, contentSize().height / 2);
        radial_->setMidpoint({0.5f, 0.5f});
        addChild(radial_);
    } else {
        eng::logWarning("FQProgressRadial: sprite %s: no picture \"%s\" in sheet \"%s\" for its pie",
                        uniqueName().c_str(), pictureName().c_str(), sheetName().c_str());
    }
    // These defaults stand when there is no record: an empty pie that moves 0.01, or one percent,
    // per second.
    style_ = 0;
    targetValue_ = 0;
    progressSpeed_ = 0.01f;
    shownValue_ = 0;
    if (const LHProgressRadial* record = recordOf<LHProgressRadial>()) {
        if (radial_) radial_->setMidpoint({record->anchorPointX, record->anchorPointY});
        // A record speed of 25 becomes 0.25 per second, a full circle in 4 s.
        progressSpeed_ = record->progressSpeed / 100;
        if (!(progressSpeed_ > 0)) {
            eng::logWarning("FQProgressRadial: sprite %s: ProgressSpeed %g is not above 0, taken as 1",
                            uniqueName().c_str(), record->progressSpeed);
            progressSpeed_ = 0.01f;
        }
        style_ = FQRecordChoice(record->style, "FQProgressRadial", uniqueName(), "Style");
        setValue(record->defaultValue);
    } else {
        FQLogMissingRecord("FQProgressRadial", LHProgressRadial::kClassName, uniqueName());
    }
    // Shows the start value at once and cancels the updates setValue may have scheduled.
    setValueInstantly(targetValue_);
}

void FQProgressRadial::setValue(float value) {
    if (std::isnan(value)) value = 0;
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == targetValue_) return;
    targetValue_ = value;
    if (delegate_) delegate_->FQProgressRadialValueChanged(targetValue_, uniqueName());
    // The delegate has already heard the target by now; the move itself reports nothing more.
    scheduleUpdate();
}

void FQProgressRadial::updateProgress(float dt) {
    // The step below lands exactly on the target, so the update after it finds both equal and ends
    // the schedule.
    if (shownValue_ == targetValue_) {
        unscheduleUpdate();
        return;
    }
    const float step = dt * progressSpeed_;
    const float distance = targetValue_ - shownValue_;
    shownValue_ = std::fabs(distance) <= step ? targetValue_ : shownValue_ + std::copysign(step, distance);
    // Only style 0 redraws on the way; in other styles the shown value advances without touching
    // the pie.
    if (style_ == kStyleRedrawWhileMoving && radial_) radial_->setPercentage(shownValue_ * 100);
}

// Takes the value as given, without the clamp or the delegate call of setValue.
void FQProgressRadial::setValueInstantly(float value) {
    targetValue_ = shownValue_ = value;
    if (radial_) radial_->setPercentage(value * 100);
    unscheduleUpdate();
}

/*
 * Keeps a value from 0 to 1 in step with the x position of a separate knob sprite, and clips the
 * bar's drawing to it. Set-up measures the bar, then looks for the knob each frame until it can
 * attach its touch observers. From then on a drag moves the knob and reads the value back from it,
 * while setValue goes from value to knob. The delegate hears only the end of a drag.
 */
#include "FQFramework.x9/ui/FQSlideBar.h"

#include <algorithm>
#include <cmath>

#include "FQFramework.x9/records/LHSlideBar.h"
#include "FQFramework.x9/ui/FQFrameClip.h"
#include "FQFramework.x9/ui/FQWidgetRecord.h"
#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "engine/Log.h"
#include "leveldoc/LevelLoader.h"

namespace {

constexpr uint32_t kLeftToRight = 0;
constexpr uint32_t kRightToLeft = 1;

} // namespace

// Clears the delegate, so setDelegate has to come after this call. Without a record the bar stays
// not ready and visit draws it unclipped.
void FQSlideBar::postInit() {
    delegate_ = nullptr;
    const LHSlideBar* record = recordOf<LHSlideBar>();
    if (!record) {
        FQLogMissingRecord("FQSlideBar", LHSlideBar::kClassName, uniqueName());
        ENG_ASSERT(false, "FQSlideBar needs an LHSlideBar record");
        return;
    }
    knob_ = nullptr;
    active_ = true;
    knobOffsetLeft_ = FQdistW(record->btnOffsetLeft);
    knobOffsetRight_ = FQdistW(record->btnOffsetRight);
    knobUniqueName_ = record->btnUniqueName;
    value_ = FQRecordInRange(record->defaultValue, 0, 1, "FQSlideBar", "DefaultValue", uniqueName());
    direction_ = FQRecordChoice(record->direction, "FQSlideBar", uniqueName(), "Direction");
    if (knobUniqueName_.empty())
        eng::logWarning("FQSlideBar: sprite %s: BtnUniqueName is empty, the bar has no knob",
                        uniqueName().c_str());
    ready_ = true;
    calculateClipRegion();
    schedule(&FQSlideBar::setupButton);
    const eng::Vec2 ratio = FQFrameRatio();
    frameRatioX_ = ratio.x;
    frameRatioY_ = ratio.y;
}

FQSlideBar::~FQSlideBar() {
    // The knob may outlive the bar in the loader; its observers point here.
    if (knob_) knob_->removeTouchObservers();
}

// The results are cached: a move or resize reaches the clip only when this runs again.
void FQSlideBar::calculateClipRegion() {
    clipOrigin_ = FQWorldBox(*this).origin;
    width_ = FQscaleX(contentSize().width);
    height_ = FQscaleY(contentSize().height);
}

void FQSlideBar::setupButton(float) {
    const lh::LevelLoader* loader = owningLoader();
    if (!loader) return;
    lh::LevelSprite* knob = loader->spriteWithUniqueName(knobUniqueName_);
    if (!knob) {
        if (!missingKnobLogged_)
            eng::log("FQSlideBar: sprite %s: waiting for its knob %s", uniqueName().c_str(),
                     knobUniqueName_.c_str());
        missingKnobLogged_ = true;
        return;
    }
    unschedule(&FQSlideBar::setupButton);
    knob_ = knob;
    knob_->registerTouchBeganObserver(this, &FQSlideBar::btnTouchBegin);
    knob_->registerTouchMovedObserver(this, &FQSlideBar::btnTouchMoved);
    knob_->registerTouchEndedObserver(this, &FQSlideBar::btnTouchEnded);
    // Applies the record's default, or a setValue made before the knob was found.
    setSpritePositionByValue(value_);
}

// Both offsets are added, so a negative right offset moves that end inwards: at x 160 and width
// 200, offsets 10 and -10 give a travel from 70 to 250.
float FQSlideBar::travelLeft() const {
    return position().x - width_ / 2 + knobOffsetLeft_;
}

float FQSlideBar::travelRight() const {
    return position().x + width_ / 2 + knobOffsetRight_;
}

void FQSlideBar::setSpritePositionByTouch(float x) {
    if (!knob_) return;
    knob_->setVisible(isVisible());
    const float left = travelLeft();
    const float right = travelRight();
    // std::clamp needs its low bound first, and large offsets can put the left end beyond the
    // right one, hence the min and max.
    knob_->setPosition(std::clamp(x, std::min(left, right), std::max(left, right)), knob_->position().y);
}

// The inverse of setSpritePositionByValue. With a travel from 70 to 250, a knob at 115 is 45 / 180
// = 0.25 along, which reads as 0.25 left to right and 0.75 right to left.
void FQSlideBar::calculateValue() {
    if (!knob_) return;
    const float travel = travelRight() - travelLeft();
    // A bar no wider than its offsets has no travel: the knob sits at its start.
    const float along = travel != 0 ? (knob_->position().x - travelLeft()) / travel : 0;
    value_ = direction_ == kRightToLeft ? 1 - along : along;
}

void FQSlideBar::setSpritePositionByValue(float value) {
    if (!knob_) return;
    knob_->setVisible(isVisible());
    const float left = travelLeft();
    const float right = travelRight();
    if (direction_ == kLeftToRight) {
        knob_->setPosition(left + (right - left) * value, knob_->position().y);
    } else if (direction_ == kRightToLeft) {
        knob_->setPosition(right - (right - left) * value, knob_->position().y);
    }
}

// The travel is in the parent's space, so the point is converted first. Reading the value from the
// clamped knob, not from the touch, keeps it within 0 and 1.
void FQSlideBar::followTouch(lh::TouchInfo* info) {
    const eng::Vec2 point = parent() ? parent()->convertToNodeSpace(info->point) : info->point;
    setSpritePositionByTouch(point.x);
    calculateValue();
}

void FQSlideBar::btnTouchBegin(lh::TouchInfo*) {}

void FQSlideBar::btnTouchMoved(lh::TouchInfo* info) {
    if (active_ && isVisible()) followTouch(info);
}

void FQSlideBar::btnTouchEnded(lh::TouchInfo* info) {
    if (!active_ || !isVisible()) return;
    followTouch(info);
    if (delegate_) delegate_->FQSlideBarValueChanged(value_, uniqueName());
}

void FQSlideBar::setValue(float value) {
    // std::clamp would let a NaN through, since its comparisons with one are false.
    if (std::isnan(value)) value = 0;
    value_ = std::clamp(value, 0.0f, 1.0f);
    setSpritePositionByValue(value_);
}

void FQSlideBar::setVisible(bool visible) {
    lh::LevelSprite::setVisible(visible);
    if (knob_) knob_->setVisible(visible);
}

eng::Rect FQSlideBar::scissorRect() const {
    float width = width_;
    if (direction_ == kLeftToRight) {
        if (value_ <= 0) {
            width = 0;
        } else if (value_ < 1) {
            width = value_ * (width_ - knobOffsetLeft_ - knobOffsetRight_);
        }
    }
    return {std::trunc(clipOrigin_.x * frameRatioX_), std::trunc(clipOrigin_.y * frameRatioY_),
            std::trunc(width * frameRatioX_), std::trunc(height_ * frameRatioY_)};
}

void FQSlideBar::visit(eng::Renderer& renderer, const eng::AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    // Without set-up the width and height are still 0, and clipping to them would hide the whole
    // bar.
    if (!ready_) {
        lh::LevelSprite::visit(renderer, parentToWorld);
        return;
    }
    if (direction_ == kRightToLeft && !rightToLeftLogged_) {
        // Once per bar, not once per frame.
        ENG_ASSERT(false, "FQProgressBarRightToLeft not yet implemented");
        rightToLeftLogged_ = true;
    }
    renderer.pushScissor(scissorRect());
    lh::LevelSprite::visit(renderer, parentToWorld);
    renderer.popScissor();
}

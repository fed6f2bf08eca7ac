// The widget's own picture shown as a pie that fills clockwise (tag 11 of the documents, record
// LHProgressRadial). The widget itself turns transparent and only frames the pie.
#pragma once

#include <cstdint>

#include "FQFramework.x9/ui/FQProgressRadialDelegate.h"
#include "engine/ProgressTimer.h"
#include "leveldoc/LevelSprite.h"

class FQProgressRadial : public lh::LevelSprite {
public:
    static constexpr int kTag = 11;

    void postInit() override;
    void setDelegate(FQProgressRadialDelegate* delegate) { delegate_ = delegate; }
    FQProgressRadialDelegate* delegate() const { return delegate_; }

    // Clamped to [0, 1]; tells the delegate once and moves there at the record's speed.
    void setValue(float value);
    void setValueInstantly(float value);
    void updateProgress(float dt);
    void update(float dt) override { updateProgress(dt); }

    float targetValue() const { return targetValue_; }
    float shownValue() const { return shownValue_; }
    float progressSpeed() const { return progressSpeed_; }
    // The pie, a child of the widget; none when the picture could not be made.
    eng::ProgressTimer* radial() const { return radial_; }

private:
    uint32_t style_ = 0;
    eng::ProgressTimer* radial_ = nullptr;
    eng::Sprite* image_ = nullptr;
    float progressSpeed_ = 0.01f;
    float shownValue_ = 0;
    FQProgressRadialDelegate* delegate_ = nullptr;
    float targetValue_ = 0;
};

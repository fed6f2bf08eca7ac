// A needle turned between two angles by a value in [0, 1] (tag 10 of the documents, record
// LHProgressMeter).
#pragma once

#include <cstdint>

#include "FQFramework.x9/ui/FQProgressMeterDelegate.h"
#include "leveldoc/LevelSprite.h"

class FQProgressMeter : public lh::LevelSprite {
public:
    static constexpr int kTag = 10;

    void postInit() override;
    void setDelegate(FQProgressMeterDelegate* delegate) { delegate_ = delegate; }
    FQProgressMeterDelegate* delegate() const { return delegate_; }

    // Clamped to [0, 1]; style 0 turns at once, style 1 with a bounce over the record's duration.
    void setValue(float value);
    void setValueInstantly(float value);
    float calculateDegreeFromValue(float value) const;

    float value() const { return value_; }
    uint32_t style() const { return style_; }
    float rotateDuration() const { return rotateDuration_; }

private:
    uint32_t style_ = 0;
    float rotateDuration_ = 0;
    float minimumDegree_ = 0;
    float maximumDegree_ = 0;
    FQProgressMeterDelegate* delegate_ = nullptr;
    float value_ = 0;
};

// Up to ten copies of the sprite's own picture in a row or column, one per unit of its value
// (tag 12, record LHItemCounter).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "FQFramework.x9/ui/FQItemCounterDelegate.h"
#include "leveldoc/LevelSprite.h"

class FQItemCounter : public lh::LevelSprite {
public:
    static constexpr int kTag = 12;
    static constexpr int kSlots = 10;

    void postInit() override;

    void setDelegate(FQItemCounterDelegate* delegate) { delegate_ = delegate; }
    FQItemCounterDelegate* delegate() const { return delegate_; }
    // Values are kept within 0 ... maxValue().
    void setValue(long value);
    void setValueInstantly(long value);
    void showIncreaseEffect(eng::Sprite* item);
    void showDecreaseEffect(eng::Sprite* item);

    int64_t value() const { return value_; }
    int maxValue() const { return maxValue_; }
    // None outside the items made.
    eng::Sprite* item(int index) const;

protected:
    FQItemCounter() = default;
    friend class lh::LevelSprite;

private:
    long clamped(long value, const char* operation) const;
    void sparkle(eng::Sprite* item);
    // Cuts a running effect short, putting back the scale it began at, and returns the item's
    // scale to start the next one from.
    eng::Vec2 startEffect(eng::Sprite* item);

    uint32_t style_ = 0;
    uint32_t alignment_ = 0;
    std::string sfx_;
    float offset_ = 0;
    int maxValue_ = 0;
    std::array<eng::Sprite*, kSlots> items_{};
    // Each item's scale when its latest effect began.
    std::array<eng::Vec2, kSlots> itemScales_{};
    FQItemCounterDelegate* delegate_ = nullptr;
    int64_t value_ = 0;
};

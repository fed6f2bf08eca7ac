// A whole number where the designer placed a sprite, counting towards a new value in steps of
// a power of nine every 0.1 s (tag 7, record LHScoreCounter).
#pragma once

#include <cstdint>
#include <string>

#include "FQFramework.x9/ui/FQScoreCounterDelegate.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "leveldoc/LevelSprite.h"

class FQScoreCounter : public lh::LevelSprite {
public:
    static constexpr int kTag = 7;
    static constexpr float kUpdateInterval = 0.1f;

    // The step of one update at `distance` from the target: 1 below 10, else 9 to the power of
    // the number of divisions by 10 that bring it below 10.
    static uint64_t stepForDistance(uint64_t distance);

    void postInit() override;

    void setDelegate(FQScoreCounterDelegate* delegate) { delegate_ = delegate; }
    FQScoreCounterDelegate* delegate() const { return delegate_; }
    // Counts there step by step; the delegate hears the value when counting ends.
    void setValue(long value);
    // Shows the value at once, without telling the delegate.
    void setValueInstantly(long value);
    // A new label showing the target value, placed on the counter.
    eng::Node* createLabel();
    void updateValue(float dt);
    // The label's.
    eng::Size contentSize() const;

    int64_t shownValue() const { return shownValue_; }
    int64_t targetValue() const { return targetValue_; }
    bool isUpdating() const { return updating_; }
    // The label in use (TTF or bitmap font), none without a record.
    eng::Node* label() const;
    std::string labelText() const;

protected:
    FQScoreCounter() = default;
    friend class lh::LevelSprite;

private:
    std::string textOf(int64_t value) const;
    void showValue(int64_t value);
    float restLabelScale() const;
    // The label's look at rest for the pulsing and jumping styles.
    void settleLabel();

    FQScoreCounterDelegate* delegate_ = nullptr;
    float restScale_ = 1;
    uint8_t restOpacity_ = 255;
    bool updating_ = false;
    std::string fontName_;
    bool useTTF_ = false;
    float fontSize_ = 0;
    bool dropShadow_ = false;
    uint32_t style_ = 0;
    uint32_t alignment_ = 0;
    eng::LabelBMFont* bmLabel_ = nullptr;
    eng::LabelTTF* ttfLabel_ = nullptr;
    bool localized_ = false;
    int64_t shownValue_ = 0;
    std::string sfx_;
    int64_t targetValue_ = 0;
};

// A picture cut off at the fraction it shows, moving smoothly towards its target and optionally
// draining by itself (tag 8 of the documents, record LHProgressBar).
#pragma once

#include <cstdint>

#include "FQFramework.x9/ui/FQProgressBarDelegate.h"
#include "leveldoc/LevelSprite.h"

class FQProgressBar : public lh::LevelSprite {
public:
    static constexpr int kTag = 8;

    void postInit() override;
    void setDelegate(FQProgressBarDelegate* delegate) { delegate_ = delegate; }
    FQProgressBarDelegate* delegate() const { return delegate_; }

    // Clamped to [0, 1]; the bar moves there at its progress speed.
    void setValue(float value);
    // Shown at once, not clamped.
    void setValueInstantly(float value);
    void setPaused(bool paused);
    // The blink's steps: shows the value held by `value` (a float).
    void setShowingValue(eng::Node* node, void* value);
    void updateProgress(float dt);
    void update(float dt) override { updateProgress(dt); }
    void calculateClipRegion();
    void setPosition(eng::Vec2 position) override;
    using lh::LevelSprite::setPosition;
    // The content size at the scale the bar had when it was placed.
    eng::Size scaledContentSize() const;
    // The rectangle drawing lets through, in frame pixels.
    eng::Rect scissorRect() const;
    void visit(eng::Renderer& renderer, const eng::AffineTransform& parentToWorld) override;

    float targetValue() const { return targetValue_; }
    float shownValue() const { return shownValue_; }
    bool isUpdating() const { return updating_; }
    bool isPaused() const { return paused_; }
    const eng::Rect& clipRect() const { return clipRect_; }

private:
    // A record's percent per second as a fraction per second; a negative one is logged and 0.
    float speed(float percentPerSecond, const char* key) const;
    void startUpdating();
    void stopUpdating();
    void refreshBatchScale();
    void blink(float from, float to);

    FQProgressBarDelegate* delegate_ = nullptr;
    uint32_t style_ = 0;
    uint32_t effectStyle_ = 0;
    float effectParam_ = 0;
    float shownValue_ = 0;
    bool updating_ = false;
    float offsetLeft_ = 0;
    float offsetRight_ = 0;
    eng::Rect clipRect_;
    float restScaleX_ = 1;
    float restScaleY_ = 1;
    float progressSpeed_ = 0;
    float decaySpeed_ = 0;
    float targetValue_ = 0;
    bool paused_ = false;
    bool ready_ = false;
    // The values the blink shows, one per step; the call-backs point into it.
    float blinkValues_[7] = {};
};

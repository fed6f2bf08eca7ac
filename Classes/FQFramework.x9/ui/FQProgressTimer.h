// A picture cut off at a number of seconds that counts up or down by itself (tag 9 of the
// documents, record LHProgressTimer).
#pragma once

#include <cstdint>

#include "FQFramework.x9/ui/FQProgressTimerDelegate.h"
#include "leveldoc/LevelSprite.h"

class FQProgressTimer : public lh::LevelSprite {
public:
    static constexpr int kTag = 9;

    void postInit() override;
    void setDelegate(FQProgressTimerDelegate* delegate) { delegate_ = delegate; }
    FQProgressTimerDelegate* delegate() const { return delegate_; }

    // Clamped to [0, maxSeconds]; a new value starts the count unless paused.
    void setValue(float seconds);
    void setPaused(bool paused);
    void updateProgress(float dt);
    void update(float dt) override { updateProgress(dt); }
    void calculateClipRegion();
    void setPosition(eng::Vec2 position) override;
    using lh::LevelSprite::setPosition;
    // The content size at the scale the timer had when it was placed.
    eng::Size scaledContentSize() const;
    // The rectangle drawing lets through, in frame pixels.
    eng::Rect scissorRect() const;
    void visit(eng::Renderer& renderer, const eng::AffineTransform& parentToWorld) override;

    float value() const { return value_; }
    float maxSeconds() const { return maxSeconds_; }
    bool isIncreasing() const { return increase_; }
    bool isPaused() const { return paused_; }
    const eng::Rect& clipRect() const { return clipRect_; }

private:
    void refreshBatchScale();

    FQProgressTimerDelegate* delegate_ = nullptr;
    float maxSeconds_ = 0;
    uint32_t style_ = 0;
    bool increase_ = false;
    float offsetLeft_ = 0;
    float offsetRight_ = 0;
    eng::Rect clipRect_;
    float restScaleX_ = 1;
    float restScaleY_ = 1;
    float value_ = 0;
    bool paused_ = false;
    bool ready_ = false;
};

// A picture cut off at a number of seconds that counts up or down by itself (tag 9 of the
// documents, record LHProgressTimer).
#pragma once

#include <cstdint>

#include "FQFramework.x9/ui/FQClippedBar.h"
#include "FQFramework.x9/ui/FQProgressTimerDelegate.h"

class FQProgressTimer : public FQClippedBar {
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
    eng::Rect scissorRect() const override;
    void visit(eng::Renderer& renderer, const eng::AffineTransform& parentToWorld) override;

    float value() const { return value_; }
    float maxSeconds() const { return maxSeconds_; }
    bool isIncreasing() const { return increase_; }
    bool isPaused() const { return paused_; }

private:
    void refreshBatchScale();

    FQProgressTimerDelegate* delegate_ = nullptr;
    float maxSeconds_ = 0;
    uint32_t style_ = 0;
    bool increase_ = false;
    float offsetLeft_ = 0;
    float offsetRight_ = 0;
    float value_ = 0;
    bool paused_ = false;
};

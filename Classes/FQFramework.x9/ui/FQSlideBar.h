// A bar the player sets by dragging a knob sprite along it (tag 3 of the documents, record
// LHSlideBar). The bar is cut off at the knob.
#pragma once

#include <cstdint>
#include <string>

#include "FQFramework.x9/ui/FQSlideBarDelegate.h"
#include "leveldoc/LevelSprite.h"

class FQSlideBar : public lh::LevelSprite {
public:
    static constexpr int kTag = 3;

    void postInit() override;
    void setDelegate(FQSlideBarDelegate* delegate) { delegate_ = delegate; }
    FQSlideBarDelegate* delegate() const { return delegate_; }

    // Clamped to [0, 1]; moves the knob, tells no delegate.
    void setValue(float value);
    // The bar's and the knob's.
    void setVisible(bool visible) override;
    void setSpritePositionByValue(float value);
    // Clamps a world x to the knob's travel and moves the knob there.
    void setSpritePositionByTouch(float x);
    void calculateValue();
    void calculateClipRegion();
    // Waits, once a frame, for the knob to be in the owning loader.
    void setupButton(float dt);
    void btnTouchBegin(lh::TouchInfo* info);
    void btnTouchMoved(lh::TouchInfo* info);
    void btnTouchEnded(lh::TouchInfo* info);
    // The rectangle drawing lets through, in frame pixels.
    eng::Rect scissorRect() const;
    void visit(eng::Renderer& renderer, const eng::AffineTransform& parentToWorld) override;

    float value() const { return value_; }
    // An inactive bar ignores the knob's touches.
    void setActive(bool active) { active_ = active; }
    bool isActive() const { return active_; }
    lh::LevelSprite* knob() const { return knob_.get(); }
    const std::string& knobUniqueName() const { return knobUniqueName_; }
    uint32_t direction() const { return direction_; }
    // The knob's travel in the bar's parent: x of its left and right ends.
    float travelLeft() const;
    float travelRight() const;
    ~FQSlideBar() override;

private:
    void followTouch(lh::TouchInfo* info);

    FQSlideBarDelegate* delegate_ = nullptr;
    bool active_ = false;
    eng::RefPtr<lh::LevelSprite> knob_;
    std::string knobUniqueName_;
    float knobOffsetLeft_ = 0;
    float knobOffsetRight_ = 0;
    uint32_t direction_ = 0;
    eng::Vec2 clipOrigin_;
    float width_ = 0;
    float height_ = 0;
    float value_ = 0;
    float frameRatioX_ = 1;
    float frameRatioY_ = 1;
    bool ready_ = false;
    bool missingKnobLogged_ = false;
    bool rightToLeftLogged_ = false;
};

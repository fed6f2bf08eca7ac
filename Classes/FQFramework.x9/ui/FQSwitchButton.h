// A document sprite that toggles on touch and reports its new status; while off it hides and
// its off picture shows instead (tag 2, record LHSwitchButton).
#pragma once

#include <string>

#include "FQFramework.x9/ui/FQSwitchButtonDelegate.h"
#include "leveldoc/LevelSprite.h"

class FQSwitchButton : public lh::LevelSprite {
public:
    static constexpr int kTag = 2;

    void postInit() override;
    void setupButton(float dt);

    void setDelegate(FQSwitchButtonDelegate* delegate) { delegate_ = delegate; }
    FQSwitchButtonDelegate* delegate() const { return delegate_; }
    void setStatus(bool flag);
    bool status() const { return status_; }
    lh::LevelSprite* offSprite() const { return offSprite_; }

    void btnTouchBegin(lh::TouchInfo* info);

    std::string offUniqueName;
    std::string sfx;

protected:
    FQSwitchButton() = default;
    friend class lh::LevelSprite;

private:
    FQSwitchButtonDelegate* delegate_ = nullptr;
    // A sprite of the same document, which outlives it.
    lh::LevelSprite* offSprite_ = nullptr;
    bool status_ = false;
};

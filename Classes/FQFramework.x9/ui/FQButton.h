// A document sprite that animates while idle, changes its look while pressed, plays a click
// animation and then tells its delegate layer its unique name (tag 1, record LHButton).
#pragma once

#include <cstdint>
#include <string>

#include "FQFramework.x9/ui/FQButtonDelegate.h"
#include "leveldoc/LevelSprite.h"

namespace lh {
class LevelLoader;
}

class FQButton : public lh::LevelSprite {
public:
    static constexpr int kTag = 1;

    // Set from the touch that starts a click until that click has been reported; while it is
    // set every button ignores touches, so one click cannot start another.
    static bool buttonClickLock;

    // Set `enabled` on every button of the loader without playing any effect.
    static void enableAllFQButtons(lh::LevelLoader* loader);
    static void disableAllFQButtons(lh::LevelLoader* loader);

    void postInit() override;
    // For buttons whose fields were set by code instead of a record.
    void initUserInfo();
    void setupButton(float dt);

    void setDelegate(FQButtonDelegate* delegate) { delegate_ = delegate; }
    FQButtonDelegate* delegate() const { return delegate_; }
    void setEnabled(bool flag);
    bool isEnabled() const { return enabled_; }
    bool isPressed() const { return pressed_; }
    // Whether touches reach the button's observers yet (its loader has been found).
    bool isLive() const { return live_; }

    void showEnableEffect();
    void showDownEffect();
    void showClickedEffect();
    void showDisableEffect();
    void resetEffect();
    void buttonClicked();

    void btnTouchBegin(lh::TouchInfo* info);
    void btnTouchMoved(lh::TouchInfo* info);
    void btnTouchEnded(lh::TouchInfo* info);

    void onExit() override;
    ~FQButton() override;

    uint32_t enableEffect = 0;
    std::string downUniqueName;
    uint32_t downEffect = 0;
    std::string disableUniqueName;
    uint32_t disableEffect = 0;
    uint32_t clickedEffect = 0;
    std::string sfx;

protected:
    FQButton() = default;
    friend class lh::LevelSprite;

private:
    bool guardsAllow() const;
    void setNamedVisible(const std::string& name, bool visible) const;
    void hideHelperSprites() const;
    void releaseLock();
    // A test or a restarted game starts with the lock clear.
    static void clearLock() { buttonClickLock = false; }

    FQButtonDelegate* delegate_ = nullptr;
    float restScaleX_ = 1;
    float restScaleY_ = 1;
    uint8_t restOpacity_ = 255;
    bool pressed_ = false;
    bool enabled_ = false;
    bool live_ = false;
    // This button set the lock and has not reported its click yet.
    bool clicking_ = false;
    // Its click animation is running; buttonClicked comes at its end.
    bool clickAnimating_ = false;
};

// The title screen on the document "mm": animates the document's sprites, greets with the buddy,
// and starts Classic, the stage selector or the settings dialog; the back key quits.
#pragma once

#include "core/BoardTypes.h"
#include "engine/Scene.h"
#include "scenes/TiltingLayer.h"

class MainMenu : public TiltingLayer {
public:
    static eng::Scene* scene();
    static void changeToGameScene(GAME_MODE mode);

    bool init() override;
    void setupBackground();
    // The settings dialog's close call-back; the closing button's name is not used.
    void gameSettingsClicked(const std::string& name);

    void onEnter() override;
    void keyBackClicked() override;
    void didAccelerate(const eng::Acceleration& reading) override;
    void gameWillResume() override;
    void FQButtonClickedForUniqueName(const std::string& name) override;

    bool backKeyArmed() const { return backKeyArmed_; }

private:
    friend class FQLayer;
    MainMenu() = default;

    bool backKeyArmed_ = false;
    lh::LevelSprite* candy1_ = nullptr;
    eng::Vec2 candy1Rest_;
    lh::LevelSprite* candy2_ = nullptr;
    eng::Vec2 candy2Rest_;
};

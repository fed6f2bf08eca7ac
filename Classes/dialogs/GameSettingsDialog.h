// The settings dialog on the document "st": effects and music volume, power saving, the hint
// arrow, the lessons shown again, and back or exit. Every value it changes is in the player
// record; the record is saved when the game goes to the background or the title screen quits.
#pragma once

#include <string>

#include "FQFramework.x9/dialog/FQDialog.h"

class GameSettingsDialog : public FQDialog {
public:
    template <class T>
    static GameSettingsDialog* initWithTarget(T* target, void (T::*handler)(const std::string&)) {
        return FQDialog::initWithTarget<GameSettingsDialog>(target, handler);
    }

    void setupDialog() override;
    // Shows the on or off picture of each switch as the record has it.
    void refreshControls();
    // Classic offers save-and-exit, the other modes plain exit.
    void showSaveExitBtn();
    void onEnter() override;
    void FQSlideBarValueChanged(float value, const std::string& name) override;
    void FQButtonClickedForUniqueName(const std::string& name) override;

private:
    friend class FQDialog;
    GameSettingsDialog() = default;

    void showOneOf(const std::string& on, const std::string& off, bool isOn);
};

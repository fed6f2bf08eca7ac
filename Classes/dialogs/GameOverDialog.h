// The dialog of a lost game on the document "go": a jittering "Game Over" and the level-end
// music. Every button closes it at once and hands its name to the owner.
#pragma once

#include <string>

#include "FQFramework.x9/dialog/FQDialog.h"

class GameOverDialog : public FQDialog {
public:
    static constexpr int kTitleZ = 50;

    template <class T>
    static GameOverDialog* initWithTarget(T* target, void (T::*handler)(const std::string&)) {
        return FQDialog::initWithTarget<GameOverDialog>(target, handler);
    }

    void setupDialog() override;
    void setupBackground();
    void onEnter() override;
    void FQButtonClickedForUniqueName(const std::string& name) override;

private:
    friend class FQDialog;
    GameOverDialog() = default;
};

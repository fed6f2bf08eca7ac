// The objective dialog shown at the start of every level on the document "lr": the level's name,
// the kind of challenge with its objective and icon, and in Puzzle what each number of stars asks
// for. Any button closes it.
#pragma once

#include <string>

#include "FQFramework.x9/dialog/FQDialog.h"

class GameParams;
class Player;

class LevelReqDialog : public FQDialog {
public:
    static constexpr int kIconZ = 10;

    template <class T>
    static LevelReqDialog* initWithTarget(T* target, void (T::*handler)(const std::string&)) {
        return FQDialog::initWithTarget<LevelReqDialog>(target, handler);
    }

    void setupDialog() override;
    void setupBackground();
    void FQButtonClickedForUniqueName(const std::string& name) override;

    // "Stage 2-1" for Puzzle level 61, "Level 7" in the other modes.
    static std::string levelName(int gameMode, int level);

private:
    friend class FQDialog;
    LevelReqDialog() = default;

    void showKind();
    void showStarConditions();
    void setLabel(const std::string& name, const std::string& text);

    GameParams* params_ = nullptr;
    Player* player_ = nullptr;
};

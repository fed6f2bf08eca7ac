// The rows of the level selector's list: the 60 levels of a stage, three to a row, each a button
// with its number, best score and star badge.
#pragma once

#include <string>

#include "FQFramework.x9/table/FQTableCells.h"

class LevelSelectorCells : public FQTableCells {
public:
    static constexpr int kRows = 20;
    static constexpr int kLevelsPerRow = 3;

    bool initWithStage(int stage);
    void setup();
    void clickButtonEffect(const std::string& name);
    void refreshImage() {}
    void loadFBFriendPosition() {}

private:
    int stage_ = 1;
};

// The rows of the stage selector's list: the open stages as candies on a zig-zag path, the lock
// on the next stage, then how many stars are still missing to open it.
#pragma once

#include <string>

#include "FQFramework.x9/table/FQTableCells.h"

class StageSelectorCells : public FQTableCells {
public:
    // The stars a stage needs before the next one opens.
    static constexpr int kStarsToOpen = 150;

    bool initWithStage(int stage);
    void setup();
    void clickButtonEffect(const std::string& name);
    void refreshImage() {}
    void loadFBFriendPosition() {}

    // The newest open stage and its stars, found by `setup`.
    int newestOpenStage() const { return newestOpen_; }
    int newestOpenStageStars() const { return newestOpenStars_; }

private:
    int stage_ = 0;
    int newestOpen_ = 1;
    int newestOpenStars_ = 0;
};

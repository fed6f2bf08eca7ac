// The stage selector on "ws" (or "ws169" on a tall design): the open stages as a zig-zag path of
// candies in a table view; a tapped stage opens its level selector 0.4 s later.
#pragma once

#include "engine/Scene.h"
#include "scenes/TiltingLayer.h"

class StageSelectorScene : public TiltingLayer {
public:
    // The stage is accepted and not used: the list always shows every open stage.
    static eng::Scene* sceneWithStage(int stage);
    static StageSelectorScene* createWithStage(int stage);

    bool initWithStage(int stage);
    void createTableView();
    void changeToLevelSelector();
    void ClickTableCellsButtonEffect(const std::string& name);

    void FQButtonClickedForUniqueName(const std::string& name) override;
    void FQTableViewButton(const std::string& spriteName, int index, const std::string& cellName,
                           const std::string& tableUniqueName) override;

    int selectedStage() const { return selectedStage_; }

private:
    StageSelectorScene() = default;

    int selectedStage_ = 0;
};

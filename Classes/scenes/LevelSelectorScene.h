// The level selector on "ls" (or "ls169" on a tall design): the 60 levels of one stage with their
// stars and best scores, arrows to the neighbouring stages; a tapped level starts the play scene
// 0.4 s later.
#pragma once

#include "engine/Scene.h"
#include "scenes/TiltingLayer.h"

class LevelSelectorScene : public TiltingLayer {
public:
    static eng::Scene* sceneWithStage(int stage);
    static LevelSelectorScene* createWithStage(int stage);

    bool initWithStage(int stage);
    void setupBackground();
    void createTableView();
    void refreshControls();
    int getCurrentStageStars() const;
    void changeToGameScene();
    void ClickTableCellsButtonEffect(const std::string& name);

    void FQButtonClickedForUniqueName(const std::string& name) override;
    void FQTableViewButton(const std::string& spriteName, int index, const std::string& cellName,
                           const std::string& tableUniqueName) override;

    int currentStage() const { return currentStage_; }

private:
    LevelSelectorScene() = default;

    lh::LevelSprite* stageLabel_ = nullptr;
    lh::LevelSprite* numStars_ = nullptr;
    int currentStage_ = 1;
};

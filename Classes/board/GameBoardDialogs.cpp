// The dialogs the play scene opens over the board, and the scenes it goes on to.
#include "board/GameBoard.h"
#include "engine/Log.h"

void GameBoard::setLabelText(const std::string& name, const std::string& text) {
    if (documentSprite(name)) eng::log("setLabelText: %s shows \"%s\"", name.c_str(), text.c_str());
}

void GameBoard::fsmShowReadyOnEnter(float) {
    eng::log("fsmShowReadyOnEnter: objective dialog");
}

void GameBoard::openSettings() {
    settingsOpen = true;
    eng::log("openSettings: settings dialog");
}

void GameBoard::openChooseCandyDialog() {
    eng::log("openChooseCandyDialog: favourite-candy dialog");
}

void GameBoard::openGameOverDialog() {
    eng::log("openGameOverDialog: game-over dialog");
}

void GameBoard::changeToLevelSelectorScene() {
    eng::log("changeToLevelSelectorScene");
}

void GameBoard::changeToMainMenuScene() {
    eng::log("changeToMainMenuScene");
}

void GameBoard::changeToStarAwardScene() {
    eng::log("changeToStarAwardScene");
}

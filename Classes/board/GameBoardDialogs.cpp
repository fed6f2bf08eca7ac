// The dialogs the play scene opens over the board, and the scenes it goes on to.
#include "board/GameBoard.h"
#include "core/Navigator.h"
#include "dialogs/ChooseCandyDialog.h"
#include "dialogs/GameOverDialog.h"
#include "dialogs/GameSettingsDialog.h"
#include "dialogs/LevelReqDialog.h"
#include "player/Player.h"

namespace {

// Adds a dialog that was made (none when its set-up failed) over the board.
template <class D> D* show(GameBoard* board, D* dialog, FQDialogStyleIn style) {
    // The dialog joins the board before its entrance is played, and is returned so that the caller
    // can adjust it; null means nothing was shown.
    if (!dialog) return nullptr;
    board->addChild(dialog, GameBoard::kDialogZ);
    dialog->playStyleIn(style);
    return dialog;
}

} // namespace

// The level waits for the dialog's answer, which arrives in levelReqClicked as a button name.
void GameBoard::fsmShowReadyOnEnter(float) {
    show(this, LevelReqDialog::initWithTarget(this, &GameBoard::levelReqClicked), FQDialogStyleInFromBottom);
}

void GameBoard::openSettings() {
    // While this is set, the back key saves and leaves for the main menu instead of opening the
    // settings again; gameSettingsClicked clears it.
    settingsOpen = true;
    if (GameSettingsDialog* dialog =
            show(this, GameSettingsDialog::initWithTarget(this, &GameBoard::gameSettingsClicked),
                 FQDialogStyleInScale))
        dialog->showSaveExitBtn();
}

// The answer goes to chooseCandyClicked, which starts the first explosion pass.
void GameBoard::openChooseCandyDialog() {
    show(this, ChooseCandyDialog::initWithTarget(this, &GameBoard::chooseCandyClicked),
         FQDialogStyleInFromBottom);
}

void GameBoard::openGameOverDialog() {
    // Added directly rather than through show, so no entrance style is requested here.
    if (GameOverDialog* dialog = GameOverDialog::initWithTarget(this, &GameBoard::gameOverClicked))
        addChild(dialog, kDialogZ);
}

void GameBoard::changeToLevelSelectorScene() {
    navigate::toLevelSelector(Player::stageOfLevel(player->gameLevel()));
}

void GameBoard::changeToMainMenuScene() {
    navigate::toTitle();
}

void GameBoard::changeToStarAwardScene() {
    navigate::toStarAward();
}

/*
 * Builds a scene around one dialog and keeps bringing it back: sceneOpening prepares the player
 * record and the level, openDialog makes the dialog through the stored factory, and dialogClosed,
 * the handler given to that dialog, schedules openDialog again.
 */
#include "dialogs/DialogShowcase.h"

#include "core/BoardTypes.h"
#include "dialogs/GameSettingsDialog.h"
#include "engine/Log.h"
#include "level/GameParams.h"
#include "player/Player.h"

eng::Scene* DialogShowcase::sceneOpening(std::function<FQDialog*(DialogShowcase*)> open) {
    // The objective dialog reads the level being played: the first Puzzle level.
    Player* player = Player::sharedPlayer();
    player->gameMode = GAME_MODE_PUZZLE;
    // Level 0 is replaced by 1; any other level in the record is kept.
    if (player->gameLevel() == 0) player->setGameLevel(1);
    GameParams::sharedManager()->setGameMode(GAME_MODE_PUZZLE, player->gameLevel());

    eng::Scene* scene = eng::Scene::create();
    DialogShowcase* layer = FQLayer::create<DialogShowcase>();
    if (!layer) return scene;
    layer->lhStep1LoadLevel("gp");
    layer->lhStep2RegisterCustomSpriteClass();
    layer->lhStep3LoadObjects();
    layer->lhStep4SetupCollisionsAndEvents();
    // openDialog calls this factory, so it is stored before the first opening below.
    layer->open_ = std::move(open);
    scene->addChild(layer);
    layer->openDialog(0);
    return scene;
}

void DialogShowcase::openDialog(float) {
    FQDialog* dialog = open_(this);
    // Getting no dialog ends the cycle, as only a closing dialog schedules the next opening.
    if (!dialog) return;
    addChild(dialog, kDialogZ);
    dialog->playStyleIn(FQDialogStyleInFromBottom);
    if (auto* settings = dynamic_cast<GameSettingsDialog*>(dialog)) settings->showSaveExitBtn();
}

void DialogShowcase::dialogClosed(const std::string& name) {
    eng::log("DialogShowcase: closed by %s", name.c_str());
    lastClosedBy_ = name;
    scheduleOnce(&DialogShowcase::openDialog, kReopenDelay);
}

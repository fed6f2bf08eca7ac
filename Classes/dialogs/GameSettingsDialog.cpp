/*
 * Mirrors the settings of the player record on the dialog's bars and switches, and writes each
 * change back at once. A slide bar sends its value to the record and the music box. A switch
 * button changes the record and then calls refreshControls, which sets all the switches from it,
 * so the record alone decides which picture shows. The back and exit buttons close the dialog with
 * their name.
 */
#include "dialogs/GameSettingsDialog.h"

#include "FQFramework.x9/sound/FQMusicBox.h"
#include "FQFramework.x9/ui/FQButton.h"
#include "FQFramework.x9/ui/FQSlideBar.h"
#include "core/BoardTypes.h"
#include "dialogs/DialogDocument.h"
#include "player/Player.h"

void GameSettingsDialog::setupDialog() {
    loadDialogDocument(*this, "st");
    const Player* player = Player::sharedPlayer();
    if (auto* bar = dialogSprite<FQSlideBar>(*this, "st_sfxBar")) bar->setValue(player->sfxVolume);
    if (auto* bar = dialogSprite<FQSlideBar>(*this, "st_musicBar")) bar->setValue(player->musicVolume);
    refreshControls();
}

// Both pictures are set, so one shows and the other hides whatever an earlier call left; a missing
// one is skipped.
void GameSettingsDialog::showOneOf(const std::string& on, const std::string& off, bool isOn) {
    if (lh::LevelSprite* sprite = dialogSprite(*this, on)) sprite->setVisible(isOn);
    if (lh::LevelSprite* sprite = dialogSprite(*this, off)) sprite->setVisible(!isOn);
}

void GameSettingsDialog::refreshControls() {
    const Player* player = Player::sharedPlayer();
    showOneOf("st_btnOn", "st_btnOff", player->isPowerSaving);
    showOneOf("st_hintArrowOn", "st_hintArrowOff", player->isHintArrowOn());
    // Lessons count as on while even one is unseen, so this reads off once the player has seen
    // them all, without the switch being touched.
    showOneOf("st_lessonsOn", "st_lessonsOff", player->anyLessonUnseen());
}

void GameSettingsDialog::showSaveExitBtn() {
    const bool classic = Player::sharedPlayer()->gameMode == GAME_MODE_CLASSIC;
    const std::string hidden = classic ? "st_btnExit" : "st_btnSaveAndExit";
    const std::string shown = classic ? "st_btnSaveAndExit" : "st_btnExit";
    // The lookup guards the call, so a document without the button costs one log line.
    if (dialogSprite(*this, hidden)) FQHideUIElement(hidden);
    // It may have been put away by an earlier call in another mode.
    if (auto* button = dialogSprite<FQButton>(*this, shown)) {
        FQShowUIElement(shown);
        button->setEnabled(true);
    }
}

void GameSettingsDialog::onEnter() {
    FQDialog::onEnter();
    FQMusicBox::sharedEngine()->playBackgroundMusic("sw3-title.mp3", false);
}

void GameSettingsDialog::FQSlideBarValueChanged(float value, const std::string& name) {
    Player* player = Player::sharedPlayer();
    FQMusicBox* box = FQMusicBox::sharedEngine();
    if (name == "st_sfxBar") {
        player->sfxVolume = value;
        // Set before the sample plays, so the player hears the new volume.
        box->setEffectsVolume(value);
        box->playEffect("tileMatch.mp3");
    } else if (name == "st_musicBar") {
        player->musicVolume = value;
        box->setBackgroundMusicVolume(value);
    }
}

void GameSettingsDialog::FQButtonClickedForUniqueName(const std::string& name) {
    Player* player = Player::sharedPlayer();
    if (name == "st_btnBack" || name == "st_btnExit" || name == "st_btnSaveAndExit") {
        closeDialogWithFQButton(name, FQDialogStyleOutScale);
    } else if (name == "btnOn" || name == "btnOff") {
        // These are the buttons' names; the pictures that show the state, such as "st_btnOn", are
        // separate sprites.
        player->isPowerSaving = name == "btnOn";
        refreshControls();
    } else if (name == "btnHintArrowOn" || name == "btnHintArrowOff") {
        player->setHintArrowOn(name == "btnHintArrowOn");
        refreshControls();
    } else if (name == "btnLessonsOn" || name == "btnLessonsOff") {
        // On brings every lesson back; off counts them all as seen.
        player->setAllLessonsSeen(name == "btnLessonsOff");
        refreshControls();
    }
}

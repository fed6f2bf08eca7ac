/*
 * Loads the document, adds a jumping title to it and starts the music when the dialog enters the
 * scene.
 */
#include "dialogs/GameOverDialog.h"

#include "FQFramework.x9/effects/FQEffect.h"
#include "FQFramework.x9/sound/FQMusicBox.h"
#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "dialogs/DialogDocument.h"
#include "engine/LabelBMFont.h"

void GameOverDialog::setupDialog() {
    loadDialogDocument(*this, "go");
    setupBackground();
}

void GameOverDialog::setupBackground() {
    eng::LabelBMFont* title = eng::LabelBMFont::create("Game Over", "orange.fnt");
    // If the label cannot be made, the dialog still opens, just without its title.
    if (!title) return;
    title->setScale(FQFontScaleBM(1.2f));
    title->setPosition(FQccp(160, 412));
    addChild(title, kTitleZ);
    FQEffect::sharedManager()->jumpyText(title);
}

void GameOverDialog::onEnter() {
    // Started here and not in setupDialog, so the music waits until the dialog is entered.
    FQMusicBox::sharedEngine()->playBackgroundMusic("sw3-levelEnd.mp3", false);
    FQDialog::onEnter();
}

void GameOverDialog::FQButtonClickedForUniqueName(const std::string& name) {
    closeDialogWithFQButton(name);
}

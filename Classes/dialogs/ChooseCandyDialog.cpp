/*
 * Loads the favourite-candy document, lets its character fall away, shows the lesson line while
 * that lesson is unseen, and keeps the candies twinkling. The twinkle needs no schedule: each
 * star's action sequence ends by starting the next star on the same candy and then removing
 * itself. A button click goes straight to the closing animation with the button's name.
 */
#include "dialogs/ChooseCandyDialog.h"

#include "FQFramework.x9/actions/FQRemoveFromParentAndCleanUp.h"
#include "FQFramework.x9/util/FQMath.h"
#include "FQFramework.x9/util/FQString.h"
#include "FQFramework.x9/util/FQUtil.h"
#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "dialogs/DialogDocument.h"
#include "engine/Actions.h"
#include "leveldoc/LevelLoader.h"
#include "player/Player.h"

void ChooseCandyDialog::setupDialog() {
    loadDialogDocument(*this, "bn");
    setupBackground();
}

void ChooseCandyDialog::setupBackground() {
    if (lh::LevelSprite* character = dialogSprite(*this, "dl_favoriteCharacter")) {
        // The character falls off the screen, turning as it goes.
        const float fall = FQUtil::sharedManager()->screenSize.height;
        character->runAction(eng::Sequence::create(
            {eng::DelayTime::create(0.8f), eng::Spawn::create({eng::MoveBy::create(1.0f, FQdistWH(0, -fall)),
                                                               eng::RotateBy::create(1.0f, 120)})}));
    }
    Player* player = Player::sharedPlayer();
    // The lesson is marked as seen while the dialog is being set up, even when the document has no
    // such line, so the next opening leaves the line as the document has it.
    if (!player->isLessonSeen(LESSON_FAVOURITE_CANDY)) {
        if (lh::LevelSprite* line = dialogSprite(*this, "bn_lesson")) line->setVisible(true);
        player->markLessonSeen(LESSON_FAVOURITE_CANDY);
    }
    for (int i = 1; i <= kCandies; ++i)
        if (lh::LevelSprite* candy = dialogSprite(*this, FQString::stringWithFormat("dl_candy%d", i)))
            showStarLight(nullptr, candy);
}

void ChooseCandyDialog::showStarLight(eng::Node*, eng::Node* candy) {
    lh::LevelSprite* star = lh::LevelLoader::createSpriteFromSheet("dl_starLight", "dl", "dl.pshs");
    if (!star) return;
    const eng::Size size = candy->contentSize();
    // Half the candy's content size is its middle; the star lands up to 15 units off it on each
    // axis.
    star->setPosition({0.5f * size.width + FQMath::RandomIntStartAtendAt(-15, 15),
                       0.5f * size.height + FQMath::RandomIntStartAtendAt(-15, 15)});
    star->setScale(0.4f);
    // Hidden through the random wait of up to 8 seconds, which keeps the candies out of step.
    star->setOpacity(0);
    candy->addChild(star);

    const float t = FQMath::RandomFloatStartAtendAt(0.4f, 0.9f);
    // Turning, growing and fading share the duration t, so the star has faded out when its
    // successor is created.
    star->runAction(eng::Sequence::create(
        {eng::DelayTime::create(FQMath::RandomFloatStartAtendAt(0, 8)),
         eng::Spawn::create({eng::RotateBy::create(t, 90),
                             eng::ScaleTo::create(t, FQMath::RandomFloatStartAtendAt(0.8f, 1.3f)),
                             eng::FadeOut::create(t)}),
         eng::CallFuncN::create([this, candy](eng::Node* done) { showStarLight(done, candy); }),
         FQRemoveFromParentAndCleanUp::action()}));
}

void ChooseCandyDialog::FQButtonClickedForUniqueName(const std::string& name) {
    closeDialogWithFQButton(name, FQDialogStyleOutToBottom);
}

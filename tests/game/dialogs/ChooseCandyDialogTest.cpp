/*
 * Opens the candy choice over an owner layer and follows what it does by itself and after a tap:
 * the character that drops off the screen, the line that shows once, the star on each candy and
 * the name the owner is told. The tests move time on by steps. open() has already used 0.6 s of it
 * for the entrance, so the times in the tests count on from there.
 */
#include <gtest/gtest.h>

#include "DialogTest.h"
#include "FQFramework.x9/util/FQMath.h"
#include "FQFramework.x9/util/FQUtil.h"
#include "dialogs/ChooseCandyDialog.h"
#include "player/Player.h"

namespace {

class ChooseCandyDialogTest : public rvtest::DialogTest {
protected:
    // The stars are direct children of the candy's sprite. The pointers are borrowed from the
    // scene and may be gone after the next step, so they are fetched anew on each frame.
    std::vector<lh::LevelSprite*> starsOn(const ChooseCandyDialog* dialog, int candy) {
        std::vector<lh::LevelSprite*> stars;
        for (eng::Node* child : sprite(dialog, "dl_candy" + std::to_string(candy))->children())
            if (auto* s = dynamic_cast<lh::LevelSprite*>(child); s && s->pictureName() == "dl_starLight")
                stars.push_back(s);
        return stars;
    }
};

TEST_F(ChooseCandyDialogTest, TheCharacterFallsOffTheScreenTurning) {
    ChooseCandyDialog* dialog = open<ChooseCandyDialog>(FQDialogStyleInNone);
    ASSERT_NE(dialog, nullptr);
    lh::LevelSprite* character = sprite(dialog, "dl_favoriteCharacter");
    const eng::Vec2 start = character->position();
    // With the 0.6 s of open() this makes 0.75 s, just inside the wait. The next 1.05 s lead to
    // 1.8 s, when the fall of one screen height and the turn must be over.
    stepSeconds(0.15f);
    EXPECT_EQ(character->position(), start) << "it waits 0.8 s";
    stepSeconds(1.05f);
    EXPECT_NEAR(character->position().y, start.y - FQUtil::sharedManager()->screenSize.height, 0.01f);
    EXPECT_FLOAT_EQ(character->position().x, start.x);
    EXPECT_FLOAT_EQ(character->rotation(), 120);
}

// The line on what the choice does shows the first time only, and again once tips are back.
TEST_F(ChooseCandyDialogTest, TheLineOnTheChoiceShowsTheFirstTimeOnly) {
    for (const bool expected : {true, false}) {
        ChooseCandyDialog* dialog = open<ChooseCandyDialog>(FQDialogStyleInNone);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(sprite(dialog, "bn_lesson")->isVisible(), expected);
        // No candy was chosen, so it is the showing itself that uses up the line.
        dialog->removeFromParentAndCleanup(true);
    }
    Player::sharedPlayer()->setAllLessonsSeen(false);
    ChooseCandyDialog* dialog = open<ChooseCandyDialog>(FQDialogStyleInNone);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(sprite(dialog, "bn_lesson")->isVisible());
}

TEST_F(ChooseCandyDialogTest, EachCandyTwinklesOneStarAtATimeForEver) {
    // A fixed seed makes whatever the dialog draws from FQMath the same on each run.
    FQMath::setSeed(7);
    ChooseCandyDialog* dialog = open<ChooseCandyDialog>(FQDialogStyleInNone);
    ASSERT_NE(dialog, nullptr);
    std::vector<lh::LevelSprite*> current;
    for (int candy = 1; candy <= ChooseCandyDialog::kCandies; ++candy) {
        const auto stars = starsOn(dialog, candy);
        ASSERT_EQ(stars.size(), 1u) << candy;
        const eng::Size size = sprite(dialog, "dl_candy" + std::to_string(candy))->contentSize();
        // The star is placed in the candy's own space, so half the candy's size is taken off to
        // measure from its middle.
        const eng::Vec2 offset = stars[0]->position() - eng::Vec2(size.width / 2, size.height / 2);
        EXPECT_LE(std::abs(offset.x), 15) << candy;
        EXPECT_LE(std::abs(offset.y), 15) << candy;
        EXPECT_FLOAT_EQ(stars[0]->scaleX(), 0.4f);
        current.push_back(stars[0]);
    }
    // Every star has faded within 8 + 0.9 s and handed over to the next, which is made while
    // the old one still stands, so a new star is a new address.
    std::vector<int> handovers(ChooseCandyDialog::kCandies);
    bool seenShowing = false;
    // 1200 frames are 20 s. Two stars last at most 2 * 8.9 = 17.8 s, so two handovers must fit for
    // each candy.
    for (int frame = 0; frame < 60 * 20; ++frame) {
        step();
        for (int candy = 1; candy <= ChooseCandyDialog::kCandies; ++candy) {
            const auto stars = starsOn(dialog, candy);
            // Holds on each frame, so the old star has to go in the same step that brings the new
            // one.
            ASSERT_EQ(stars.size(), 1u) << "candy " << candy << " frame " << frame;
            seenShowing = seenShowing || stars[0]->opacity() > 0;
            if (stars[0] != current[candy - 1]) ++handovers[candy - 1];
            current[candy - 1] = stars[0];
        }
    }
    EXPECT_TRUE(seenShowing);
    for (int candy = 1; candy <= ChooseCandyDialog::kCandies; ++candy)
        EXPECT_GE(handovers[candy - 1], 2) << candy;
}

TEST_F(ChooseCandyDialogTest, ACandyClosesItDownwardsWithItsName) {
    ChooseCandyDialog* dialog = open<ChooseCandyDialog>();
    ASSERT_NE(dialog, nullptr);
    // Read after the entrance is over, so this is the place where the dialog rests.
    const float restY = dialog->position().y;
    tap(screenPoint(sprite(dialog, "dl_candy3")));
    stepSeconds(0.4f);
    // The owner is told late: 0.4 s after the tap the dialog is already below its resting place,
    // but the name comes only with the following 0.6 s.
    EXPECT_TRUE(owner->names.empty());
    EXPECT_LT(dialog->position().y, restY);
    stepSeconds(0.6f);
    EXPECT_EQ(owner->names, std::vector<std::string>{"dl_candy3"});
    step();
    EXPECT_FALSE(isOpen(dialog));
}

} // namespace

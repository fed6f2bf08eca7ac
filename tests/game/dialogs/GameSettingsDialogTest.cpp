/*
 * Works the settings dialog with drags, taps and direct calls, and checks that the player's
 * record, the dialog's sprites and the audio engine's requests agree. Values pass from the player
 * to the dialog when it opens, and from the bars and switches back to the player as soon as they
 * are used, without waiting for it to close. How it closes is read from the names the owner layer
 * collects. One test saves the player, drops the shared instances and opens the dialog again to
 * see what lasts.
 */
#include <gtest/gtest.h>

#include "DialogTest.h"
#include "FQFramework.x9/ui/FQButton.h"
#include "FQFramework.x9/ui/FQSlideBar.h"
#include "FQFramework.x9/util/FQStorage.h"
#include "core/BoardTypes.h"
#include "dialogs/GameSettingsDialog.h"
#include "engine/SettingsStore.h"
#include "player/Player.h"

namespace {

using Requests = std::vector<std::string>;

class GameSettingsDialogTest : public rvtest::DialogTest {
protected:
    Player& player() { return *Player::sharedPlayer(); }
    GameSettingsDialog* openSettings() { return open<GameSettingsDialog>(FQDialogStyleInScale); }
    // A hidden sprite and a missing one both give false, but sprite() also fails the test for a
    // missing one, so it cannot pass as hidden.
    bool shown(const GameSettingsDialog* dialog, const std::string& name) {
        lh::LevelSprite* s = sprite(dialog, name);
        return s && s->isVisible();
    }
    // Drags the bar's knob to the share `value` of its travel and lets go.
    void slide(const GameSettingsDialog* dialog, const std::string& bar, float value) {
        auto* slideBar = sprite<FQSlideBar>(dialog, bar);
        // A failed assertion leaves slide() only; the test that called it goes on.
        ASSERT_TRUE(slideBar && slideBar->knob());
        const eng::Vec2 from = screenPoint(slideBar->knob());
        // Value 0 is the left end of the travel and 1 the right: with ends at 100 and 200, 0.25
        // gives x = 125. This x is in the space of the bar's parent, while the drag works on the
        // screen, hence the conversion below.
        const float x = slideBar->travelLeft() + (slideBar->travelRight() - slideBar->travelLeft()) * value;
        drag(from, slideBar->parent()->convertToWorldSpace({x, slideBar->position().y}));
    }
};

TEST_F(GameSettingsDialogTest, ItOpensWithTheRecordsValues) {
    // Set before opening, because that is when the dialog takes the values over. The two volumes
    // differ, so bars that were mixed up would show.
    player().sfxVolume = 0.25f;
    player().musicVolume = 0.75f;
    player().isPowerSaving = true;
    player().setHintArrowOn(false);
    GameSettingsDialog* dialog = openSettings();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FLOAT_EQ(sprite<FQSlideBar>(dialog, "st_sfxBar")->value(), 0.25f);
    EXPECT_FLOAT_EQ(sprite<FQSlideBar>(dialog, "st_musicBar")->value(), 0.75f);
    EXPECT_TRUE(shown(dialog, "st_btnOn"));
    EXPECT_FALSE(shown(dialog, "st_btnOff"));
    EXPECT_FALSE(shown(dialog, "st_hintArrowOn"));
    EXPECT_TRUE(shown(dialog, "st_hintArrowOff"));
    EXPECT_EQ(owner->pauses, 1);
}

TEST_F(GameSettingsDialogTest, ItPlaysTheTitleMusicOnceAfterOpening) {
    openSettings();
    // The whole list is compared, so a second start of the music or a sample played on opening
    // fails as well.
    EXPECT_EQ(audio(), Requests{"playBackgroundMusic sw3-title.mp3"});
}

TEST_F(GameSettingsDialogTest, EveryReleaseOfTheEffectsBarPlaysASampleAtTheNewVolume) {
    GameSettingsDialog* dialog = openSettings();
    ASSERT_NE(dialog, nullptr);
    eng::AudioEngine* audioEngine = eng::AudioEngine::getInstance();
    // The bar starts at 1, so in this order each drag really moves the knob. The last value is
    // silence, and even then the sample is requested.
    for (float value : {0.25f, 1.0f, 0.0f}) {
        SCOPED_TRACE(value);
        audioEngine->clearRequests();
        slide(dialog, "st_sfxBar", value);
        // The value comes from where the knob was dropped, so it is only near the one asked for.
        // The engine must then hold the player's value itself.
        EXPECT_NEAR(player().sfxVolume, value, 1e-4f);
        EXPECT_FLOAT_EQ(audioEngine->effectsVolume(), player().sfxVolume);
        ASSERT_EQ(audio().size(), 2u);
        EXPECT_EQ(audio()[0].rfind("setEffectsVolume ", 0), 0u) << "the volume is set before the sample";
        EXPECT_EQ(audio()[1], "playEffect tileMatch.mp3");
    }
}

TEST_F(GameSettingsDialogTest, TheMusicBarSetsTheMusicVolumeQuietly) {
    GameSettingsDialog* dialog = openSettings();
    ASSERT_NE(dialog, nullptr);
    eng::AudioEngine::getInstance()->clearRequests();
    slide(dialog, "st_musicBar", 0.5f);
    EXPECT_NEAR(player().musicVolume, 0.5f, 1e-4f);
    // The player keeps the plain 0.5 and the engine gets 0.5 * 0.8 = 0.4, so the factor must not
    // find its way back into the record.
    EXPECT_NEAR(eng::AudioEngine::getInstance()->backgroundMusicVolume(), 0.4f, 1e-4f) << "at 0.8 of it";
    for (const std::string& request : audio())
        EXPECT_EQ(request.find("playEffect"), std::string::npos) << request;
    EXPECT_FLOAT_EQ(player().sfxVolume, 1.0f) << "the other bar is untouched";
}

TEST_F(GameSettingsDialogTest, TheSwitchesFollowTheirButtons) {
    const struct {
        std::vector<const char*> taps;
        // lessonsBack is true when the lessons are to come again. The player stores the opposite,
        // that a lesson was seen, hence the negation in the check below.
        bool powerSaving, hintArrow, lessonsBack = false;
    } cases[] = {
        {{"btnOn"}, true, true},
        {{"btnOn", "btnOn"}, true, true},
        {{"btnOn", "btnOff"}, false, true},
        {{"btnHintArrowOff"}, false, false},
        {{"btnHintArrowOff", "btnHintArrowOn", "btnOn"}, true, true},
        {{"btnLessonsOn"}, false, true, true},
        {{"btnLessonsOn", "btnLessonsOff"}, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.taps.size());
        // Each case starts from the same record, so a setting that its taps do not touch must come
        // out as it is set here.
        player().isPowerSaving = false;
        player().setHintArrowOn(true);
        player().setAllLessonsSeen(true);
        GameSettingsDialog* dialog = openSettings();
        ASSERT_NE(dialog, nullptr);
        for (const char* name : c.taps)
            tapSprite(dialog, name);
        EXPECT_EQ(player().isPowerSaving, c.powerSaving);
        EXPECT_EQ(player().isHintArrowOn(), c.hintArrow);
        EXPECT_EQ(shown(dialog, "st_btnOn"), c.powerSaving);
        EXPECT_EQ(shown(dialog, "st_btnOff"), !c.powerSaving);
        EXPECT_EQ(shown(dialog, "st_hintArrowOn"), c.hintArrow);
        EXPECT_EQ(shown(dialog, "st_hintArrowOff"), !c.hintArrow);
        EXPECT_EQ(player().isLessonSeen(LESSON_BOMB), !c.lessonsBack);
        EXPECT_EQ(shown(dialog, "st_lessonsOn"), c.lessonsBack);
        EXPECT_EQ(shown(dialog, "st_lessonsOff"), !c.lessonsBack);
        // The switches act in place: none of these taps may close the dialog or send the owner a
        // name.
        EXPECT_TRUE(isOpen(dialog));
        EXPECT_TRUE(owner->names.empty());
        dialog->removeFromParentAndCleanup(true);
    }
}

TEST_F(GameSettingsDialogTest, ClassicOffersSaveAndExitTheOtherModesPlainExit) {
    const struct {
        int mode;
        const char* shownExit;
        const char* hiddenExit;
    } cases[] = {
        {GAME_MODE_CLASSIC, "st_btnSaveAndExit", "st_btnExit"},
        {GAME_MODE_PUZZLE, "st_btnExit", "st_btnSaveAndExit"},
        {GAME_MODE_LIBRA, "st_btnExit", "st_btnSaveAndExit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shownExit);
        owner->names.clear();
        // Set before showSaveExitBtn(), which picks the exit by the mode the player is in at that
        // moment.
        player().gameMode = c.mode;
        GameSettingsDialog* dialog = openSettings();
        ASSERT_NE(dialog, nullptr);
        // Read before the call, which may move the plain exit aside. A tap on this one place must
        // then reach whichever exit the mode shows.
        const eng::Vec2 exitPlace = screenPoint(sprite(dialog, "st_btnExit"));
        dialog->showSaveExitBtn();
        auto* exit = sprite<FQButton>(dialog, c.shownExit);
        ASSERT_NE(exit, nullptr);
        EXPECT_TRUE(exit->isVisible());
        EXPECT_TRUE(exit->isEnabled());
        tap(exitPlace);
        stepSeconds(1.2f);
        EXPECT_EQ(owner->names, std::vector<std::string>{c.shownExit}) << "the other one is out of the way";
        EXPECT_FALSE(isOpen(dialog));
    }
}

// Classic comes between two puzzle calls: it puts the plain exit aside, and the third call must
// bring it back to exactly the laid-out position, where it can be tapped again.
TEST_F(GameSettingsDialogTest, AfterAModeChangeTheOtherExitComesBackToItsPlace) {
    player().gameMode = GAME_MODE_PUZZLE;
    GameSettingsDialog* dialog = openSettings();
    ASSERT_NE(dialog, nullptr);
    const eng::Vec2 exitPlace = sprite(dialog, "st_btnExit")->position();
    dialog->showSaveExitBtn();
    player().gameMode = GAME_MODE_CLASSIC;
    dialog->showSaveExitBtn();
    player().gameMode = GAME_MODE_PUZZLE;
    dialog->showSaveExitBtn();
    EXPECT_EQ(sprite(dialog, "st_btnExit")->position(), exitPlace);
    tap(screenPoint(sprite(dialog, "st_btnExit")));
    stepSeconds(1.2f);
    EXPECT_EQ(owner->names, std::vector<std::string>{"st_btnExit"});
}

TEST_F(GameSettingsDialogTest, WithoutTheCallItsButtonsStandAsLaidOut) {
    GameSettingsDialog* dialog = openSettings();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(shown(dialog, "st_btnBack"));
    EXPECT_TRUE(shown(dialog, "st_btnExit"));
    // The saving exit stays hidden until showSaveExitBtn() is called, so whoever opens the dialog
    // for a classic game has to make that call.
    EXPECT_FALSE(shown(dialog, "st_btnSaveAndExit"));
}

TEST_F(GameSettingsDialogTest, BackAndExitShrinkItAwayTheLoginButtonDoesNothing) {
    GameSettingsDialog* dialog = openSettings();
    ASSERT_NE(dialog, nullptr);
    tapSprite(dialog, "st_loginFb");
    stepSeconds(1);
    EXPECT_TRUE(owner->names.empty());
    EXPECT_TRUE(isOpen(dialog));

    for (const char* name : {"st_btnBack", "st_btnExit", "st_btnSaveAndExit"}) {
        owner->names.clear();
        dialog = openSettings();
        ASSERT_NE(dialog, nullptr);
        // Calls the handler directly, since st_btnSaveAndExit is hidden here and could not be
        // tapped.
        dialog->FQButtonClickedForUniqueName(name);
        stepSeconds(0.4f);
        // 0.4 s after the click the dialog is shrinking and the owner knows nothing yet; by 0.55 s
        // the name must have arrived.
        EXPECT_LT(dialog->scaleX(), 0.8f) << name;
        EXPECT_TRUE(owner->names.empty()) << name;
        stepSeconds(0.15f);
        EXPECT_EQ(owner->names, std::vector<std::string>{name});
        step();
        EXPECT_FALSE(isOpen(dialog)) << name;
    }
}

TEST_F(GameSettingsDialogTest, WhatItChangesSurvivesARestart) {
    GameSettingsDialog* dialog = openSettings();
    ASSERT_NE(dialog, nullptr);
    slide(dialog, "st_sfxBar", 0.25f);
    slide(dialog, "st_musicBar", 1.0f);
    tapSprite(dialog, "btnOn");
    tapSprite(dialog, "btnHintArrowOff");
    tapSprite(dialog, "btnLessonsOff");
    tapSprite(dialog, "st_btnBack");
    stepSeconds(1);
    // The dragged value is only about 0.25, so the exact number is kept to show that saving and
    // loading do not change it.
    const float sfx = player().sfxVolume;
    player().savePlayer(); // as going to the background does

    // All three have to go: one that stayed could answer from memory instead of from what was
    // saved. The next player() call then makes a new player, which has to load its record.
    Player::destroyInstance();
    FQStorage::destroyInstance();
    eng::SettingsStore::destroyInstance();
    EXPECT_NEAR(player().sfxVolume, 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(player().sfxVolume, sfx);
    EXPECT_FLOAT_EQ(player().musicVolume, 1.0f);
    EXPECT_TRUE(player().isPowerSaving);
    EXPECT_FALSE(player().isHintArrowOn());
    EXPECT_FALSE(player().anyLessonUnseen());

    // The record alone is not enough: the reopened dialog must also show the loaded values.
    dialog = openSettings();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FLOAT_EQ(sprite<FQSlideBar>(dialog, "st_sfxBar")->value(), sfx);
    EXPECT_FLOAT_EQ(sprite<FQSlideBar>(dialog, "st_musicBar")->value(), 1.0f);
    EXPECT_TRUE(shown(dialog, "st_btnOn"));
    EXPECT_TRUE(shown(dialog, "st_hintArrowOff"));
    EXPECT_TRUE(shown(dialog, "st_lessonsOff"));
}

} // namespace

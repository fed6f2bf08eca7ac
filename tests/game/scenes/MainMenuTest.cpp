/*
 * Opens the title screen as a running scene and checks what a player would notice: its animations,
 * buttons, back key, music, volumes and reaction to tilt. Input goes in as real touches or as
 * events queued on the device input, which take effect when a frame is stepped. Results are read
 * back from the sprites, the player record, the audio request list, the log and the running scene.
 * Settings such as the volumes, power saving or the tall design are made before the menu is
 * opened.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "ScreenTest.h"
#include "board/GameBoard.h"
#include "dialogs/GameSettingsDialog.h"
#include "engine/AudioEngine.h"
#include "engine/SettingsStore.h"
#include "scenes/MainMenu.h"
#include "scenes/StageSelectorScene.h"

namespace {

const std::vector<std::string> kMenuNames = {"mm_bg",          "mm_title",       "mm_candy1",
                                             "mm_candy2",      "mm_btnPlay",     "mm_btnClassic",
                                             "mm_btnSettings", "mm_btnMoreGames"};

class MainMenuTest : public rvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        placeDocumentsAsLaunched();
    }
    // Replaces the running scene with a new menu, so a test that opens twice must go on with the
    // pointer from the latest call. The result is null when the scene's first child is no
    // MainMenu.
    MainMenu* open() {
        run(MainMenu::scene());
        return runningLayer<MainMenu>();
    }
    lh::LevelSprite* sprite(MainMenu* menu, const std::string& name) {
        return menu->loader->spriteWithUniqueName(name);
    }
    // Counts requests equal to the whole text, arguments included. The list keeps growing across
    // scene changes, which lets a test tell a second start of the music from the first.
    int requestsOf(const std::string& request) {
        const auto& asked = eng::AudioEngine::getInstance()->requests();
        return static_cast<int>(std::count(asked.begin(), asked.end(), request));
    }
    // The open dialog is a direct child of the menu, so null here means that the settings are
    // closed.
    GameSettingsDialog* settingsDialog(MainMenu* menu) {
        for (eng::Node* child : menu->children())
            if (auto* dialog = dynamic_cast<GameSettingsDialog*>(child)) return dialog;
        return nullptr;
    }
};

TEST_F(MainMenuTest, TheDocumentHoldsEveryNameTheMenuUses) {
    EXPECT_EQ(missingNames("mm", kMenuNames), std::vector<std::string>{});
}

TEST_F(MainMenuTest, TheTitleGrowsInWhileTheCandiesSwingAroundTheirAnchor) {
    MainMenu* menu = open();
    lh::LevelSprite* title = sprite(menu, "mm_title");
    // The title starts hidden at scale 0, shows within 0.25 s and has reached full size by 2.25 s.
    EXPECT_FALSE(title->isVisible());
    EXPECT_FLOAT_EQ(title->scaleX(), 0);
    stepSeconds(0.25f);
    EXPECT_TRUE(title->isVisible());
    stepSeconds(2.0f);
    EXPECT_NEAR(title->scaleX(), 1.0f, 1e-4f);
    for (auto [name, reach] : {std::pair{"mm_candy1", 2.0f}, std::pair{"mm_candy2", 1.0f}}) {
        lh::LevelSprite* candy = sprite(menu, name);
        EXPECT_EQ(candy->anchorPoint(), eng::Vec2(0.39f, 0.2f)) << name;
        // Both extremes start at 0, the upright position, so a candy that swings to one side
        // leaves the other extreme at 0 and fails the check.
        float lowest = 0, highest = 0;
        for (int frame = 0; frame < 150; ++frame) {
            step();
            lowest = std::min(lowest, candy->rotation());
            highest = std::max(highest, candy->rotation());
        }
        EXPECT_NEAR(lowest, -reach, 0.05f) << name;
        EXPECT_NEAR(highest, reach, 0.05f) << name;
    }
}

TEST_F(MainMenuTest, TheMoreGamesButtonIsHiddenAndDoesNotReact) {
    MainMenu* menu = open();
    stepSeconds(0.5f);
    EXPECT_FALSE(sprite(menu, "mm_btnMoreGames")->isVisible());
    // The press still lands on the centre of the hidden sprite; the counter staying at 0 shows
    // that the touch had no effect.
    press(menu->loader.get(), "mm_btnMoreGames");
    EXPECT_EQ(player().webLinkClicked, 0);
}

TEST_F(MainMenuTest, BackWithTheSettingsOpenDoesNotQuitAndAfterTheyCloseItSavesAndQuits) {
    MainMenu* menu = open();
    stepSeconds(0.5f);
    press(menu->loader.get(), "mm_btnSettings");
    GameSettingsDialog* dialog = settingsDialog(menu);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(menu->backKeyArmed());
    director().deviceInput().queueBackKey();
    // The queued key is handled during this frame; without the step the check below would pass for
    // the wrong reason.
    step();
    EXPECT_FALSE(director().hasEnded());

    // Gives the dialog time to open before its button is pressed; the wait after the press does
    // the same for closing.
    stepSeconds(0.6f);
    press(dialog->loader.get(), "st_btnBack");
    stepSeconds(0.6f);
    EXPECT_EQ(settingsDialog(menu), nullptr);
    EXPECT_TRUE(menu->backKeyArmed());
    // A marker value set just before quitting: the store can return 7 instead of the default 0
    // only if the record is saved on the way out.
    player().webLinkClicked = 7;
    director().deviceInput().queueBackKey();
    step();
    EXPECT_TRUE(director().hasEnded());
    EXPECT_EQ(eng::SettingsStore::getInstance()->getIntegerForKey("webLinkClicked", 0), 7);
}

TEST_F(MainMenuTest, ReturningWhileItsMusicIsCurrentDoesNotRestartIt) {
    open();
    EXPECT_EQ(requestsOf("playBackgroundMusic sw3-title.mp3"), 1);
    run(StageSelectorScene::sceneWithStage(1));
    open();
    EXPECT_EQ(requestsOf("playBackgroundMusic sw3-title.mp3"), 1);
    EXPECT_NE(runningLayer<MainMenu>(), nullptr);
}

TEST_F(MainMenuTest, TheVolumesComeFromTheRecord) {
    player().musicVolume = 0.25f;
    player().sfxVolume = 0.75f;
    open();
    const auto& asked = eng::AudioEngine::getInstance()->requests();
    auto has = [&](const std::string& prefix) {
        return std::any_of(asked.begin(), asked.end(),
                           [&](const std::string& r) { return r.starts_with(prefix); });
    };
    // Compares just the first digit after the point, so 0.25 passes whether it is logged in full
    // or cut to fewer places.
    EXPECT_TRUE(has("setBackgroundMusicVolume 0.2"));
    EXPECT_TRUE(has("setEffectsVolume 0.75"));
}

TEST_F(MainMenuTest, TiltMovesTheBackgroundAndCandiesUnlessPowerSaving) {
    for (bool saving : {false, true}) {
        player().isPowerSaving = saving;
        MainMenu* menu = open();
        const std::vector<std::string> names = {"mm_bg", "mm_candy1", "mm_candy2"};
        // Resting places are read before the tilt is queued and anew for each menu, so the two
        // rounds do not affect each other.
        std::vector<eng::Vec2> rest;
        for (const std::string& name : names)
            rest.push_back(sprite(menu, name)->position());
        director().deviceInput().queueAcceleration({1.0, -0.5, 0, 0});
        step();
        // One frame takes up a quarter of the tilt, and the sprites move against it by 15 times
        // that: 1.0 gives 0.25 * 15 = 3.75 to the left, -0.5 gives -0.125 * 15 = -1.875, which is
        // upwards. With power saving on nothing moves.
        const eng::Vec2 moved = saving ? eng::Vec2() : FQdistWH(0.25f * 15, -0.125f * 15);
        for (size_t i = 0; i < names.size(); ++i) {
            EXPECT_NEAR(sprite(menu, names[i])->position().x, rest[i].x - moved.x, 1e-4f)
                << names[i] << saving;
            EXPECT_NEAR(sprite(menu, names[i])->position().y, rest[i].y - moved.y, 1e-4f)
                << names[i] << saving;
        }
    }
}

TEST_F(MainMenuTest, ClassicStartsThePlaySceneAndPlayTheStageSelector) {
    MainMenu* menu = open();
    stepSeconds(0.5f);
    press(menu->loader.get(), "mm_btnPlay");
    step();
    EXPECT_EQ(player().gameMode, GAME_MODE_PUZZLE);
    EXPECT_NE(runningLayer<StageSelectorScene>(), nullptr);

    // Play has replaced the scene, so the second half needs a fresh menu and its own sprites.
    menu = open();
    stepSeconds(0.5f);
    press(menu->loader.get(), "mm_btnClassic");
    step();
    EXPECT_EQ(player().gameMode, GAME_MODE_CLASSIC);
    EXPECT_NE(runningLayer<GameBoard>(), nullptr);
}

TEST_F(MainMenuTest, OnTheTallDesignOnlyTheCornerButtonsAreLifted) {
    useTallDesign();
    MainMenu* menu = open();
    // A second load of the same document, without the menu's adjustments, supplies the heights to
    // compare with; the test thus holds when the document is edited.
    eng::RefPtr<lh::LevelLoader> plain = lh::LevelLoader::create("mm.plhs");
    eng::RefPtr<eng::Node> layer = eng::Node::create();
    plain->addObjectsWithWorld(nullptr, layer.get());
    for (auto [name, lift] : {std::pair{"mm_btnSettings", 44.0f}, std::pair{"mm_btnMoreGames", 44.0f},
                              std::pair{"mm_btnPlay", 0.0f}}) {
        EXPECT_FLOAT_EQ(sprite(menu, name)->position().y,
                        plain->spriteWithUniqueName(name)->position().y + lift)
            << name;
    }
}

TEST_F(MainMenuTest, ADocumentWithoutItsSpritesIsLoggedAndStillRuns) {
    shadowDocument(
        "mm",
        R"({"format": "plhs", "version": 1, "layers": [{"uniqueName": "MAIN_LAYER", "children": []}]})");
    MainMenu* menu = open();
    ASSERT_NE(menu, nullptr);
    // Exactly one log entry per name: a missing sprite is reported, but not again for each use.
    for (const char* name : {"mm_bg", "mm_title", "mm_candy1", "mm_candy2", "mm_btnMoreGames"})
        EXPECT_EQ(log().count(std::string("mm: uniqueName ") + name + " not found"), 1) << name;
    // Tilt and a second of frames run the code that moves the absent sprites. There is no check
    // after it; getting to the end is the result.
    director().deviceInput().queueAcceleration({1.0, 1.0, 0, 0});
    stepSeconds(1.0f);
}

} // namespace

// The focus on real screens: the order a player steps through, presses that act as taps, the
// settings dialog's bars and buttons, and a list that scrolls to keep the focus in sight.
#include <gtest/gtest.h>

#include <functional>

#include "FQFramework.x9/table/FQTableView.h"
#include "FQFramework.x9/ui/FQFrameClip.h"
#include "FQFramework.x9/ui/FQSlideBar.h"
#include "core/BoardTypes.h"
#include "dialogs/GameSettingsDialog.h"
#include "game/scenes/ScreenTest.h"
#include "input/KeyNavigation.h"
#include "scenes/LevelSelectorScene.h"
#include "scenes/MainMenu.h"
#include "scenes/StageSelectorScene.h"

namespace {

class FocusRingTest : public rvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        placeDocumentsAsLaunched();
    }
    // One command, then the frames for its touches to land and the click to finish.
    void send(NavCommand command, int frames = 4) {
        // The first key only shows the mark.
        if (!keys.markShown()) keys.handle(command, director().runningScene());
        keys.handle(command, director().runningScene());
        for (int i = 0; i < frames; ++i) {
            keys.update(director().runningScene());
            step();
        }
    }
    std::string focusedName() {
        keys.refresh(director().runningScene());
        const FocusTarget* target = keys.ring().focused();
        const auto* sprite = target ? dynamic_cast<const lh::LevelSprite*>(target->node.get()) : nullptr;
        return sprite ? sprite->uniqueName() : "(none)";
    }
    // The names met stepping once round with `command`.
    std::vector<std::string> round(NavCommand command) {
        std::vector<std::string> names{focusedName()};
        for (int i = 0; i < 80; ++i) {
            send(command, 1);
            if (focusedName() == names.front()) break;
            names.push_back(focusedName());
        }
        return names;
    }

    KeyNavigation keys;
};

TEST_F(FocusRingTest, EachScreenReadsInRowsFromTheTopAndTabGoesRoundBothWays) {
    struct Case {
        const char* what;
        std::function<eng::Scene*()> open;
        std::vector<std::string> order;
    };
    const std::vector<std::string> levels = [] {
        std::vector<std::string> names{"lb_btnBack", "lb_btnFb", "lb_leftArrow", "lb_rightArrow"};
        for (int level = 1; level <= 60; ++level) {
            char name[8];
            std::snprintf(name, sizeof name, "%03d", level);
            names.emplace_back(name);
        }
        return names;
    }();
    const Case cases[] = {
        {"title", [] { return MainMenu::scene(); }, {"mm_btnSettings", "mm_btnPlay", "mm_btnClassic"}},
        {"stages", [] { return StageSelectorScene::sceneWithStage(1); }, {"ws_btnBack", "1"}},
        {"levels", [] { return LevelSelectorScene::sceneWithStage(1); }, levels},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        run(c.open());
        stepSeconds(2);
        EXPECT_EQ(round(NavCommand::Next), c.order);
        std::vector<std::string> backwards{c.order.front()};
        backwards.insert(backwards.end(), c.order.rbegin(), c.order.rend() - 1);
        EXPECT_EQ(round(NavCommand::Previous), backwards);
    }
}

TEST_F(FocusRingTest, TheFirstKeyAfterTheMouseOnlyShowsWhereTheFocusIs) {
    run(MainMenu::scene());
    stepSeconds(2);
    keys.handle(NavCommand::Press, director().runningScene());
    step(30);
    EXPECT_TRUE(keys.markShown());
    EXPECT_EQ(focusedName(), "mm_btnSettings");
    for (eng::Node* child : runningLayer<MainMenu>()->children())
        EXPECT_EQ(dynamic_cast<GameSettingsDialog*>(child), nullptr) << "the press opened the settings";
    keys.pointerUsed();
    EXPECT_FALSE(keys.markShown());
}

TEST_F(FocusRingTest, UpAndDownGoToTheNearestButtonOfTheNextRowOfTheList) {
    run(LevelSelectorScene::sceneWithStage(1));
    stepSeconds(2);
    for (int i = 0; i < 4; ++i)
        send(NavCommand::Next, 1);
    ASSERT_EQ(focusedName(), "001");
    for (const char* expected : {"004", "007", "010"}) {
        send(NavCommand::Down, 1);
        EXPECT_EQ(focusedName(), expected);
    }
    send(NavCommand::Right, 1);
    EXPECT_EQ(focusedName(), "011");
    send(NavCommand::Up, 1);
    EXPECT_EQ(focusedName(), "008");
}

TEST_F(FocusRingTest, TheListScrollsToTheFocusedLevelAndAPressOpensIt) {
    player().gameMode = GAME_MODE_PUZZLE;
    run(LevelSelectorScene::sceneWithStage(1));
    stepSeconds(2);
    auto* table = dynamic_cast<FQTableView*>(
        runningLayer<LevelSelectorScene>()->loader->spriteWithUniqueName("lb_itemList"));
    ASSERT_NE(table, nullptr);
    // Back from the first widget wraps round to the last level, at the far end of the list.
    send(NavCommand::Previous, 1);
    ASSERT_EQ(focusedName(), "060");
    const eng::Rect window = FQWorldBox(*table), box = keys.ring().focused()->box();
    EXPECT_GE(box.origin.y, window.origin.y - 0.5f);
    EXPECT_LE(box.origin.y + box.size.height, window.origin.y + window.size.height + 0.5f);
    send(NavCommand::Press);
    EXPECT_EQ(player().gameLevel(), 60);
}

TEST_F(FocusRingTest, TheSettingsDialogTakesTheFocusAndItsBarsMoveWithLeftAndRight) {
    run(MainMenu::scene());
    stepSeconds(2);
    ASSERT_EQ(focusedName(), "mm_btnSettings");
    send(NavCommand::Press, 30);
    stepSeconds(1);
    EXPECT_EQ(round(NavCommand::Next),
              (std::vector<std::string>{"st_sfxBar", "st_musicBar", "btnOn", "btnHintArrowOn", "btnLessonsOn",
                                        "st_loginFb", "st_btnBack", "st_btnExit"}));
    // Both bars start from the record; a step is a tenth of the bar, and the ends hold.
    player().sfxVolume = 0.5f;
    auto* bar = dynamic_cast<FQSlideBar*>(keys.ring().focused()->node.get());
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->uniqueName(), "st_sfxBar");
    bar->setValue(0.5f);
    send(NavCommand::Right);
    EXPECT_NEAR(player().sfxVolume, 0.6f, 0.02f);
    send(NavCommand::Left);
    send(NavCommand::Left);
    EXPECT_NEAR(player().sfxVolume, 0.4f, 0.02f);
    for (int i = 0; i < 8; ++i)
        send(NavCommand::Left);
    EXPECT_NEAR(player().sfxVolume, 0.0f, 0.02f);
    EXPECT_EQ(focusedName(), "st_sfxBar");
    // An on/off switch is one stop: left sets it off, right on, a press turns it over, each
    // with a tap on that half of it.
    send(NavCommand::Down);
    send(NavCommand::Down);
    ASSERT_EQ(focusedName(), "btnOn");
    player().isPowerSaving = true;
    struct Step {
        NavCommand command;
        bool powerSaving;
    };
    for (const Step& s :
         {Step{NavCommand::Right, true}, Step{NavCommand::Left, false}, Step{NavCommand::Left, false},
          Step{NavCommand::Press, true}, Step{NavCommand::Press, false}}) {
        send(s.command, 30);
        EXPECT_EQ(player().isPowerSaving, s.powerSaving) << navCommandName(s.command);
        EXPECT_EQ(focusedName(), "btnOn");
    }
}

} // namespace

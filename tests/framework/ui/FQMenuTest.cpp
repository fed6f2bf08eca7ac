/*
 * Taps items of two kinds of menu and checks when their callbacks run and which menu gets a touch
 * first. FQMenu disables its other items on a tap, plays a sound and a star effect on the tapped
 * one, and only then calls the owner and enables the items again. MenuEx is tested beside a
 * standard menu lying over the same spot.
 */
#include <gtest/gtest.h>

#include "FQFramework.x9/ui/FQMenu.h"
#include "FQFramework.x9/ui/MenuEx.h"
#include "common/SceneTest.h"
#include "engine/AudioEngine.h"
#include "engine/Scene.h"

namespace {

class Owner : public eng::Ref {
public:
    // Items are kept in the order picked, so a test can tell a wrong callback from a doubled one.
    void picked(eng::MenuItem* item) { picks.push_back(item); }
    std::vector<eng::MenuItem*> picks;
};

class FQMenuTest : public rvtest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        eng::AudioEngine::setSilent(true);
        scene = eng::Scene::create();
        menu = FQMenu::node();
        scene->addChild(menu);
        run(scene);
    }
    eng::RefPtr<eng::Scene> scene;
    eng::RefPtr<FQMenu> menu;
    Owner owner;
};

TEST_F(FQMenuTest, TouchedItemSparklesThenFiresItsCallback) {
    eng::MenuItem* a =
        menu->addMenuItemSpriteWithFile("mm_whiteStar.png", {100, 100}, &owner, &Owner::picked);
    eng::MenuItem* b =
        menu->addMenuItemSpriteWithFile("mm_whiteStar.png", {220, 100}, &owner, &Owner::picked);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_FLOAT_EQ(a->scaleX(), 0.5f);
    EXPECT_EQ(menu->itemCount(), 2);
    EXPECT_EQ(menu->getMenuItem(1), b);
    EXPECT_EQ(menu->getMenuItem(2), nullptr);

    tap({220, 100});
    EXPECT_EQ(eng::AudioEngine::getInstance()->requests(),
              std::vector<std::string>{"playEffect UIClick.mp3"});
    EXPECT_FALSE(a->isEnabled());
    EXPECT_EQ(b->childrenCount(), 3u + 2u) << "its three pictures and two stars";
    // The release's frame is the first of the 0.35 s.
    tap({100, 100});
    step(16);
    EXPECT_EQ(b->childrenCount(), 3u) << "the stars are gone after 0.3 s";
    // The wait of 0.35 s is 21 frames at 60 a second. The two single steps pin the callback to the
    // last of them, with nothing picked one frame earlier.
    step(1);
    EXPECT_TRUE(owner.picks.empty());
    step(1);
    EXPECT_EQ(owner.picks, std::vector<eng::MenuItem*>{b}) << "a was disabled while b fired";
    EXPECT_TRUE(a->isEnabled());
}

TEST_F(FQMenuTest, HoldsAtMostFiftyItems) {
    for (int i = 0; i < FQMenu::kMaxItems; ++i)
        ASSERT_NE(menu->addMenuItemSpriteWithFile("mm_whiteStar.png", {0, 0}, &owner, &Owner::picked),
                  nullptr);
    // The menu refuses an item beyond its limit of 50 with null and keeps its count, so the last
    // valid index is 49.
    EXPECT_EQ(menu->addMenuItemSpriteWithFile("mm_whiteStar.png", {0, 0}, &owner, &Owner::picked), nullptr);
    EXPECT_EQ(menu->itemCount(), FQMenu::kMaxItems);
    menu->scaleAllItems(0.8f);
    EXPECT_FLOAT_EQ(menu->getMenuItem(49)->scaleX(), 0.8f);
    EXPECT_EQ(menu->addMenuItemSpriteWithFile("missing.png", {0, 0}, &owner, &Owner::picked), nullptr);
}

TEST_F(FQMenuTest, MenuExTakesTouchesJustAfterTheStandardMenus) {
    int standard = 0;
    int extended = 0;
    auto item = [](int& count) {
        // The callback holds the counter by reference, so the counters must outlive the menus.
        auto* made =
            eng::MenuItemImage::create("mm_whiteStar.png", "", "", [&count](eng::MenuItem*) { ++count; });
        made->setPosition(0, 0);
        return made;
    };
    MenuEx* ex = MenuEx::create({item(extended)});
    eng::Menu* plainMenu = eng::Menu::create({item(standard)});
    EXPECT_EQ(ex->touchPriority(), -127);
    // The extended menu is added first and the items overlap, so it is the touch priority that
    // decides here. Hiding the standard menu takes it out of the way, and the same tap then gets
    // through.
    scene->addChild(ex);
    scene->addChild(plainMenu);
    step();
    tap({160, 240});
    EXPECT_EQ(standard, 1);
    EXPECT_EQ(extended, 0) << "the standard menu swallowed it";
    plainMenu->setVisible(false);
    tap({160, 240});
    EXPECT_EQ(extended, 1);
}

} // namespace

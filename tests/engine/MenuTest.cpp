/*
 * Sends touches to a menu with a single item and checks whether the item reacts or the touch goes
 * on to a layer beneath it. The item's callback and the layer each keep a count, and together
 * these show who received a touch. All tests share the scene built in SetUp(), and touches are
 * given in points of the window.
 */
#include <gtest/gtest.h>

#include "RenderFixtures.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace rvtest {
namespace {

// A layer below the menu's priority that counts the touches reaching it.
class CountingLayer : public eng::Layer {
public:
    static CountingLayer* create() {
        return eng::createAutoreleased(new CountingLayer, [](CountingLayer* l) { return l->init(); });
    }
    bool onTouchBegan(eng::Touch*) override {
        ++began;
        // Claims the touch; the menu is asked first, so began rises only for touches that the menu
        // let pass.
        return true;
    }
    int began = 0;
};

class MenuTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        scene = eng::Scene::create();
        below = CountingLayer::create();
        below->setTouchEnabled(true);
        scene->addChild(below);
        // 40 x 20 points at the menu's origin, which is the window's centre (160, 240).
        auto image = [] {
            return eng::Sprite::createWithTexture(solidTexture(80, 40, {255, 255, 255, 255}));
        };
        item =
            eng::MenuItemSprite::create(image(), image(), image(), [this](eng::MenuItem*) { ++activated; });
        menu = eng::Menu::create({item});
        scene->addChild(menu);
        run(scene);
    }
    // The running scene owns these nodes; the pointers are valid for as long as it stays.
    eng::Scene* scene = nullptr;
    CountingLayer* below = nullptr;
    eng::MenuItemSprite* item = nullptr;
    eng::Menu* menu = nullptr;
    int activated = 0;
};

TEST_F(MenuTest, ATapOnAnItemActivatesItAndIsSwallowed) {
    // 5 points off the item's position on both axes, well within its 40 x 20.
    touchBegan({165, 245});
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(item->selectedImage()->isVisible());
    EXPECT_FALSE(item->normalImage()->isVisible());
    touchEnded({165, 245});
    // The callback belongs to the lifting of the finger; touching down only selects.
    EXPECT_EQ(activated, 1);
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(below->began, 0);
}

TEST_F(MenuTest, TouchesOffTheItemsPassThrough) {
    tap({10, 10});
    EXPECT_EQ(below->began, 1);
    EXPECT_EQ(activated, 0);
}

TEST_F(MenuTest, LiftingTheFingerOffTheItemCancelsTheClick) {
    touchBegan({160, 240});
    touchMoved({100, 100});
    // Leaving the item deselects it while the finger is still down, so the later release has
    // nothing to activate.
    EXPECT_FALSE(item->isSelected());
    touchEnded({100, 100});
    EXPECT_EQ(activated, 0);
}

TEST_F(MenuTest, DisabledHiddenOrSwitchedOffMenusTakeNothing) {
    struct Case {
        const char* what;
        // undo puts back what apply changed, so that each case starts from a working menu.
        std::function<void()> apply, undo;
    };
    const Case cases[] = {
        {"disabled item", [&] { item->setEnabled(false); }, [&] { item->setEnabled(true); }},
        {"hidden item", [&] { item->setVisible(false); }, [&] { item->setVisible(true); }},
        {"menu off", [&] { menu->setEnabled(false); }, [&] { menu->setEnabled(true); }},
        {"hidden parent", [&] { scene->setVisible(false); }, [&] { scene->setVisible(true); }},
    };
    int passed = 0;
    for (const Case& c : cases) {
        c.apply();
        tap({160, 240});
        EXPECT_EQ(activated, 0) << c.what;
        // Each tap adds one to the layer's count. That includes the hidden scene: the menu heeds
        // the visibility of its ancestors, whereas the plain layer still gets the touch.
        EXPECT_EQ(below->began, ++passed) << c.what;
        c.undo();
    }
    EXPECT_TRUE(item->disabledImage() != nullptr);
    // Disabling swaps the picture as well as refusing touches.
    item->setEnabled(false);
    EXPECT_TRUE(item->disabledImage()->isVisible());
}

TEST_F(MenuTest, ImageItemsNeedTheirNormalPicture) {
    EXPECT_EQ(eng::MenuItemImage::create("missing.png", ""), nullptr);
    EXPECT_TRUE(log().contains("missing.png"));
}

} // namespace
} // namespace rvtest

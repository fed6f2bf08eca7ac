#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>
#include <vector>

#include "FQFramework.x9/table/FQTableView.h"
#include "FQFramework.x9/util/FQMath.h"
#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "ScreenTest.h"
#include "engine/SdlRenderer.h"
#include "level/GameParams.h"
#include "scenes/LevelSelectorScene.h"
#include "scenes/MainMenu.h"
#include "scenes/StageSelectorScene.h"
#include "scenes/StarAwardScene.h"

namespace {

// Draws every screen offscreen on both designs, as a headless run does: the frames between the
// ones looked at go through the null renderer. With RV_SCREENSHOTS set to a directory the frames
// looked at are saved there.
class ScreenRenderTest : public rvtest::ScreenTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        placeDocumentsAsLaunched();
        if (tall()) useTallDesign();
    }
    bool tall() const { return GetParam(); }
    // Draws the next frame; the colours at points of the screen.
    std::vector<eng::Color4B> shot(const std::string& name, const std::vector<eng::Vec2>& at) {
        auto offscreen = eng::SdlRenderer::createOffscreen({640, tall() ? 1136.0f : 960.0f});
        if (!offscreen) {
            ADD_FAILURE() << "no offscreen frame";
            return std::vector<eng::Color4B>(at.size());
        }
        eng::SdlRenderer* frame = offscreen.get();
        director().setRenderer(std::move(offscreen));
        step();
        if (const char* dir = std::getenv("RV_SCREENSHOTS"))
            frame->saveFrame(std::string(dir) + "/" + name + (tall() ? "-tall" : "") + ".png");
        std::vector<eng::Color4B> colours;
        for (eng::Vec2 point : at)
            colours.push_back(frame->pixelAt(static_cast<int>(point.x * 2), static_cast<int>(point.y * 2)));
        director().setRenderer(std::make_unique<eng::NullRenderer>());
        return colours;
    }
    eng::Color4B shot(const std::string& name, eng::Vec2 at) {
        return shot(name, std::vector<eng::Vec2>{at})[0];
    }
    static std::vector<std::tuple<int, int, int>> rgb(const std::vector<eng::Color4B>& colours) {
        std::vector<std::tuple<int, int, int>> out;
        for (const eng::Color4B& c : colours)
            out.emplace_back(c.r, c.g, c.b);
        return out;
    }
    static bool golden(eng::Color4B c) { return c.r > 200 && c.g > 140 && c.b < 120; }
};

TEST_P(ScreenRenderTest, TheTitleScreen) {
    run(MainMenu::scene());
    stepSeconds(2.5f);
    // The star candy on the right; the document is placed as written on both designs.
    EXPECT_TRUE(golden(shot("title", {258, 88})));
}

TEST_P(ScreenRenderTest, TheStageAndLevelSelectorsOfAPlayerWellOnTheWay) {
    for (int stage = 1; stage <= 4; ++stage)
        player().saveStageStars(stage, 160);
    player().saveStageStars(5, 40);
    for (int level = 1; level <= 14; ++level) {
        player().saveLevelStars(level, level % 3 + 1);
        player().saveLevelScore(level, 1000 * level + 345);
    }
    // The path's candies are placed with a little random play; fixed here so none covers the point.
    FQMath::setSeed(1);
    run(StageSelectorScene::sceneWithStage(1));
    step(2);
    const eng::Color4B stages = shot("stages", {160, 200});
    EXPECT_GT(stages.r + stages.g + stages.b, 200);
    run(LevelSelectorScene::sceneWithStage(1));
    step(2);
    const eng::Color4B levels = shot("levels", {160, 200});
    EXPECT_GT(levels.r + levels.g + levels.b, 200);
}

TEST_P(ScreenRenderTest, SelectorListsScrolledPastTheirWindowsPassUnderTheHeaderAndTheFooter) {
    // Enough open stages that the stage list scrolls too.
    for (int stage = 1; stage <= 12; ++stage)
        player().saveStageStars(stage, 160);
    struct Selector {
        const char* name;
        eng::Scene* (*make)(int);
        const char* list;
    };
    for (const Selector& selector :
         {Selector{"stages", &StageSelectorScene::sceneWithStage, "ws_itemList"},
          Selector{"levels", &LevelSelectorScene::sceneWithStage, "lb_itemList"}}) {
        SCOPED_TRACE(selector.name);
        run(selector.make(1));
        step(2);
        auto* table = dynamic_cast<FQTableView*>(
            runningLayer<TiltingLayer>()->loader->spriteWithUniqueName(selector.list));
        ASSERT_NE(table, nullptr);
        const eng::Rect window = table->boundingBox();
        // Just above the list's window, and at the foot of the screen below it.
        const eng::Vec2 header(160, window.origin.y + window.size.height + 4), footer(160, 4);
        const std::string name = std::string(selector.name) + "-scrolled";
        const auto atRest = rgb(shot(name, {header, footer}));
        for (float by : {60.0f, 150.0f, -60.0f}) {
            SCOPED_TRACE(by);
            table->setContentOffset(table->contentOffset() + eng::Vec2(0, FQdistH(by)));
            step();
            EXPECT_EQ(rgb(shot(name, {header, footer})), atRest);
        }
    }
}

TEST_P(ScreenRenderTest, TheStarAwardSceneOfAThreeStarLevelThatFillsTheBar) {
    player().gameMode = GAME_MODE_PUZZLE;
    player().setGameLevel(65);
    player().statLevel = 65;
    player().statStars = 3;
    player().bonusScore = 12345;
    player().bonusPhaseScore = 2500;
    player().previousLives = 3;
    player().previousBonusProgress = 30000;
    player().bonusMode = true;
    GameParams::sharedManager()->gameMode = GAME_MODE_PUZZLE;
    run(StarAwardScene::scene());
    stepSeconds(2.0f);
    shot("award-counting", {160, 200});
    stepSeconds(3.6f);
    shot("award-bar", {160, 200});
    stepSeconds(1.5f);
    shot("award-fever", {160, 220});
    stepSeconds(5.0f);
    EXPECT_TRUE(golden(shot("award-stars", FQccp(160, 380))));
}

INSTANTIATE_TEST_SUITE_P(Designs, ScreenRenderTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Tall" : "Short"; });

} // namespace

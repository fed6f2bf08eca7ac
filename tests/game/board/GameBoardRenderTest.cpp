#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "common/BoardScenario.h"
#include "common/SceneTest.h"
#include "engine/SdlRenderer.h"

namespace {

// Draws a board in play offscreen. With RV_SCREENSHOTS set to a directory the frames looked at
// are saved there.
class GameBoardRenderTest : public rvtest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        auto renderer = eng::SdlRenderer::createOffscreen({640, 960});
        ASSERT_TRUE(renderer);
        renderer_ = renderer.get();
        director().setRenderer(std::move(renderer));
    }
    eng::Color4B at(eng::Vec2 point, const char* shot) {
        if (const char* dir = std::getenv("RV_SCREENSHOTS"))
            renderer_->saveFrame(std::string(dir) + "/" + shot);
        return renderer_->pixelAt(static_cast<int>(point.x * 2), static_cast<int>(point.y * 2));
    }
    eng::Vec2 screenPointOf(const rvtest::BoardScenario& s, int x, int y) const {
        return s.params().boardOrigin + s.board().positionOfTileAtXY(x, y);
    }
    eng::SdlRenderer* renderer_ = nullptr;
};

TEST_F(GameBoardRenderTest, TilesShowTheirColoursAndFallingTilesAreClippedAboveTheBoard) {
    rvtest::BoardScenario s(std::vector<std::string>(7, "1111111"), GAME_MODE_PUZZLE, LEVEL_KIND_SCORE);
    s.putTiles({"6 5 B7 8 5 6 7", "g g 5 6 7 8 5", "G2 g 7 L8 5 6 7", "5 6 0 8 V6 8 5", "7 8 5 6 7 H8 7",
                "5 6 7 8 5 6 7", "7 8 5 6 7 8 5"});
    s.step(2);
    // The candy's middle carries its colour: colour 6 is blue.
    const eng::Color4B blue = at(screenPointOf(s, 0, 0), "board-0.png");
    EXPECT_GT(blue.b, blue.r + 60);
    const eng::Color4B yellow = at(screenPointOf(s, 3, 0), "board-0.png");
    EXPECT_GT(yellow.r + yellow.g, 2 * yellow.b + 150) << "colour 8 is yellow";

    // A tile entering one cell above the top row is not drawn there.
    const eng::Color4B above = at(screenPointOf(s, 0, -1), "board-0.png");
    s.board().boardGrid->setBlockToNullAtXY(0, 0);
    TileClass* entering = s.board().addTileAt(0, 0, TILE_TYPE_CANDY, 6, TILE_CREATE_EFFECT_NONE, 0);
    entering->setPosition(s.board().positionOfTileAtXY(0, -1));
    s.step(1);
    const eng::Color4B clipped = at(screenPointOf(s, 0, -1), "board-1.png");
    EXPECT_EQ(clipped.r, above.r);
    EXPECT_EQ(clipped.g, above.g);
    EXPECT_EQ(clipped.b, above.b);
}

} // namespace

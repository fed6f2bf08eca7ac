// The hint's arrow: with the flash it shows which way and how far to drag, the shorter way round,
// and leaves again; the settings switch keeps it away.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>

#include "board/HintArrow.h"
#include "common/BoardScenario.h"
#include "common/SceneTest.h"
#include "engine/DrawNode.h"
#include "engine/SdlRenderer.h"
#include "player/Player.h"

namespace {

using Rows = std::vector<std::string>;

class HintArrowTest : public rvtest::SceneTest {
protected:
    // The board's arrow, if one shows.
    static const eng::DrawNode* arrowOf(GameBoard& board) {
        for (const eng::Node* child : board.children())
            if (const auto* arrow = dynamic_cast<const eng::DrawNode*>(child)) return arrow;
        return nullptr;
    }
    // Waits with the finger off the board until the hint flashes (or `seconds` pass).
    static bool waitForArrow(rvtest::BoardScenario& s, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            s.step();
            if (arrowOf(s.board())) return true;
        }
        return false;
    }
};

// Dragging from one end of the arrow to the other makes the hinted move, and the arrow never
// spans more than half the line.
TEST_F(HintArrowTest, DraggingAlongTheArrowMakesTheMoveTheShorterWayRound) {
    std::mt19937 random(3);
    int rowMoves = 0, columnMoves = 0, wrapped = 0;
    for (int n = 0; n < 60; ++n) {
        Rows tiles;
        for (int y = 0; y < 3; ++y) {
            std::string row;
            for (int x = 0; x < 5; ++x)
                row += (x ? " " : "") + std::to_string(1 + random() % 5);
            tiles.push_back(row);
        }
        SCOPED_TRACE(testing::Message() << tiles[0] << " / " << tiles[1] << " / " << tiles[2]);
        rvtest::BoardScenario s({"11111", "11111", "11111"}, GAME_MODE_CLASSIC, LEVEL_KIND_SCORE, n + 1);
        s.putTiles(tiles);
        s.board().hintMove.reset();
        s.board().findHintMove();
        const eng::RefPtr<ValidMove> hint = s.board().hintMove;
        // A board that matches as it stands needs no drag.
        if (!hint || hint->cells == 0) continue;
        const int span = hint->rowMove ? 5 : 3;
        EXPECT_LE(2 * std::abs(hint->cells), span);
        ASSERT_TRUE(waitForArrow(s, 20));
        const auto [from, to] = s.board().hintArrowEnds();
        // Both ends on the board, also for a move that wraps round past its edge.
        const GameBoard& board = s.board();
        const eng::Vec2 first = board.tileLayer->convertToWorldSpace(board.positionOfTileAtXY(0, 0)),
                        lastTile = board.tileLayer->convertToWorldSpace(board.positionOfTileAtXY(4, 2));
        for (const eng::Vec2 end : {board.convertToWorldSpace(from), board.convertToWorldSpace(to)}) {
            EXPECT_GE(end.x, std::min(first.x, lastTile.x) - 0.5f);
            EXPECT_LE(end.x, std::max(first.x, lastTile.x) + 0.5f);
            EXPECT_GE(end.y, std::min(first.y, lastTile.y) - 0.5f);
            EXPECT_LE(end.y, std::max(first.y, lastTile.y) + 0.5f);
        }
        (hint->rowMove ? rowMoves : columnMoves)++;
        wrapped += hint->cells < 0;
        const eng::Vec2 a = s.board().convertToWorldSpace(from), b = s.board().convertToWorldSpace(to);
        touchBegan(a);
        for (int i = 1; i <= 6; ++i)
            touchMoved(a + (b - a) * (static_cast<float>(i) / 6));
        touchEnded(b);
        s.step(5);
        EXPECT_EQ(s.board().moveCount, 1) << "state " << s.state();
        s.stepSeconds(1.2f);
        EXPECT_FALSE(arrowOf(s.board())) << "the arrow leaves after the flash";
    }
    EXPECT_GT(rowMoves, 0);
    EXPECT_GT(columnMoves, 0);
    EXPECT_GT(wrapped, 0) << "some arrows point left or up";
}

TEST_F(HintArrowTest, TheSettingsSwitchKeepsItAway) {
    rvtest::BoardScenario s({"11111", "11111", "11111"});
    s.putTiles({"1 2 3 4 5", "2 1 1 5 3", "3 4 5 2 4"});
    Player::sharedPlayer()->setHintArrowOn(false);
    s.board().hintMove.reset();
    s.board().findHintMove();
    EXPECT_FALSE(waitForArrow(s, 20));
}

TEST_F(HintArrowTest, LooksLikeAnArrowOverTheBoard) {
    auto renderer = eng::SdlRenderer::createOffscreen({640, 960});
    ASSERT_TRUE(renderer);
    eng::SdlRenderer* frame = renderer.get();
    director().setRenderer(std::move(renderer));
    rvtest::BoardScenario s({"11111", "11111", "11111"});
    s.putTiles({"1 2 3 4 5", "2 1 1 5 3", "3 4 5 2 4"});
    s.board().hintMove.reset();
    s.board().findHintMove();
    ASSERT_TRUE(waitForArrow(s, 20));
    s.stepSeconds(HintArrow::kShow + 0.1f);
    if (const char* dir = std::getenv("RV_SCREENSHOTS"))
        frame->saveFrame(std::string(dir) + "/hint-arrow.png");
    const auto [from, to] = s.board().hintArrowEnds();
    const eng::Vec2 middle = s.board().convertToWorldSpace((from + to) * 0.5f);
    const eng::Color4B shaft = frame->pixelAt(static_cast<int>(middle.x * 2), static_cast<int>(middle.y * 2));
    EXPECT_GT(shaft.r + shaft.g + shaft.b, 3 * 200) << "the white shaft between the two tiles";
}

} // namespace

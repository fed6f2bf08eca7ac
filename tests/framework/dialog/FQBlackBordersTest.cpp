/*
 * Draws the black bars beside the 320 x 480 design area and checks their geometry. A renderer that
 * keeps the corners of each triangle stands in for the screen, so positions and colours can be
 * checked without pixels. Borders at the sides and borders above and below are tried in turn.
 */
#include <gtest/gtest.h>

#include "FQFramework.x9/dialog/FQBlackBorders.h"
#include "common/SceneTest.h"

namespace {

class CornerRenderer : public eng::NullRenderer {
public:
    void drawTriangles(const eng::Texture2D* texture, std::span<const eng::Vertex> vertices,
                       std::span<const int> indices, eng::BlendMode blend) override {
        // Following the indices gives three corners per triangle, so the checks do not depend on
        // how vertices are shared.
        for (int index : indices)
            corners.push_back(vertices[static_cast<std::size_t>(index)]);
        // Passing the call on lets the base class count the draws that are checked below.
        NullRenderer::drawTriangles(texture, vertices, indices, blend);
    }
    std::vector<eng::Vertex> corners;
};

using BlackBordersTest = rvtest::SceneTest;

TEST_F(BlackBordersTest, BarsLieOutsideTheDesignArea) {
    const struct {
        eng::Vec2 border;
        eng::Rect first, second;
    } cases[] = {
        {{40, 0}, {-40, 0, 40, 480}, {320, 0, 40, 480}},
        {{0, 44}, {0, -44, 320, 44}, {0, 480, 320, 44}},
    };
    for (const auto& c : cases) {
        FQBlackBorders* borders = FQBlackBorders::node();
        borders->borderSize = c.border;
        CornerRenderer renderer;
        borders->draw(renderer, eng::AffineTransform());
        ASSERT_EQ(renderer.corners.size(), 12u);
        for (std::size_t i = 0; i < 12; ++i) {
            // Each bar is two triangles, hence six corners: 0 to 5 belong to the first bar, 6 to
            // 11 to the second. Both must arrive in one draw call.
            const eng::Rect& bar = i < 6 ? c.first : c.second;
            const eng::Vec2 p = renderer.corners[i].position;
            EXPECT_TRUE(p.x >= bar.origin.x && p.x <= bar.origin.x + bar.size.width && p.y >= bar.origin.y &&
                        p.y <= bar.origin.y + bar.size.height)
                << i;
            EXPECT_EQ(renderer.corners[i].color.a, 255);
            EXPECT_EQ(renderer.corners[i].color.r, 0);
        }
        EXPECT_EQ(renderer.draws().size(), 1u);
        EXPECT_EQ(renderer.draws()[0].triangles, 4u);
    }
}

} // namespace

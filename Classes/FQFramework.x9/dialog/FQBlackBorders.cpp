/*
 * Draws the borders as two opaque black quadrilaterals, carried through the node's own transform.
 * borderSize is read at each draw, so a new value needs no other call; with both parts 0 the
 * shapes have no area.
 */
#include "FQFramework.x9/dialog/FQBlackBorders.h"

#include <array>

#include "engine/Renderer.h"

FQBlackBorders* FQBlackBorders::node() {
    return eng::createAutoreleased(new FQBlackBorders,
                                   [](FQBlackBorders* borders) { return borders->init(); });
}

void FQBlackBorders::draw(eng::Renderer& renderer, const eng::AffineTransform& nodeToWorld) {
    constexpr float w = kDesignWidth;
    constexpr float h = kDesignHeight;
    // With x = 20 the left bar runs from -20 to 0 and the right one from 320 to 340, and y is
    // ignored.
    const float x = borderSize.x;
    const float y = borderSize.y;
    // Two quadrilaterals: the side bars when x is set, else the bars above and below.
    const std::array<eng::Vec2, 8> corners =
        x != 0 ? std::array<eng::Vec2,
                            8>{{{0, 0}, {-x, 0}, {-x, h}, {0, h}, {w, 0}, {w + x, 0}, {w + x, h}, {w, h}}}
               : std::array<eng::Vec2, 8>{
                     {{0, 0}, {0, -y}, {w, -y}, {w, 0}, {0, h}, {0, h + y}, {w, h + y}, {w, h}}};
    std::array<eng::Vertex, 8> vertices;
    for (std::size_t i = 0; i < corners.size(); ++i)
        vertices[i] = {nodeToWorld.apply(corners[i]), {}, eng::Color4B{0, 0, 0, 255}};
    // Corners go round each shape, so 0 1 2 and 0 2 3 split the first along its diagonal; the
    // second does the same from 4.
    static constexpr std::array<int, 12> indices{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    renderer.drawTriangles(nullptr, vertices, indices, eng::BlendMode::Alpha);
}

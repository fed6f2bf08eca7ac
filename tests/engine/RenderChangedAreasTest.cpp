// Drawing again only where a frame changed: the changed tiles, the cutting of triangles and
// sprites' rectangles to them, and a frame drawn in pieces over the last one that must equal the
// same frame drawn whole.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "RenderFixtures.h"
#include "engine/ChangedTiles.h"
#include "engine/DrawNode.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/SeenTexels.h"
#include "engine/Sprite.h"
#include "engine/TriangleClip.h"
#include "engine/UprightQuad.h"

namespace rvtest {
namespace {

using eng::PixelRect;

long areaOf(const std::vector<PixelRect>& areas) {
    long sum = 0;
    for (const PixelRect& area : areas)
        sum += static_cast<long>(area.w) * area.h;
    return sum;
}

bool overlapAny(const std::vector<PixelRect>& areas) {
    for (std::size_t i = 0; i < areas.size(); ++i)
        for (std::size_t j = i + 1; j < areas.size(); ++j)
            if (areas[i].intersects(areas[j])) return true;
    return false;
}

TEST(ChangedTilesTest, MarksBecomeFewDisjointTileRectangles) {
    struct Case {
        const char* what;
        std::vector<PixelRect> marks;
        std::vector<PixelRect> areas;
    } cases[] = {
        {"nothing", {}, {}},
        {"one pixel takes its tile", {{25, 5, 1, 1}}, {{24, 4, 4, 4}}},
        {"a run of tiles down the rows is one rectangle", {{0, 0, 25, 65}}, {{0, 0, 28, 68}}},
        {"runs across the words of a row",
         {{250, 0, 10, 1}, {510, 0, 4, 1}},
         {{248, 0, 12, 4}, {508, 0, 8, 4}}},
        {"the last tiles stop at the frame", {{635, 955, 40, 40}}, {{632, 952, 8, 8}}},
        {"outside the frame is nothing", {{-50, -50, 10, 10}, {700, 0, 5, 5}}, {}},
        {"the full width of tiles", {{0, 100, 640, 1}}, {{0, 100, 640, 4}}},
        {"runs apart in one row", {{0, 0, 1, 1}, {600, 0, 1, 1}}, {{0, 0, 4, 4}, {600, 0, 4, 4}}},
    };
    for (const Case& c : cases) {
        eng::ChangedTiles tiles({0, 0, 640, 960}); // tiles of 4 pixels
        for (const PixelRect& mark : c.marks)
            tiles.mark(mark);
        EXPECT_EQ(tiles.any(), !c.marks.empty() && !c.areas.empty()) << c.what;
        EXPECT_EQ(tiles.areas(), c.areas) << c.what;
    }
    // An L of marks: the rows that differ stay apart, and nothing is covered twice.
    eng::ChangedTiles tiles({0, 0, 640, 960});
    tiles.mark({0, 0, 96, 16});
    tiles.mark({0, 16, 16, 96});
    const auto areas = tiles.areas();
    EXPECT_FALSE(overlapAny(areas));
    EXPECT_EQ(areaOf(areas), 96 * 16 + 16 * 96);
}

eng::FrameVertex corner(float x, float y, float u, float v, uint8_t red) {
    return {x, y, {red, 0, 0, 255}, u, v};
}

// A frame of one colour fill of 10-pixel squares, one a row 100 pixels apart; `change` changes the
// corners of the first.
template <typename Change>
eng::FrameDraws squaresWith(int count, Change change) {
    std::vector<eng::FrameVertex> corners;
    std::vector<int> indices;
    for (int i = 0; i < count; ++i) {
        const float y = 10 + 100.0f * i;
        const int first = static_cast<int>(corners.size());
        corners.insert(corners.end(), {corner(10, y, 0, 0, 9), corner(20, y, 1, 0, 9),
                                       corner(20, y + 10, 1, 1, 9), corner(10, y + 10, 0, 1, 9)});
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    for (int i = 0; i < 4; ++i)
        change(corners[static_cast<std::size_t>(i)]);
    eng::FrameDraws frame;
    frame.reset({0, 0, 0, 255});
    frame.add(nullptr, 0, eng::BlendMode::Alpha, false, {}, corners.data(), static_cast<int>(corners.size()),
              indices.data(), static_cast<int>(indices.size()));
    return frame;
}

TEST(FrameDrawsTest, ChangesTooSmallToSeeAreKeptUntilTheyAddUp) {
    const PixelRect whole{0, 0, 640, 960};
    const eng::UnseenChange unseen{0.5f, 2};
    const eng::FrameDraws shown = squaresWith(2, [](eng::FrameVertex&) {});
    struct Case {
        const char* what;
        eng::FrameDraws frame;
        bool drawn, kept;
    } cases[] = {
        {"the same", shown, false, false},
        {"shifted by less", squaresWith(2, [](eng::FrameVertex& v) { v.x += 0.4f, v.y -= 0.4f; }), false,
         true},
        {"shifted by more", squaresWith(2, [](eng::FrameVertex& v) { v.y += 0.6f; }), true, false},
        {"a shade lighter", squaresWith(2, [](eng::FrameVertex& v) { v.color.r += 2; }), false, true},
        {"three shades lighter", squaresWith(2, [](eng::FrameVertex& v) { v.color.a -= 3; }), true, false},
        {"another part of the texture", squaresWith(2, [](eng::FrameVertex& v) { v.u += 0.01f; }), true,
         false},
        {"a square more", squaresWith(3, [](eng::FrameVertex&) {}), true, false},
    };
    for (const Case& c : cases) {
        const eng::FrameChanges changes = c.frame.changesFrom(shown, whole, unseen);
        EXPECT_EQ(!changes.areas.empty(), c.drawn) << c.what;
        EXPECT_EQ(changes.kept.size(), c.kept ? 1u : 0u) << c.what;
        // Counted exactly, every change is drawn.
        EXPECT_EQ(c.frame.changesFrom(shown, whole).areas.empty(), !c.drawn && !c.kept) << c.what;
    }

    // Kept as shown, two small shifts add up to one that is drawn.
    const auto shifted = [](float by) { return squaresWith(2, [by](eng::FrameVertex& v) { v.x += by; }); };
    eng::FrameDraws onScreen = shown, next = shifted(0.3f);
    eng::FrameChanges changes = next.changesFrom(onScreen, whole, unseen);
    next.keepShownPieces(onScreen, changes.kept);
    EXPECT_TRUE(next == onScreen) << "the kept square is where it was shown";
    changes = shifted(0.6f).changesFrom(next, whole, unseen);
    EXPECT_FALSE(changes.areas.empty()) << "the shifts added up";

    // A small change an area touches is drawn with it, wherever it was.
    eng::FrameDraws both = squaresWith(2, [](eng::FrameVertex& v) { v.x += 0.4f; });
    for (int i = 4; i < 8; ++i)
        both.vertices[static_cast<std::size_t>(i)].x += 0.4f;
    eng::FrameDraws near = both;
    near.add(nullptr, 0, eng::BlendMode::Alpha, false, {}, both.vertices.data(), 4, both.indices.data(), 6);
    near.vertices.back().x += 5; // a new square over the first one's tiles
    changes = near.changesFrom(shown, whole, unseen);
    ASSERT_EQ(changes.kept.size(), 1u) << "the touched square is drawn";
    EXPECT_EQ(changes.kept[0].firstVertex, 4) << "the far one is kept";
}

TEST(FrameDrawsTest, SpritesAreCutButShapesAndSpritesSampledOnTexelEdgesStayWhole) {
    eng::Texture2D* texture = solidTexture(64, 64, {255, 255, 255, 255});
    const int split[6] = {0, 1, 2, 0, 2, 3};
    // A 64-pixel square, one texel a pixel, from (at, at); turned, it leans by a pixel.
    auto square = [](float at, float lean) {
        return std::vector<eng::FrameVertex>{corner(at, at, 0, 0, 255), corner(at + 64, at + lean, 1, 0, 255),
                                             corner(at + 64 - lean, at + 64, 1, 1, 255),
                                             corner(at - lean, at + 64 - lean, 0, 1, 255)};
    };
    struct Case {
        const char* what;
        const eng::Texture2D* texture;
        std::vector<eng::FrameVertex> corners;
        bool cut;
    } cases[] = {
        {"a sprite sampled at texel centres", texture, square(10, 0), true},
        {"a sprite sampled on texel edges", texture, square(10.5f, 0), false},
        {"a turned sprite", texture, square(10.5f, 1), true},
        {"a shape", nullptr, square(10, 0), false},
    };
    const PixelRect areas[] = {{0, 0, 40, 40}};
    for (const Case& c : cases) {
        eng::FrameDraws frame;
        frame.reset({0, 0, 0, 255});
        frame.add(c.texture, c.texture ? c.texture->uniqueId() : 0, eng::BlendMode::Alpha, false, {},
                  c.corners.data(), 4, split, 6);
        std::vector<eng::FrameVertex> out;
        EXPECT_EQ(frame.appendCutPieces(frame.draws[0], areas, out), c.cut) << c.what;
        EXPECT_EQ(out.empty(), !c.cut) << c.what;
        for (const eng::FrameVertex& v : out)
            EXPECT_TRUE(v.x >= 0 && v.x <= 40 && v.y >= 0 && v.y <= 40) << c.what;
    }
    eng::AutoreleasePool::shared().drain(); // the texture, which no scene holds
}

TEST(FrameDrawsTest, AFullAlphaRectangleHoldsOnlyAreasInsideItAndItsClip) {
    const int split[6] = {0, 1, 2, 0, 2, 3};
    auto rectangle = [](float x0, float y0, float x1, float y1, uint8_t alpha) {
        std::vector<eng::FrameVertex> corners{corner(x0, y0, 0, 0, 255), corner(x1, y0, 1, 0, 255),
                                              corner(x1, y1, 1, 1, 255), corner(x0, y1, 0, 1, 255)};
        for (eng::FrameVertex& c : corners)
            c.color.a = alpha;
        return corners;
    };
    const PixelRect area{16, 16, 32, 32};
    struct Case {
        const char* what;
        std::vector<eng::FrameVertex> corners;
        bool clipped;
        PixelRect clip;
        bool holds;
    } cases[] = {
        {"a rectangle around it", rectangle(0, 0, 64, 64, 255), false, {}, true},
        {"the rectangle's own edges", rectangle(16, 16, 48, 48, 255), false, {}, true},
        {"a pixel short", rectangle(16, 17, 48, 48, 255), false, {}, false},
        {"not quite opaque", rectangle(0, 0, 64, 64, 254), false, {}, false},
        {"a clip around it", rectangle(0, 0, 64, 64, 255), true, {0, 0, 48, 48}, true},
        {"a clip cutting it", rectangle(0, 0, 64, 64, 255), true, {0, 0, 40, 64}, false},
    };
    for (const Case& c : cases) {
        eng::FrameDraws frame;
        frame.reset({0, 0, 0, 255});
        frame.add(nullptr, 0, eng::BlendMode::Alpha, c.clipped, c.clip, c.corners.data(), 4, split, 6);
        EXPECT_EQ(frame.fullAlphaRectangleHolds(frame.draws[0], area), c.holds) << c.what;
    }
    // Turned by a pixel, the square is not upright.
    std::vector<eng::FrameVertex> turned = rectangle(0, 0, 64, 64, 255);
    turned[1].y += 1, turned[3].y -= 1;
    eng::FrameDraws frame;
    frame.reset({0, 0, 0, 255});
    frame.add(nullptr, 0, eng::BlendMode::Alpha, false, {}, turned.data(), 4, split, 6);
    EXPECT_FALSE(frame.fullAlphaRectangleHolds(frame.draws[0], area));
}

TEST(TriangleClipTest, KeepsThePartInsideWithItsTextureAndColour) {
    // A right triangle over the square (0,0)-(10,10) with u = x / 10, v = y / 10, red = 25.5 x.
    const eng::FrameVertex triangle[3] = {corner(0, 0, 0, 0, 0), corner(10, 0, 1, 0, 255),
                                          corner(0, 10, 0, 1, 0)};
    eng::FrameVertex polygon[eng::kMostClippedCorners];
    ASSERT_EQ(eng::clipTriangle(triangle, {0, 0, 20, 20}, polygon), 3) << "inside: as it was";

    const int count = eng::clipTriangle(triangle, {2, 2, 4, 4}, polygon);
    ASSERT_GE(count, 3);
    double area = 0;
    for (int i = 0; i < count; ++i) {
        const eng::FrameVertex& a = polygon[i];
        const eng::FrameVertex& b = polygon[(i + 1) % count];
        area += a.x * b.y - b.x * a.y;
        EXPECT_GE(a.x, 2);
        EXPECT_LE(a.x, 6);
        EXPECT_GE(a.y, 2);
        EXPECT_LE(a.y, 6);
        EXPECT_NEAR(a.u, a.x / 10, 1e-5);
        EXPECT_NEAR(a.v, a.y / 10, 1e-5);
        EXPECT_NEAR(a.color.r, 25.5 * a.x, 1);
    }
    // The square (2,2)-(6,6) less its corner beyond x + y = 10: 16 - 2.
    EXPECT_NEAR(std::abs(area) / 2, 14, 1e-4);

    EXPECT_EQ(eng::clipTriangle(triangle, {8, 8, 4, 4}, polygon), 0) << "beyond the long side";
    EXPECT_EQ(eng::clipTriangle(triangle, {20, 0, 4, 4}, polygon), 0) << "beside it";
}

TEST(SeenTexelsTest, TheSeenPartIsFoundInWholeBlocksWidenedByATexel) {
    // 32 x 16 texels, clear but for texels (9, 5) and (20, 6).
    std::vector<uint8_t> rgba(32 * 16 * 4, 0);
    rgba[(5 * 32 + 9) * 4 + 3] = 1;
    rgba[(6 * 32 + 20) * 4 + 3] = 255;
    const eng::SeenTexels seen(rgba.data(), 32, 16, 32 * 4);
    struct Case {
        const char* what;
        PixelRect within, shown;
    } cases[] = {
        {"all of it: blocks 2 to 5 across, row 1", {0, 0, 32, 16}, {7, 3, 18, 6}},
        {"the left one alone", {0, 0, 16, 16}, {7, 3, 6, 6}},
        {"the edge of the query stays", {10, 0, 22, 16}, {10, 3, 15, 6}},
        {"nothing seen", {0, 9, 32, 7}, {}},
        {"beyond the texture: all of it may be", {-4, 0, 8, 8}, {-4, 0, 8, 8}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(seen.seenWithin(c.within), c.shown) << c.what;
}

TEST(UprightQuadTest, OnlyThePixelsOverSeenTexelsAreItsSeenPart) {
    // 8 x 8 texels seen only in the block at (4, 0): the right half of the top half.
    std::vector<uint8_t> rgba(8 * 8 * 4, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 4; x < 8; ++x)
            rgba[(y * 8 + x) * 4 + 3] = 255;
    const eng::SeenTexels seen(rgba.data(), 8, 8, 8 * 4);
    // The texture laid on (100,100)-(116,116), two pixels a texel, as it is and mirrored across.
    const auto quad = [](float u0, float u1) {
        const eng::FrameVertex tl = corner(100, 100, u0, 0, 255), tr = corner(116, 100, u1, 0, 255);
        const eng::FrameVertex br = corner(116, 116, u1, 1, 255), bl = corner(100, 116, u0, 1, 255);
        const eng::FrameVertex corners[6] = {tl, tr, br, tl, br, bl};
        return *eng::UprightQuad::of(corners);
    };
    // Texels 3 to 8 across and 0 to 5 down, a texel's margin included.
    EXPECT_EQ(quad(0, 1).seenPart(seen, 8, 8), (PixelRect{106, 100, 10, 10}));
    EXPECT_EQ(quad(1, 0).seenPart(seen, 8, 8), (PixelRect{100, 100, 10, 10}));
    // Laid turned, all of it.
    eng::UprightQuad turned = quad(0, 1);
    std::swap(turned.uAlongX, turned.uAlongY);
    std::swap(turned.vAlongX, turned.vAlongY);
    EXPECT_EQ(turned.seenPart(seen, 8, 8), (PixelRect{100, 100, 16, 16}));
}

TEST(UprightQuadTest, ASpriteRectangleCutStaysARectangleWithItsTexture) {
    // (10,10)-(30,20), u along x from 0 to 1 and v along y, split either way as sprites are.
    const eng::FrameVertex tl = corner(10, 10, 0, 0, 7), tr = corner(30, 10, 1, 0, 7);
    const eng::FrameVertex br = corner(30, 20, 1, 1, 7), bl = corner(10, 20, 0, 1, 7);
    const eng::FrameVertex splits[][6] = {{tl, tr, br, tl, br, bl}, {bl, tl, tr, bl, tr, br}};
    for (const auto& split : splits) {
        const auto quad = eng::UprightQuad::of(split);
        ASSERT_TRUE(quad);
        std::vector<eng::FrameVertex> cut;
        quad->appendCut({20, 0, 100, 15}, cut);
        ASSERT_EQ(cut.size(), 6u);
        for (const eng::FrameVertex& v : cut) {
            EXPECT_TRUE(v.x == 20 || v.x == 30) << v.x;
            EXPECT_TRUE(v.y == 10 || v.y == 15) << v.y;
            EXPECT_FLOAT_EQ(v.u, (v.x - 10) / 20);
            EXPECT_FLOAT_EQ(v.v, (v.y - 10) / 10);
        }
        cut.clear();
        quad->appendCut({40, 0, 10, 10}, cut);
        EXPECT_TRUE(cut.empty()) << "beside it";
    }
    eng::FrameVertex turned[6] = {tl, tr, br, tl, br, bl};
    turned[1].y = turned[2].y = 12; // a side off the upright
    EXPECT_FALSE(eng::UprightQuad::of(turned));
    eng::FrameVertex shaded[6] = {tl, tr, br, tl, br, bl};
    shaded[2].color.r = shaded[4].color.r = 200;
    EXPECT_FALSE(eng::UprightQuad::of(shaded)) << "colours that change across it";
    eng::FrameVertex bent[6] = {tl, tr, br, tl, br, bl};
    bent[2].u = bent[4].u = 0.5f;
    EXPECT_FALSE(eng::UprightQuad::of(bent)) << "a texture not laid evenly";
    const eng::FrameVertex twice[6] = {tl, tr, br, tl, tr, br};
    EXPECT_FALSE(eng::UprightQuad::of(twice)) << "one half twice";
    const eng::FrameVertex overlapping[6] = {tl, tr, br, bl, tl, tr};
    EXPECT_FALSE(eng::UprightQuad::of(overlapping)) << "halves that meet on a side";
}

// In a frame that keeps its picture, each step draws only what changed; drawing the same frame
// whole afterwards must give the same pixels.
class ChangedAreasRenderTest : public OffscreenSceneTest {
protected:
    eng::SdlRenderer::Offscreen offscreenKind() const override {
        return eng::SdlRenderer::Offscreen::Accelerated;
    }

    std::vector<uint8_t> pixels() {
        const auto rows = frame().frameRows();
        std::vector<uint8_t> copy;
        for (int y = 0; y < rows.height; ++y)
            copy.insert(copy.end(), rows.pixels + y * rows.pitch,
                        rows.pixels + y * rows.pitch + rows.width * 4);
        return copy;
    }
};

TEST_F(ChangedAreasRenderTest, PiecesDrawnOverTheLastFrameEqualTheFrameDrawnWhole) {
    auto* scene = eng::Scene::create();
    // An opaque picture over the top half, which needs no clearing under it; the frame's clear
    // colour below.
    auto* picture = eng::Sprite::createWithTexture(solidTexture(32, 24, {20, 40, 200, 255}));
    picture->setScale(10);
    picture->setPosition(160, 360);
    scene->addChild(picture, -10);
    auto* backdrop = eng::Sprite::createWithTexture(
        quarteredTexture(64, {255, 0, 0, 255}, {0, 255, 0, 255}, {255, 255, 0, 128}, {255, 255, 255, 255}));
    backdrop->setPosition(160, 240);
    scene->addChild(backdrop);
    std::vector<eng::Sprite*> movers;
    for (int i = 0; i < 6; ++i) {
        auto* mover = eng::Sprite::createWithTexture(solidTexture(30, 30, {255, 255, 255, 200}));
        mover->setPosition(40.0f + 45 * i, 100.0f + 50 * i);
        scene->addChild(mover);
        movers.push_back(mover);
    }
    // Seen only in its top-left quarter, it is drawn only there, at a scale that lays texels
    // across pixels unevenly.
    auto* cornered = eng::Sprite::createWithTexture(
        quarteredTexture(16, {255, 255, 255, 255}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}));
    cornered->setScale(1.3f);
    cornered->setPosition(60, 380);
    scene->addChild(cornered);
    auto* shapes = eng::DrawNode::create();
    scene->addChild(shapes);
    run(scene);
    ASSERT_TRUE(frame().drewLastFrame());

    for (int round = 0; round < 12; ++round) {
        // Some move a fraction of a pixel, some turn, one comes and goes, the shapes change.
        for (std::size_t i = 0; i < movers.size(); ++i) {
            movers[i]->setPosition(movers[i]->position() + eng::Vec2(0.37f * (i + 1), -0.6f));
            if (i % 2) movers[i]->setRotation(movers[i]->rotation() + 7);
        }
        cornered->setPosition(cornered->position() + eng::Vec2(9.3f, -7.1f));
        movers[3]->setVisible(round % 3 != 0);
        movers[4]->setOpacity(static_cast<uint8_t>(255 - round * 15));
        shapes->clear();
        // A cut edge is the same line only to the rasteriser's precision, so a pixel centre lying
        // exactly on it may fall to either side: these corners keep edges off pixel centres.
        const eng::Vec2 triangle[] = {
            {200.1f + round, 300.2f}, {260.3f, 310.1f + 2 * round}, {230.2f, 380.3f}};
        shapes->drawPolygon(triangle, {1, 0.5f, 0, 0.7f}, 0, {});
        step();
        ASSERT_TRUE(frame().drewLastFrame());
        const std::vector<uint8_t> inPieces = pixels();
        frame().invalidate();
        step();
        const std::vector<uint8_t> whole = pixels();
        ASSERT_EQ(inPieces.size(), whole.size());
        int worst = 0;
        std::size_t differing = 0;
        for (std::size_t i = 0; i < whole.size(); ++i) {
            const int difference = std::abs(inPieces[i] - whole[i]);
            worst = std::max(worst, difference);
            differing += difference > 0;
        }
        // Cut triangles interpolate their corners anew: a level of rounding at most, and rarely.
        EXPECT_LE(worst, 2) << "round " << round;
        EXPECT_LT(differing, whole.size() / 1000) << "round " << round;
    }
}

} // namespace
} // namespace rvtest

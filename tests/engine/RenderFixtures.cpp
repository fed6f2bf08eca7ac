/*
 * Builds small pictures in memory as SDL surfaces and wraps them in textures, compares colours
 * within a tolerance, and gives scene tests an offscreen renderer. The fixture's SetUp hands that
 * renderer to the director but keeps a plain pointer to it, so pixels are read from the same
 * renderer that draws the scene. A test has to run its scene before it reads a pixel.
 */
#include "RenderFixtures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>

namespace rvtest {
namespace {
SDL_Surface* newSurface(int w, int h) {
    return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
}

// SDL_FillRect overwrites without blending, so a translucent colour keeps its own alpha. Surface
// rows count downwards, so y = 0 is the top row.
void fill(SDL_Surface* s, int x, int y, int w, int h, eng::Color4B c) {
    const SDL_Rect r{x, y, w, h};
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
}
} // namespace

eng::Texture2D* solidTexture(int w, int h, eng::Color4B color) {
    SDL_Surface* s = newSurface(w, h);
    fill(s, 0, 0, w, h, color);
    return eng::Texture2D::createWithSurface(s);
}

eng::Texture2D* quarteredTexture(int n, eng::Color4B topLeft, eng::Color4B topRight, eng::Color4B bottomLeft,
                                 eng::Color4B bottomRight) {
    SDL_Surface* s = newSurface(2 * n, 2 * n);
    fill(s, 0, 0, n, n, topLeft);
    fill(s, n, 0, n, n, topRight);
    fill(s, 0, n, n, n, bottomLeft);
    fill(s, n, n, n, n, bottomRight);
    return eng::Texture2D::createWithSurface(s);
}

void savePng(eng::Texture2D* texture, const std::string& path) {
    IMG_SavePNG(texture->surface(), path.c_str());
}

::testing::AssertionResult near(eng::Color4B actual, eng::Color4B expected, int tolerance) {
    // Both bytes are promoted to int before the subtraction, so 250 against 253 gives -3 and a
    // distance of 3, with no wrap-around.
    auto close = [&](uint8_t a, uint8_t b) { return std::abs(a - b) <= tolerance; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b) &&
        close(actual.a, expected.a))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "colour (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ", "
           << int(actual.a) << "), expected (" << int(expected.r) << ", " << int(expected.g) << ", "
           << int(expected.b) << ", " << int(expected.a) << ")";
}

void OffscreenSceneTest::SetUp() {
    SceneTest::SetUp();
    auto renderer = eng::SdlRenderer::createOffscreen({640, 960}, offscreenKind());
    ASSERT_TRUE(renderer);
    // The skip returns before the director gets the renderer, leaving renderer_ null; an
    // overriding SetUp has to test IsSkipped() before going on.
    if (offscreenKind() == eng::SdlRenderer::Offscreen::Accelerated && !renderer->isAccelerated())
        GTEST_SKIP() << "no accelerated offscreen renderer on this machine or in this build";
    // Taken before the move below, which gives the renderer away.
    renderer_ = renderer.get();
    director().setRenderer(std::move(renderer));
}

eng::Color4B OffscreenSceneTest::pixelAtDesign(eng::Vec2 point) const {
    // The frame has two pixels per design point, so {63, 50} reads pixel (126, 100). Neither axis
    // is flipped here.
    return renderer_->pixelAt(static_cast<int>(std::floor(point.x * 2)),
                              static_cast<int>(std::floor(point.y * 2)));
}

} // namespace rvtest

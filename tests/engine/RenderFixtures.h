// Pictures made in code for the drawing tests, and a scene fixture that draws offscreen.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "common/SceneTest.h"
#include "engine/Geometry.h"
#include "engine/SdlRenderer.h"
#include "engine/Texture2D.h"

namespace rvtest {

// A texture of w x h pixels in one colour.
eng::Texture2D* solidTexture(int w, int h, eng::Color4B color);
// A square texture of 2n x 2n pixels whose quarters have the given colours.
eng::Texture2D* quarteredTexture(int n, eng::Color4B topLeft, eng::Color4B topRight, eng::Color4B bottomLeft,
                                 eng::Color4B bottomRight);
// Writes the texture as a PNG file.
void savePng(eng::Texture2D* texture, const std::string& path);

// Colours within `tolerance` on every channel.
::testing::AssertionResult near(eng::Color4B actual, eng::Color4B expected, int tolerance = 3);

// A 320 x 480 design drawn into a 640 x 960 offscreen frame.
class OffscreenSceneTest : public SceneTest {
protected:
    void SetUp() override;
    virtual eng::SdlRenderer::Offscreen offscreenKind() const {
        return eng::SdlRenderer::Offscreen::Software;
    }
    eng::SdlRenderer& frame() { return *renderer_; }
    // A pixel of the last frame at a design point.
    eng::Color4B pixelAtDesign(eng::Vec2 point) const;

private:
    eng::SdlRenderer* renderer_ = nullptr;
};

} // namespace rvtest

#include <gtest/gtest.h>

#include "RenderFixtures.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

namespace rvtest {
namespace {

// The SDL backend drops the pixels of a picture from a file once it has its own copy; the picture
// must still read right and draw in a renderer that comes later.
TEST_F(OffscreenSceneTest, APictureFromAFileOutlivesTheBackendThatCopiedIt) {
    savePng(solidTexture(20, 20, {0, 200, 0, 255}), dataDir() + "/green.png");
    eng::FileUtils::getInstance()->addSearchPath(dataDir());
    eng::RefPtr<eng::Texture2D> texture = eng::TextureCache::getInstance()->addImage("green.png");
    auto* scene = eng::Scene::create();
    auto* sprite = eng::Sprite::createWithTexture(texture);
    sprite->setPosition(100, 100);
    scene->addChild(sprite);
    run(scene);
    EXPECT_TRUE(near(pixelAtDesign({100, 100}), {0, 200, 0, 255}));
    EXPECT_TRUE(near(texture->pixelAt(3, 3), {0, 200, 0, 255}));

    auto second = eng::SdlRenderer::createOffscreen({640, 960});
    eng::SdlRenderer* frame = second.get();
    director().setRenderer(std::move(second));
    step();
    EXPECT_TRUE(near(frame->pixelAt(200, 200), {0, 200, 0, 255}));
}

} // namespace
} // namespace rvtest

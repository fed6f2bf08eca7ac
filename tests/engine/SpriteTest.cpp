/*
 * Checks how pictures become sprites: sizes in points against pixels, trimmed and turned frames,
 * failed loads and the purging of cached data. Pictures are generated, saved as real PNG files and
 * loaded back by bare name, so the search path, the decoder and the texture cache all take part.
 * Textures are shared by sprites and frames, and frames in turn keep their texture alive, which
 * the purge test relies on. Failures yield null and a log line, and the tests check both.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "RenderFixtures.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace rvtest {
namespace {

class SpriteTest : public SceneTest {
protected:
    // Adding the data directory to the search path is what lets the tests ask for "red.png"
    // without a path.
    void SetUp() override {
        SceneTest::SetUp();
        savePng(solidTexture(100, 60, {255, 0, 0, 255}), dataDir() + "/red.png");
        eng::FileUtils::getInstance()->addSearchPath(dataDir());
    }
};

TEST_F(SpriteTest, PicturesAreDrawnAtContentScaleTwo) {
    auto* sprite = eng::Sprite::create("red.png");
    ASSERT_TRUE(sprite);
    // 100 x 60 pixels divided by the content scale of 2 gives 50 x 30 points.
    EXPECT_EQ(sprite->contentSize(), eng::Size(50, 30));
    EXPECT_EQ(sprite->anchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(eng::Sprite::create("red.png")->texture(), sprite->texture()) << "loaded once";
    // The rectangle is given in texture pixels, so its 40 x 20 also halves to 20 x 10 points.
    auto* part = eng::Sprite::create("red.png", eng::Rect(10, 10, 40, 20));
    EXPECT_EQ(part->contentSize(), eng::Size(20, 10));
}

TEST_F(SpriteTest, TrimmedFramesKeepTheirOriginalSizeAndPlace) {
    // A 40 x 20 picture cut from a 100 x 100 original, 10 from its left and 30 from its top.
    auto* frame = eng::SpriteFrame::create(solidTexture(64, 64, {255, 255, 255, 255}),
                                           eng::Rect(0, 0, 40, 20), false, {10, 30}, {100, 100});
    auto* sprite = eng::Sprite::createWithSpriteFrame(frame);
    EXPECT_EQ(sprite->contentSize(), eng::Size(50, 50));
    // The result is in points measured from the bottom left: x is 10 / 2 = 5, and y is (100 - 30 -
    // 20) / 2 = 25, the gap left under the picture.
    EXPECT_EQ(sprite->quadRect(), eng::Rect(5, 25, 20, 10));
}

TEST_F(SpriteTest, MissingPicturesAndFramesYieldNoSprite) {
    EXPECT_EQ(eng::Sprite::create("nothing.png"), nullptr);
    EXPECT_TRUE(log().contains("picture nothing.png not found"));
    EXPECT_EQ(eng::Sprite::createWithSpriteFrameName("gp_nothing"), nullptr);
    EXPECT_TRUE(log().contains("sprite frame gp_nothing not found"));
    std::ofstream(dataDir() + "/broken.png") << "not a picture";
    EXPECT_EQ(eng::Sprite::create("broken.png"), nullptr);
    EXPECT_TRUE(log().contains("cannot load"));
    // The frame starts at 4 and is 8 wide, so it would reach column 12 of a texture that has 8.
    EXPECT_EQ(eng::SpriteFrame::create(solidTexture(8, 8, {}), eng::Rect(4, 0, 8, 8)), nullptr);
    EXPECT_TRUE(log().contains("outside the 8 x 8 texture"));
    // A turned frame covers its height across: 6 x 2 turned is 2 wide, 6 high.
    EXPECT_NE(eng::SpriteFrame::create(solidTexture(8, 8, {}), eng::Rect(6, 0, 6, 2), true, {}, {6, 2}),
              nullptr);
    EXPECT_EQ(eng::SpriteBatchNode::create("nothing.png"), nullptr);
}

TEST_F(SpriteTest, PicturesLoadedTogetherAreEachLoadedOnceAndFaultsReportedOnce) {
    savePng(solidTexture(30, 20, {0, 0, 255, 255}), dataDir() + "/blue.png");
    // A valid PNG signature gets the file past the format check; the text after it is then read as
    // a chunk header, whose first four bytes give a length far beyond the end of the file.
    std::ofstream(dataDir() + "/broken.png") << "\x89PNG\r\n\x1a\nnot a picture";
    auto* cache = eng::TextureCache::getInstance();
    eng::Texture2D* red = cache->addImage("red.png");
    const std::vector<eng::Texture2D*> loaded =
        cache->addImages({"blue.png", "red.png", "nothing.png", "broken.png", "blue.png"});
    // The result has one entry per requested name, in request order, with null for a failure and
    // the same texture for a repeated name.
    ASSERT_EQ(loaded.size(), 5u);
    ASSERT_NE(loaded[0], nullptr);
    EXPECT_EQ(loaded[0]->pixelsWide(), 30);
    EXPECT_EQ(loaded[0]->pixelAt(0, 0), eng::Color4B(0, 0, 255, 255));
    EXPECT_EQ(loaded[1], red) << "already cached";
    EXPECT_EQ(loaded[2], nullptr);
    EXPECT_EQ(loaded[3], nullptr);
    EXPECT_EQ(loaded[4], loaded[0]) << "read once";
    EXPECT_EQ(cache->addImage("blue.png"), loaded[0]);
    // Only red and blue are counted: failed loads leave no entry behind.
    EXPECT_EQ(cache->count(), 2u);
    EXPECT_EQ(log().count("picture nothing.png not found"), 1);
    EXPECT_EQ(log().count("broken.png: a chunk runs past the end of the file"), 1);
}

TEST_F(SpriteTest, PurgingDropsOnlyWhatNothingUses) {
    auto* cache = eng::SpriteFrameCache::getInstance();
    eng::Texture2D* sheet = eng::TextureCache::getInstance()->addImage("red.png");
    cache->addSpriteFrame(eng::SpriteFrame::create(sheet, eng::Rect(0, 0, 10, 10)), "used");
    cache->addSpriteFrame(eng::SpriteFrame::create(sheet, eng::Rect(10, 0, 10, 10)), "unused");
    auto* scene = eng::Scene::create();
    scene->addChild(eng::Sprite::createWithSpriteFrameName("used"));
    run(scene);

    director().purgeCachedData();
    // The sprite in the scene still uses this frame, and the frame uses the sheet, so both survive
    // while "unused" goes.
    EXPECT_NE(cache->spriteFrameByName("used"), nullptr);
    EXPECT_EQ(cache->spriteFrameByName("unused"), nullptr);
    EXPECT_EQ(eng::TextureCache::getInstance()->count(), 1u);

    scene->removeAllChildren();
    step();
    director().purgeCachedData();
    // A single purge has to empty both caches, so frames must be let go before textures are looked
    // at; otherwise the sheet would still count as used.
    EXPECT_EQ(cache->count(), 0u);
    EXPECT_EQ(eng::TextureCache::getInstance()->count(), 0u) << "the frames held the last reference";
}

} // namespace
} // namespace rvtest

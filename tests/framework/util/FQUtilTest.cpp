/*
 * Verifies how design coordinates, scales and sprite rows are computed from a shared manager that
 * reads the screen once, when it is created. A test must therefore set the design size before the
 * first helper call, or destroy the manager and let the next call build a new one. The later tests
 * read the log to check the dump and the named counters.
 */
#include <gtest/gtest.h>

#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "common/SceneTest.h"
#include "engine/Node.h"

namespace {

class FQUtilTest : public rvtest::SceneTest {
protected:
    void design(float height) {
        director().setDesignResolutionSize(320, height, eng::ResolutionPolicy::ExactFit);
    }
};

TEST_F(FQUtilTest, TallDesignLiftsContentBy44Points) {
    design(568);
    EXPECT_EQ(FQUtil::sharedManager()->aspectSixteenNine, 1);
    EXPECT_EQ(FQccp(0, 0), eng::Vec2(0, 44));
    EXPECT_EQ(FQccp(320, 480), eng::Vec2(320, 524));
    // The lift is half the extra height, (568 - 480) / 2 = 44, so a rectangle starting at -44
    // lands on 0 and covers the whole screen.
    EXPECT_EQ(FQrect(0, -44, 320, 568), eng::Rect(0, 0, 320, 568));
    EXPECT_EQ(FQconvertToDesignResolution(FQccp(12, 34)), eng::Vec2(12, 34));
}

TEST_F(FQUtilTest, OnlyExactly568CountsAsTall) {
    for (float height : {480.0f, 567.0f, 569.0f}) {
        // Drops the manager left by the previous height; otherwise the old values would be tested
        // again.
        FQUtil::destroyInstance();
        design(height);
        SCOPED_TRACE(height);
        EXPECT_EQ(FQUtil::sharedManager()->aspectSixteenNine, 0);
        EXPECT_EQ(FQccp(17, 23), eng::Vec2(17, 23));
        EXPECT_EQ(FQUtil::sharedManager()->actualScreenOffset, eng::Vec2(0, 0));
    }
}

TEST_F(FQUtilTest, RawScalesCarryTheDirectorContentScale) {
    EXPECT_FLOAT_EQ(FQscale(1), 1);
    // The raw variants multiply by the content scale, which is 2 in this fixture; the plain ones
    // do not.
    EXPECT_FLOAT_EQ(FQscaleRaw(1), 2);
    EXPECT_FLOAT_EQ(FQscaleXRaw(3), 6);
    EXPECT_FLOAT_EQ(FQscaleChildRaw(0.5f), 1);
    EXPECT_EQ(FQPBNccp(4, 6), eng::Vec2(4, 6));
}

TEST_F(FQUtilTest, ValuesAreTakenOnceAtCreation) {
    FQUtil::sharedManager();
    design(568);
    EXPECT_EQ(FQccp(0, 0), eng::Vec2(0, 0));
    FQUtil::destroyInstance();
    EXPECT_EQ(FQccp(0, 0), eng::Vec2(0, 44));
}

TEST_F(FQUtilTest, MovingTheAnchorKeepsThePicture) {
    eng::RefPtr<eng::Node> node = eng::Node::create();
    node->setContentSize({40, 20});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(100, 100);
    // The lower left corner is at 100 - 40 / 2 = 80 and 100 - 20 / 2 = 90. The new anchor sits
    // there, so the position moves to it and the box stays put.
    FQSprite(node, {0, 0});
    EXPECT_EQ(node->position(), eng::Vec2(80, 90));
    EXPECT_EQ(node->anchorPoint(), eng::Vec2(0, 0));
    EXPECT_EQ(node->boundingBox().origin, eng::Vec2(80, 90));
}

TEST_F(FQUtilTest, RowIsCentredWithItsGaps) {
    // Keeps the nodes alive, since row holds bare pointers.
    std::vector<eng::RefPtr<eng::Node>> owned;
    std::vector<eng::Node*> row;
    for (float width : {20.0f, 40.0f, 10.0f}) {
        owned.emplace_back(eng::Node::create());
        owned.back()->setContentSize({width, 10});
        owned.back()->setPosition(0, 77);
        row.push_back(owned.back());
    }
    owned[1]->setScaleX(0.5f); // drawn 20 wide
    row.push_back(nullptr);
    row.push_back(owned[0]); // after the end marker: not part of the row
    // Row: 20 + 5 + 20 + 5 + 10 = 60, centred on 160 it spans 130..190.
    EXPECT_EQ(FQalignSpritesHorizontalAtX(160, 5, 0, row), eng::Vec2(140, 77));
    // The result is the sprite's centre: 130 + 20 + 5 + 20 / 2 = 165. The y comes from the sprite
    // itself.
    EXPECT_EQ(FQalignSpritesHorizontalAtX(160, 5, 1, row), eng::Vec2(165, 77));
    EXPECT_EQ(FQalignSpritesHorizontalAtX(160, 5, 2, row), eng::Vec2(185, 77));
    // An index past the row matches no sprite and yields the left edge with y 0.
    EXPECT_EQ(FQalignSpritesHorizontalAtX(160, 5, 7, row), eng::Vec2(130, 0));
    FQUtil::sharedManager()->halveWidths = true;
    // Widths halve but gaps do not: 10 + 5 + 10 + 5 + 5 = 35 starts at 142.5, and the third centre
    // is 142.5 + 30 + 2.5 = 175.
    EXPECT_EQ(FQalignSpritesHorizontalAtX(160, 5, 2, row), eng::Vec2(175, 77));
}

TEST_F(FQUtilTest, DumpWritesEveryValueInOrder) {
    design(568);
    FQdumpScreenDesignParams(2);
    const auto& lines = log().lines();
    // Must stop the test on a mismatch, because the fixed indexes below would read past the end.
    ASSERT_EQ(lines.size(), 26u);
    EXPECT_EQ(lines.front(), "--- FQdumpScreenDesignParams (START) ---");
    EXPECT_EQ(lines[1], "FQUtilMgr.screenSize = 320, 568");
    EXPECT_EQ(lines[2], "FQUtilMgr.actualScreenOffset = 0, 44");
    EXPECT_EQ(lines[5], "FQccp(0,0) = 0.000000, 44.000000");
    EXPECT_EQ(lines[8], "FQrect(0,-44,320,568) = 0.000000, 0.000000, 320.000000, 568.000000");
    EXPECT_EQ(lines[13], "FQscaleRaw(2.000000) = 4.000000");
    EXPECT_EQ(lines[17], "FQsize(2.000000,2.000000) = 2.000000, 2.000000");
    EXPECT_EQ(lines[24], "FQParticleScale(2.000000) = 2.000000");
    EXPECT_EQ(lines.back(), "--- FQdumpScreenDesignParams (END) ---");
}

TEST_F(FQUtilTest, CountersStartAtEitherSideOfZero) {
    FQUtil* util = FQUtil::sharedManager();
    util->_counterIncrease("tiles");
    util->_counterIncrease("tiles");
    util->_counterDecrease("bombs");
    util->_counterPrint("tiles");
    util->_counterPrint("bombs");
    util->_counterPrint("locks");
    EXPECT_EQ(log().lines(), (std::vector<std::string>{"key:tiles  Value:2", "key:bombs  Value:-1",
                                                       "key:locks  Value is nil"}));
    log().clear();
    util->_counterPrintAll();
    // Two lines, not three: printing the absent "locks" did not create it. Counting lines avoids
    // relying on their order.
    EXPECT_EQ(log().lines().size(), 2u);
}

} // namespace

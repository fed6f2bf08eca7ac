// Score pop-ups keep apart from each other and inside the board for the whole of their rise.
#include <gtest/gtest.h>

#include <vector>

#include "board/PopUpPlacement.h"

namespace {

const eng::Rect kBoard(0, 0, 300, 300);
const eng::Size kLabel(40, 20);
constexpr float kRise = 25;

eng::Rect boxAt(eng::Vec2 centre) {
    return {centre.x - kLabel.width / 2, centre.y - kLabel.height / 2, kLabel.width, kLabel.height};
}

bool overlap(const eng::Rect& a, const eng::Rect& b) {
    const eng::Rect both = a.intersection(b);
    return both.size.width > 0 && both.size.height > 0;
}

TEST(PopUpPlacementTest, AFreePlaceInsideTheBoardIsKept) {
    EXPECT_EQ(PopUpPlacement::place({150, 150}, kLabel, kRise, kBoard, {}), eng::Vec2(150, 150));
}

TEST(PopUpPlacementTest, ThePopUpRisesInsideTheBoardFromEveryEdge) {
    for (const eng::Vec2 wanted :
         {eng::Vec2(150, 295), eng::Vec2(2, 150), eng::Vec2(299, 1), eng::Vec2(150, -30)}) {
        const eng::Rect box = boxAt(PopUpPlacement::place(wanted, kLabel, kRise, kBoard, {}));
        EXPECT_GE(box.minX(), kBoard.minX());
        EXPECT_LE(box.maxX(), kBoard.maxX());
        EXPECT_GE(box.minY(), kBoard.minY());
        EXPECT_LE(box.maxY() + kRise, kBoard.maxY());
    }
}

// Groups that pop at once, side by side or at the same cell, each get a place of their own.
TEST(PopUpPlacementTest, PopUpsOfOneMomentDoNotOverlap) {
    const std::vector<eng::Vec2> groups = {{150, 150}, {160, 150}, {150, 150},
                                           {170, 155}, {150, 280}, {150, 280}};
    std::vector<eng::Rect> placed;
    for (const eng::Vec2 wanted : groups) {
        const eng::Vec2 at = PopUpPlacement::place(wanted, kLabel, kRise, kBoard, placed);
        for (const eng::Rect& other : placed)
            EXPECT_FALSE(overlap(boxAt(at), other)) << at.x << "," << at.y;
        EXPECT_LE(boxAt(at).maxY() + kRise, kBoard.maxY());
        placed.push_back(boxAt(at));
    }
}

TEST(PopUpPlacementTest, ABoardNarrowerThanTheLabelCentresIt) {
    const eng::Rect narrow(100, 0, 20, 300);
    EXPECT_FLOAT_EQ(PopUpPlacement::place({0, 100}, kLabel, kRise, narrow, {}).x, 110);
}

} // namespace

// The layout's outline: the rectangles that clip the board area and the border pieces of a cell.
#include <gtest/gtest.h>

#include "board/BoardOutline.h"

namespace {

// One string per row, top first; '1' a slot.
SlotFlags slotsOf(const std::vector<std::string>& rows) {
    SlotFlags slots{};
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x)
            slots[cellIndex(x, y)] = rows[y][x] == '1';
    return slots;
}

std::vector<BorderPiece> piecesOf(const std::vector<std::string>& rows, int x, int y) {
    return BoardOutline::borderPieces(slotsOf(rows), static_cast<int>(rows[0].size()),
                                      static_cast<int>(rows.size()), x, y);
}

TEST(BoardOutlineTest, ARectangleIsClippedByOneRectangleAndAnLByTwo) {
    const std::vector<eng::Rect> rect = BoardOutline::clipRectangles(slotsOf({"111", "111"}), 3, 2, 50);
    ASSERT_EQ(rect.size(), 1u);
    EXPECT_EQ(rect[0], eng::Rect({-0.5f, -0.5f}, {150.5f, 100.5f}));

    // Column 0 is whole; columns 1 and 2 only in the bottom row.
    const std::vector<eng::Rect> l = BoardOutline::clipRectangles(slotsOf({"100", "100", "111"}), 3, 3, 10);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0], eng::Rect({-0.5f, -0.5f}, {10.5f, 30.5f}));
    EXPECT_EQ(l[1], eng::Rect({9.5f, -0.5f}, {20.5f, 10.5f}));

    // A hole splits a column; the right column joins the lower part only where all its rows are
    // free slots.
    const std::vector<eng::Rect> split = BoardOutline::clipRectangles(slotsOf({"11", "01", "11"}), 2, 3, 10);
    ASSERT_EQ(split.size(), 3u);
    EXPECT_EQ(split[0], eng::Rect({-0.5f, 19.5f}, {20.5f, 10.5f})) << "the top row, both columns";
    EXPECT_EQ(split[1], eng::Rect({-0.5f, -0.5f}, {20.5f, 10.5f})) << "the bottom row, both columns";
    EXPECT_EQ(split[2], eng::Rect({9.5f, 9.5f}, {10.5f, 10.5f}));
}

// At the frame the rectangles end inside the cells; where two meet they keep their overlap.
TEST(BoardOutlineTest, TheRectanglesStopShortOfTheFrameOnly) {
    const auto inset = [](const std::vector<std::string>& rows, float tile) {
        const SlotFlags slots = slotsOf(rows);
        const int cols = static_cast<int>(rows[0].size()), count = static_cast<int>(rows.size());
        return BoardOutline::insetAtTheFrame(BoardOutline::clipRectangles(slots, cols, count, tile), slots,
                                             cols, count, tile, 1);
    };
    EXPECT_EQ(inset({"111", "111"}, 50), std::vector<eng::Rect>{eng::Rect(1, 1, 148, 98)});
    // The bottom row's right part meets column 0 on its left.
    EXPECT_EQ(inset({"100", "100", "111"}, 10),
              (std::vector<eng::Rect>{eng::Rect(1, 1, 9, 28), eng::Rect(9.5f, 1, 19.5f, 8)}));
    // Around a hole: the top row meets the right column below it, which meets both rows.
    EXPECT_EQ(inset({"11", "01", "11"}, 10),
              (std::vector<eng::Rect>{eng::Rect(1, 19.5f, 18, 9.5f), eng::Rect(1, 1, 18, 9),
                                      eng::Rect(11, 9.5f, 8, 10.5f)}));
}

TEST(BoardOutlineTest, ALoneSlotHasFourOuterCornersAndFourCentredShortEdges) {
    const std::vector<BorderPiece> pieces = piecesOf({"000", "010", "000"}, 1, 1);
    ASSERT_EQ(pieces.size(), 8u);
    int corners = 0;
    for (const BorderPiece& p : pieces) {
        SCOPED_TRACE(p.picture);
        if (p.picture == "gp_borderCorner") {
            ++corners;
            EXPECT_FLOAT_EQ(p.anchor.x, 0.2105263f);
            continue;
        }
        EXPECT_EQ(p.picture, "gp_borderShort");
        EXPECT_FLOAT_EQ(p.anchor.x, 0.5f);
    }
    EXPECT_EQ(corners, 4);
    // Top-left corner first, unrotated, then top-right turned by 90 degrees.
    EXPECT_EQ(pieces[0].offset, eng::Vec2(-1, 1));
    EXPECT_FLOAT_EQ(pieces[0].rotation, 0);
    EXPECT_EQ(pieces[1].offset, eng::Vec2(1, 1));
    EXPECT_FLOAT_EQ(pieces[1].rotation, 90);
}

TEST(BoardOutlineTest, ARowOfThreeHasLongMiddleEdgesAndShortEndsShiftedFromTheirCorners) {
    const std::vector<std::string> row = {"111"};
    struct Edge {
        const char* picture;
        float anchorX;
        eng::Vec2 offset;
    };
    auto edges = [&](int x) {
        std::vector<Edge> found;
        for (const BorderPiece& p : piecesOf(row, x, 0))
            if (p.picture != "gp_borderCorner" && p.picture != "gp_borderInterCorner")
                found.push_back({p.picture == "gp_borderLong" ? "long" : "short", p.anchor.x, p.offset});
        return found;
    };
    const std::vector<Edge> middle = edges(1);
    ASSERT_EQ(middle.size(), 2u) << "top and bottom only";
    for (const Edge& e : middle) {
        EXPECT_STREQ(e.picture, "long");
        EXPECT_FLOAT_EQ(e.anchorX, 0.5f);
    }
    // Left end: corners on the left, so top and bottom shift right (0.359); its left edge has
    // corners at both ends.
    const std::vector<Edge> left = edges(0);
    ASSERT_EQ(left.size(), 3u);
    EXPECT_STREQ(left[0].picture, "short");
    EXPECT_FLOAT_EQ(left[0].anchorX, 0.359f);
    EXPECT_FLOAT_EQ(left[1].anchorX, 0.359f);
    EXPECT_FLOAT_EQ(left[2].anchorX, 0.5f);
    const std::vector<Edge> right = edges(2);
    ASSERT_EQ(right.size(), 3u);
    EXPECT_FLOAT_EQ(right[0].anchorX, 0.641f);
    EXPECT_FLOAT_EQ(right[1].anchorX, 0.641f);
}

TEST(BoardOutlineTest, InnerCornersWhereTheDiagonalCellIsASlot) {
    // The bend of an L: cell (1, 1) has a hole above it and a slot up-left of it.
    const std::vector<BorderPiece> pieces = piecesOf({"10", "11"}, 1, 1);
    ASSERT_FALSE(pieces.empty());
    EXPECT_EQ(pieces[0].picture, "gp_borderInterCorner") << "top side open, the cell up-left is a slot";
    EXPECT_EQ(pieces[0].offset, eng::Vec2(-1, 1));
    EXPECT_FLOAT_EQ(pieces[0].rotation, -90);
    EXPECT_EQ(pieces[0].anchor, eng::Vec2(0, 1));
}

} // namespace

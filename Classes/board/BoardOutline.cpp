/*
 * Turns the board's slot layout into the shapes that frame it: rectangles that cover the slots,
 * and border pieces around a single cell. The result of clipRectangles goes through
 * insetAtTheFrame, which works the cells back out of each rectangle, so both need the same slots,
 * size and tileSize, and the half-unit margins must match. Board rows count down the screen while
 * rectangle y counts up, hence the flips with rows - 1. borderPieces stands apart from the other
 * two.
 */
#include "board/BoardOutline.h"

#include <array>
#include <cmath>

namespace {

// A cell off the board counts as no slot, so the rim is treated like the edge of a hole. The
// bounds are tested first, as the index is only valid inside them.
bool slotAt(const SlotFlags& slots, int cols, int rows, int x, int y) {
    return x >= 0 && x < cols && y >= 0 && y < rows && slots[cellIndex(x, y)];
}

constexpr eng::Vec2 kOuterCornerAnchor{0.2105263f, 0.7894737f};
constexpr eng::Vec2 kInnerCornerAnchor{0, 1};
// Anchors that shift a short edge piece away from the corner at one of its ends, along the piece's
// own x axis.
constexpr float kAwayFromStart = 0.359f;
constexpr float kAwayFromEnd = 0.641f;

const char* edgePicture(bool startCorner, bool endCorner) {
    return startCorner || endCorner ? "gp_borderShort" : "gp_borderLong";
}

// With corners at both ends or at neither, the piece is centred. With one only at the start, the
// anchor 0.359 puts the piece's middle 0.141 of its length further along, clear of that corner.
float edgeAnchor(bool first, bool second, float onlyFirst, float onlySecond) {
    if (first == second) return 0.5f;
    return first ? onlyFirst : onlySecond;
}

} // namespace

// Covers each slot by exactly one rectangle. The scan goes column by column; the first free cell
// grows down as far as it can, then right while the whole next column strip is free. On a 2 x 2
// board with a hole at (1, 1), column 0 becomes one rectangle and (1, 0) another.
std::vector<eng::Rect> BoardOutline::clipRectangles(const SlotFlags& slots, int cols, int rows,
                                                    float tileSize) {
    constexpr int kHole = -2;
    constexpr int kFree = -1;
    std::array<int, kBoardCells> mark{};
    for (int x = 0; x < cols; ++x)
        for (int y = 0; y < rows; ++y)
            mark[cellIndex(x, y)] = slots[cellIndex(x, y)] ? kFree : kHole;

    std::vector<eng::Rect> rects;
    for (int x = 0; x < cols; ++x) {
        for (int y = 0; y < rows; ++y) {
            if (mark[cellIndex(x, y)] != kFree) continue;
            const int k = static_cast<int>(rects.size());
            int y2 = y;
            while (y2 + 1 < rows && mark[cellIndex(x, y2 + 1)] == kFree)
                ++y2;
            int x2 = x;
            for (bool grows = true; grows && x2 + 1 < cols;) {
                // One taken or missing cell in the strip ends the growth, which keeps the shape a
                // full rectangle.
                for (int r = y; r <= y2 && grows; ++r)
                    grows = mark[cellIndex(x2 + 1, r)] == kFree;
                if (grows) ++x2;
            }
            // Marked cells are no longer free, so later rectangles neither start on them nor grow
            // over them.
            for (int c = x; c <= x2; ++c)
                for (int r = y; r <= y2; ++r)
                    mark[cellIndex(c, r)] = k;
            const float w = static_cast<float>(x2 - x + 1);
            const float h = static_cast<float>(y2 - y + 1);
            // The left and bottom edges lie half a unit outside the cells, the right and top edges
            // exactly on them, so neighbours overlap slightly. With 10 rows and tiles of 40, rows
            // 0 to 1 give y 319.5 and height 80.5, which ends at 400.
            rects.push_back({{x * tileSize - 0.5f, (rows - 1 - y2) * tileSize - 0.5f},
                             {w * tileSize + 0.5f, h * tileSize + 0.5f}});
        }
    }
    return rects;
}

// Pulls in the sides of each rectangle that lie on the frame. A side touched by even one slot
// stays as it was, since moving it would open a gap towards the neighbouring rectangle.
std::vector<eng::Rect> BoardOutline::insetAtTheFrame(std::vector<eng::Rect> rects, const SlotFlags& slots,
                                                     int cols, int rows, float tileSize, float inset) {
    const auto slot = [&](int x, int y) {
        return x >= 0 && x < cols && y >= 0 && y < rows && slots[cellIndex(x, y)];
    };
    // Rounds to the nearest count, as a plain cast could lose a cell to float error.
    const auto cells = [tileSize](float length) { return static_cast<int>(std::lround(length / tileSize)); };
    for (eng::Rect& rect : rects) {
        // Back to the cells the rectangle covers; row `top` is the highest on the screen.
        const int left = cells(rect.minX() + 0.5f), width = cells(rect.size.width - 0.5f);
        const int height = cells(rect.size.height - 0.5f);
        // With 10 rows and tiles of 40, y 319.5 gives 8 and so bottom 1; a height of two cells
        // then gives top 0.
        const int bottom = rows - 1 - cells(rect.minY() + 0.5f), top = bottom - height + 1;
        bool metLeft = false, metRight = false, metBelow = false, metAbove = false;
        for (int y = top; y <= bottom; ++y) {
            metLeft = metLeft || slot(left - 1, y);
            metRight = metRight || slot(left + width, y);
        }
        for (int x = left; x < left + width; ++x) {
            metBelow = metBelow || slot(x, bottom + 1);
            metAbove = metAbove || slot(x, top - 1);
        }
        float x0 = rect.minX(), y0 = rect.minY(), x1 = rect.maxX(), y1 = rect.maxY();
        // Measured from the cell edge and not from the old side, so the half-unit margin goes too.
        if (!metLeft) x0 = left * tileSize + inset;
        if (!metBelow) y0 = (rows - 1 - bottom) * tileSize + inset;
        if (!metRight) x1 = (left + width) * tileSize - inset;
        if (!metAbove) y1 = (rows - top) * tileSize - inset;
        rect = eng::Rect(x0, y0, x1 - x0, y1 - y0);
    }
    return rects;
}

// Whether (x, y) is itself a slot is not tested, so the caller should ask for slots only. A slot
// with four slot neighbours gives no pieces; a lone slot gives eight, four corners and four short
// edges.
std::vector<BorderPiece> BoardOutline::borderPieces(const SlotFlags& slots, int cols, int rows, int x,
                                                    int y) {
    auto slot = [&](int dx, int dy) { return slotAt(slots, cols, rows, x + dx, y + dy); };
    // True means the side is open: it borders a hole or the rim.
    const bool top = !slot(0, -1);
    const bool bottom = !slot(0, 1);
    const bool left = !slot(-1, 0);
    const bool right = !slot(1, 0);
    std::vector<BorderPiece> pieces;

    // One end of an open top or bottom side: an outer corner where the crossing side is open too,
    // an inner corner where the diagonal cell is a slot. True when a corner was put.
    auto corner = [&](bool crossingOpen, bool diagonalSlot, float outerRotation, float innerRotation,
                      eng::Vec2 offset) {
        // The crossing side is asked first, so an outer corner wins even when the diagonal cell is
        // a slot.
        if (crossingOpen)
            pieces.push_back({"gp_borderCorner", kOuterCornerAnchor, outerRotation, offset});
        else if (diagonalSlot)
            pieces.push_back({"gp_borderInterCorner", kInnerCornerAnchor, innerRotation, offset});
        return crossingOpen || diagonalSlot;
    };

    // Offsets point from the cell's middle with y up, so the top side is +1 here although its
    // neighbour is at row -1.
    if (top) {
        const bool l = corner(left, slot(-1, -1), 0, -90, {-1, 1});
        const bool r = corner(right, slot(1, -1), 90, 180, {1, 1});
        pieces.push_back({edgePicture(l, r), {edgeAnchor(l, r, kAwayFromStart, kAwayFromEnd), 0}, 0, {0, 1}});
    }
    if (bottom) {
        const bool l = corner(left, slot(-1, 1), -90, 0, {-1, -1});
        const bool r = corner(right, slot(1, 1), 180, 90, {1, -1});
        pieces.push_back(
            {edgePicture(l, r), {edgeAnchor(l, r, kAwayFromStart, kAwayFromEnd), 1}, 0, {0, -1}});
    }
    // The vertical sides put no corners, only make room for them. Outer ones came with the top or
    // bottom side above; an inner one is put by the diagonal cell, for its own open bottom or top.
    // Adding them here would double them.
    if (left) {
        const bool up = top || slot(-1, -1);
        const bool down = bottom || slot(-1, 1);
        pieces.push_back(
            {edgePicture(up, down), {edgeAnchor(up, down, kAwayFromStart, kAwayFromEnd), 1}, 90, {-1, 0}});
    }
    if (right) {
        const bool up = top || slot(1, -1);
        const bool down = bottom || slot(1, 1);
        // Turned the opposite way from the left side, so the upper end is now the end of the
        // piece's x axis and the two anchors swap.
        pieces.push_back(
            {edgePicture(up, down), {edgeAnchor(up, down, kAwayFromEnd, kAwayFromStart), 1}, -90, {1, 0}});
    }
    return pieces;
}

// The shape of a layout drawn around its slots: the few rectangles that cover them for clipping,
// and the border pieces of each cell. Pure geometry, so the scene code only places sprites.
#pragma once

#include <string>
#include <vector>

#include "board/LineDrag.h"
#include "engine/Geometry.h"

struct BorderPiece {
    std::string picture;
    eng::Vec2 anchor;
    float rotation = 0;
    // From the cell's centre, in half tiles: (-1, 1) is the top-left corner.
    eng::Vec2 offset;
};

class BoardOutline {
public:
    // Rectangles in tile units (S = 1 is one cell), y up from the board's bottom, each grown by half
    // a point on its lower-left and its size by half a point so neighbours meet without a seam;
    // `tileSize` converts them to points. Columns are swept from the left, each rectangle taken
    // downwards, then to the right while the next column's cells of its rows are all free slots.
    static std::vector<eng::Rect> clipRectangles(const SlotFlags& slots, int cols, int rows, float tileSize);
    // The same rectangles drawn in by `inset` on every side that no other one meets: the plates
    // stop short of the cells' edge, and a dragged line must not show in the strip between them
    // and the frame. Sides that meet keep their overlap, so no seam opens.
    static std::vector<eng::Rect> insetAtTheFrame(std::vector<eng::Rect> rects, const SlotFlags& slots,
                                                  int cols, int rows, float tileSize, float inset);

    // The border pieces of slot (x, y): corners first, then the edge of each open side.
    static std::vector<BorderPiece> borderPieces(const SlotFlags& slots, int cols, int rows, int x, int y);
};

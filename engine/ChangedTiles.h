// The parts of a frame that changed, gathered on a coarse grid of tiles so that many small
// changes (a sky of drifting stars) become a few rectangles to draw again.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/FrameDraws.h"

namespace eng {

class ChangedTiles {
public:
    // At most this many tile columns, so that a row of tiles is one word.
    static constexpr int kMostColumns = 64;
    static constexpr int kSmallestTile = 8;

    explicit ChangedTiles(PixelRect whole);
    // Every tile the rectangle touches changed (its parts outside the frame are ignored).
    void mark(const PixelRect& changed);
    bool any() const;
    // Whether a tile the rectangle touches is marked.
    bool touches(const PixelRect& area) const;
    // The marked tiles as rectangles within the frame: runs of a row, joined with the same runs of
    // the rows below.
    std::vector<PixelRect> areas() const;

private:
    // The tiles a rectangle touches: its columns' bits and its rows (none when last < first).
    struct Span {
        uint64_t columns;
        int firstRow, lastRow;
    };
    Span spanOf(const PixelRect& area) const;

    PixelRect whole_;
    int tile_ = kSmallestTile;
    std::vector<uint64_t> rows_;
};

} // namespace eng

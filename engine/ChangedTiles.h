// The parts of a frame that changed, gathered on a coarse grid of tiles so that many small
// changes (a sky of drifting stars) become a few rectangles to draw again.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/FrameDraws.h"

namespace eng {

class ChangedTiles {
public:
    // At most this many tile columns, so that a row of tiles is three words.
    static constexpr int kMostColumns = 192;
    // Tiles are whole blocks of the 4 x 4 pixels a software rasteriser shades at once, so that an
    // area drawn again shades no pixel outside it.
    static constexpr int kSmallestTile = 4;
    static constexpr int kTileStep = 4;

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
    using Row = std::array<uint64_t, kMostColumns / 64>;
    // The tiles a rectangle touches: its columns' bits and its rows (none when last < first).
    struct Span {
        Row columns;
        int firstRow, lastRow;
    };
    Span spanOf(const PixelRect& area) const;

    PixelRect whole_;
    int tile_ = kSmallestTile;
    std::vector<Row> rows_;
};

} // namespace eng

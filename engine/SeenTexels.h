// Where a texture's texels can be seen (alpha above zero), in blocks of a few texels, so that the
// parts of a sprite's rectangle that only sample clear texels need not be drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/FrameDraws.h"

namespace eng {

class SeenTexels {
public:
    static constexpr int kBlock = 4;

    // From RGBA rows, top first.
    SeenTexels(const uint8_t* pixels, int width, int height, int pitch);
    // In texels: the smallest rectangle of `within` that holds all its seen texels, widened by a
    // texel each way for filtering (and kept in `within`); empty when none is seen.
    PixelRect seenWithin(const PixelRect& within) const;

private:
    // Seen blocks among columns [c0, c1) and rows [r0, r1).
    uint32_t seenBlocks(int c0, int r0, int c1, int r1) const;
    // Where the sum of the blocks before column c and row r is kept.
    std::size_t sumAt(int c, int r) const { return static_cast<std::size_t>(r) * (columns_ + 1) + c; }

    int width_, height_, columns_, rows_;
    std::vector<uint32_t> sums_; // a summed-area table of seen blocks, (columns_ + 1) x (rows_ + 1)
};

} // namespace eng

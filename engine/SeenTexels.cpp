#include "engine/SeenTexels.h"

#include <algorithm>

namespace eng {

SeenTexels::SeenTexels(const uint8_t* pixels, int width, int height, int pitch)
    : width_(width), height_(height), columns_((width + kBlock - 1) / kBlock),
      rows_((height + kBlock - 1) / kBlock), sums_(static_cast<std::size_t>(columns_ + 1) * (rows_ + 1), 0) {
    // Each block's own mark first, then summed in place, row by row.
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
        for (int x = 0; x < width; ++x)
            if (row[4 * x + 3]) sums_[sumAt(x / kBlock + 1, y / kBlock + 1)] = 1;
    }
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < columns_; ++c)
            sums_[sumAt(c + 1, r + 1)] +=
                sums_[sumAt(c, r + 1)] + sums_[sumAt(c + 1, r)] - sums_[sumAt(c, r)];
}

uint32_t SeenTexels::seenBlocks(int c0, int r0, int c1, int r1) const {
    return sums_[sumAt(c1, r1)] - sums_[sumAt(c0, r1)] - sums_[sumAt(c1, r0)] + sums_[sumAt(c0, r0)];
}

PixelRect SeenTexels::seenWithin(const PixelRect& within) const {
    // Beyond the texture, what is sampled depends on how it is addressed: all of it may be seen.
    if (within.intersection({0, 0, width_, height_}) != within) return within;
    const int c0 = within.x / kBlock, r0 = within.y / kBlock;
    const int c1 = (within.x + within.w + kBlock - 1) / kBlock,
              r1 = (within.y + within.h + kBlock - 1) / kBlock;
    if (within.empty() || seenBlocks(c0, r0, c1, r1) == 0) return {};
    // The least n of [low, high) for which `holds`, which stays true from there on.
    const auto least = [](int low, int high, auto holds) {
        while (low < high) {
            const int middle = (low + high) / 2;
            if (holds(middle))
                high = middle;
            else
                low = middle + 1;
        }
        return low;
    };
    const int left = least(c0, c1, [&](int c) { return seenBlocks(c0, r0, c + 1, r1) > 0; });
    const int right = least(c0, c1, [&](int c) { return seenBlocks(c + 1, r0, c1, r1) == 0; });
    const int top = least(r0, r1, [&](int r) { return seenBlocks(c0, r0, c1, r + 1) > 0; });
    const int bottom = least(r0, r1, [&](int r) { return seenBlocks(c0, r + 1, c1, r1) == 0; });
    const PixelRect blocks{left * kBlock - 1, top * kBlock - 1, (right - left + 1) * kBlock + 2,
                           (bottom - top + 1) * kBlock + 2};
    return blocks.intersection(within);
}

} // namespace eng

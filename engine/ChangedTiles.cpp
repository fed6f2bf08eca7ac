/*
 * Changed areas are kept as one bit per tile, with each tile row held in three 64-bit words. The
 * constructor chooses a tile size that fits the frame's width into those bits. mark() and
 * touches() both turn a rectangle into column bits and a row range through spanOf(), then set or
 * test whole words. areas() reads the bits back as runs and stacks equal runs of neighbouring rows
 * into rectangles.
 */
#include "engine/ChangedTiles.h"

#include <algorithm>
#include <bit>

namespace eng {
namespace {
constexpr int kWordBits = 64;

// The first column from `from` on whose bit is `set`, or kMostColumns.
template <typename Row>
int nextColumn(const Row& row, int from, bool set) {
    for (int column = from; column < ChangedTiles::kMostColumns;) {
        const int word = column / kWordBits;
        // Looking for a clear bit is looking for a set one in the inverted word. The mask hides
        // columns before `column`: from 70, word 1 is searched from its bit 6. Later words start
        // at a multiple of 64 and are searched whole.
        const uint64_t bits = (set ? row[word] : ~row[word]) & (~uint64_t{0} << (column % kWordBits));
        if (bits) return word * kWordBits + std::countr_zero(bits);
        column = (word + 1) * kWordBits;
    }
    return ChangedTiles::kMostColumns;
}
} // namespace

ChangedTiles::ChangedTiles(PixelRect whole) : whole_(whole) {
    // Both divisions round up. A frame 1920 wide needs tiles of at least 10 pixels, which becomes
    // 12 as the next multiple of kTileStep and gives 160 columns.
    const int fitting = (whole.w + kMostColumns - 1) / kMostColumns;
    tile_ = std::max(kSmallestTile, (fitting + kTileStep - 1) / kTileStep * kTileStep);
    rows_.assign(static_cast<std::size_t>(std::max(0, (whole.h + tile_ - 1) / tile_)), Row{});
}

ChangedTiles::Span ChangedTiles::spanOf(const PixelRect& area) const {
    const PixelRect inside = area.intersection(whole_);
    // The last row lies before the first, so the callers' loops do not run.
    if (inside.empty()) return {{}, 0, -1};
    const int firstColumn = (inside.x - whole_.x) / tile_;
    // Uses the last pixel inside, not the edge after it: with tiles of 12, x 12 and width 12 end
    // at pixel 23 and stay in column 1.
    const int lastColumn = (inside.x + inside.w - 1 - whole_.x) / tile_;
    Span span{{}, (inside.y - whole_.y) / tile_, (inside.y + inside.h - 1 - whole_.y) / tile_};
    for (std::size_t word = 0; word < span.columns.size(); ++word) {
        const int low = static_cast<int>(word) * kWordBits;
        // Clips the columns to this word. Columns 60 to 70 give 4 bits in word 0 and 7 in word 1,
        // and a negative count in word 2, which is skipped.
        const int first = std::max(firstColumn, low), last = std::min(lastColumn, low + kWordBits - 1);
        const int count = last - first + 1;
        if (count <= 0) continue;
        // Shifting a 64-bit value by 64 is undefined, so a full word is written out separately.
        const uint64_t run = count == kWordBits ? ~uint64_t{0} : (uint64_t{1} << count) - 1;
        span.columns[word] = run << (first - low);
    }
    return span;
}

void ChangedTiles::mark(const PixelRect& changed) {
    const Span span = spanOf(changed);
    for (int row = span.firstRow; row <= span.lastRow; ++row)
        for (std::size_t word = 0; word < span.columns.size(); ++word)
            rows_[static_cast<std::size_t>(row)][word] |= span.columns[word];
}

// Works by tile, so it can be true for an area that shares a tile with a change but none of its
// pixels.
bool ChangedTiles::touches(const PixelRect& area) const {
    const Span span = spanOf(area);
    for (int row = span.firstRow; row <= span.lastRow; ++row)
        for (std::size_t word = 0; word < span.columns.size(); ++word)
            if (rows_[static_cast<std::size_t>(row)][word] & span.columns[word]) return true;
    return false;
}

bool ChangedTiles::any() const {
    return std::any_of(rows_.begin(), rows_.end(), [](const Row& row) { return row != Row{}; });
}

std::vector<PixelRect> ChangedTiles::areas() const {
    struct Run {
        int first, count; // columns
        int top, rows;    // tile rows
    };
    // `open` holds the runs that reach the row above, `done` those that have ended. Columns 2 to 4
    // in rows 0 and 1, then 2 to 5 in row 2, give one rectangle of 3 by 2 tiles and one of 4 by 1.
    std::vector<Run> done, open;
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
        std::vector<Run> next;
        const Row& bits = rows_[static_cast<std::size_t>(row)];
        for (int first = nextColumn(bits, 0, true); first < kMostColumns;) {
            const int end = nextColumn(bits, first, false), count = end - first;
            // The same run in the row above grows down; any other starts afresh.
            auto above = std::find_if(open.begin(), open.end(),
                                      [&](const Run& r) { return r.first == first && r.count == count; });
            if (above != open.end()) {
                next.push_back({first, count, above->top, above->rows + 1});
                open.erase(above);
            } else {
                next.push_back({first, count, row, 1});
            }
            first = nextColumn(bits, end, true);
        }
        // Continued runs were erased from `open`, so what remains ended in the row above.
        done.insert(done.end(), open.begin(), open.end());
        open = std::move(next);
    }
    // Runs that reach the last row have no later row to close them.
    done.insert(done.end(), open.begin(), open.end());
    std::vector<PixelRect> result;
    result.reserve(done.size());
    // Edge tiles may stick out of the frame and are cut back: at height 1085 with tiles of 12, row
    // 90 covers 1080 to 1092 and keeps 5 pixels.
    for (const Run& run : done)
        result.push_back(PixelRect{whole_.x + run.first * tile_, whole_.y + run.top * tile_,
                                   run.count * tile_, run.rows * tile_}
                             .intersection(whole_));
    return result;
}

} // namespace eng

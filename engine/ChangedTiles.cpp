#include "engine/ChangedTiles.h"

#include <algorithm>
#include <bit>

namespace eng {

ChangedTiles::ChangedTiles(PixelRect whole) : whole_(whole) {
    tile_ = std::max(kSmallestTile, (whole.w + kMostColumns - 1) / kMostColumns);
    rows_.assign(static_cast<std::size_t>(std::max(0, (whole.h + tile_ - 1) / tile_)), 0);
}

ChangedTiles::Span ChangedTiles::spanOf(const PixelRect& area) const {
    const PixelRect inside = area.intersection(whole_);
    if (inside.empty()) return {0, 0, -1};
    const int firstColumn = (inside.x - whole_.x) / tile_;
    const int lastColumn = (inside.x + inside.w - 1 - whole_.x) / tile_;
    const int count = lastColumn - firstColumn + 1;
    return {(count == 64 ? ~uint64_t{0} : (uint64_t{1} << count) - 1) << firstColumn,
            (inside.y - whole_.y) / tile_, (inside.y + inside.h - 1 - whole_.y) / tile_};
}

void ChangedTiles::mark(const PixelRect& changed) {
    const Span span = spanOf(changed);
    for (int row = span.firstRow; row <= span.lastRow; ++row)
        rows_[static_cast<std::size_t>(row)] |= span.columns;
}

bool ChangedTiles::touches(const PixelRect& area) const {
    const Span span = spanOf(area);
    for (int row = span.firstRow; row <= span.lastRow; ++row)
        if (rows_[static_cast<std::size_t>(row)] & span.columns) return true;
    return false;
}

bool ChangedTiles::any() const {
    return std::any_of(rows_.begin(), rows_.end(), [](uint64_t row) { return row != 0; });
}

std::vector<PixelRect> ChangedTiles::areas() const {
    struct Run {
        int first, count; // columns
        int top, rows;    // tile rows
    };
    std::vector<Run> done, open;
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
        std::vector<Run> next;
        for (uint64_t bits = rows_[static_cast<std::size_t>(row)]; bits != 0;) {
            const int first = std::countr_zero(bits);
            const int count = std::countr_one(bits >> first);
            bits &= count + first >= 64 ? 0 : ~uint64_t{0} << (first + count);
            // The same run in the row above grows down; any other starts afresh.
            auto above = std::find_if(open.begin(), open.end(),
                                      [&](const Run& r) { return r.first == first && r.count == count; });
            if (above != open.end()) {
                next.push_back({first, count, above->top, above->rows + 1});
                open.erase(above);
            } else {
                next.push_back({first, count, row, 1});
            }
        }
        done.insert(done.end(), open.begin(), open.end());
        open = std::move(next);
    }
    done.insert(done.end(), open.begin(), open.end());
    std::vector<PixelRect> result;
    result.reserve(done.size());
    for (const Run& run : done)
        result.push_back(PixelRect{whole_.x + run.first * tile_, whole_.y + run.top * tile_,
                                   run.count * tile_, run.rows * tile_}
                             .intersection(whole_));
    return result;
}

} // namespace eng

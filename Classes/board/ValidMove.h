// One move found by the search: the cells, as the board stands now, of the tiles that the move
// would line up first, and the drag that makes it. The board flashes the tiles as the hint and
// draws the drag as an arrow.
#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"

class ValidMove : public eng::Ref {
public:
    // A new, empty record held once by the caller.
    static ValidMove* alloc() { return new ValidMove; }
    bool init() { return true; }

    // Returns the new number of cells.
    int addMatchingTilePos(eng::Vec2 cell);
    int matchingTilesCount() const { return static_cast<int>(matchingTiles.size()); }
    // (-1, -1) for an index out of range.
    eng::Vec2 getMatchingTilePos(int i) const;

    std::vector<eng::Vec2> matchingTiles;
    // A row (else a column) pulled by `cells` whole cells: right or down when positive, left or up
    // when negative, whichever way round is shorter.
    bool rowMove = true;
    int line = -1;
    int cells = 0;

private:
    ValidMove() = default;
};

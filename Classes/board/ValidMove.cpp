/*
 * Appends cells in call order and reads them back by index, bounds checked first.
 */
#include "board/ValidMove.h"

int ValidMove::addMatchingTilePos(eng::Vec2 cell) {
    matchingTiles.push_back(cell);
    return matchingTilesCount();
}

eng::Vec2 ValidMove::getMatchingTilePos(int i) const {
    if (i < 0 || i >= matchingTilesCount()) return {-1, -1};
    return matchingTiles[static_cast<size_t>(i)];
}

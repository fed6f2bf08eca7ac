// The gallery table's cells: one candy button and its number per cell.
#pragma once

#include "FQFramework.x9/table/FQTableCells.h"

class GalleryCandyCells : public FQTableCells {
public:
    static constexpr int kCells = 12;
    static constexpr float kCellWidth = 70;
    static constexpr float kCellHeight = 100;

    static GalleryCandyCells* create();
    bool init() override;

protected:
    GalleryCandyCells() = default;
};

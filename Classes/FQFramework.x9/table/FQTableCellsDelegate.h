// What a table's cells object asks of the table that shows it.
#pragma once

#include <string>

#include "engine/Geometry.h"

class FQTableCellsDelegate {
public:
    virtual ~FQTableCellsDelegate() = default;
    virtual void FQTableCellsButton(const std::string& spriteName, int index, const std::string& cellName,
                                    bool swallows) = 0;
    // The window of the table, in world points: touches outside it are not the cells'.
    virtual eng::Rect FQTableViewBoundingBox() = 0;
};

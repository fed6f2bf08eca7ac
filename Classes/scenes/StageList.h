// The selectors' lists: a table view of the screen's document, filled with cells made for a
// stage. A missing table view is logged once by name and leaves the screen without its list.
#pragma once

#include <string>

#include "FQFramework.x9/layer/FQLayerLHPhysic.h"
#include "FQFramework.x9/table/FQTableView.h"
#include "engine/Ref.h"
#include "scenes/FoundSprite.h"

// Fills the table view `tableName` with new cells for `stage`.
template <class Cells>
void fillStageList(const FQLayerLHPhysic& layer, const std::string& tableName, int stage) {
    auto* table = dynamic_cast<FQTableView*>(foundSprite(layer, tableName));
    if (!table) return;
    // The table keeps its own reference.
    auto* cells = eng::createAutoreleased(new Cells, [stage](Cells* c) { return c->initWithStage(stage); });
    if (!cells) return;
    table->setDataSource(cells);
    table->reloadData();
    table->setClippingOff(true);
}

// The cells the table view `tableName` shows, when they are of that kind.
template <class Cells> Cells* stageListCells(const FQLayerLHPhysic& layer, const std::string& tableName) {
    auto* table = dynamic_cast<FQTableView*>(foundSprite(layer, tableName));
    return table ? dynamic_cast<Cells*>(table->getDataSource()) : nullptr;
}

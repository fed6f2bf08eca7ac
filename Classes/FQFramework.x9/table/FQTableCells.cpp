/*
 * Keeps a table's cells and their buttons and turns button touches into calls on the table. A
 * touch is first tested against the table's window, then the button's parent is looked up among
 * the cells, and the index and names go to the table, which decides whether the touch counts as a
 * click. The link to the table is a plain pointer that the table sets and clears.
 */
#include "FQFramework.x9/table/FQTableCells.h"

#include <algorithm>

#include "engine/Log.h"

FQTableCells* FQTableCells::create() {
    return eng::createAutoreleased(new FQTableCells, [](FQTableCells* cells) { return cells->init(); });
}

bool FQTableCells::init() {
    return true;
}

FQTableCells::~FQTableCells() {
    // The buttons may outlive this object through other references, and their observers point back
    // to it.
    for (const eng::RefPtr<lh::LevelSprite>& button : cellButtons)
        button->removeTouchObservers();
}

eng::Size FQTableCells::cellSize() const {
    // The first cell stands for all, so the table lays out cells of equal size.
    return cells.empty() ? eng::Size() : cells.front()->boundingBox().size;
}

eng::Node* FQTableCells::cellAtIndex(int index) const {
    if (index < 0 || index >= noOfCells()) return nullptr;
    return cells[static_cast<std::size_t>(index)].get();
}

int FQTableCells::indexOfCell(const eng::Node* cell) const {
    const auto found = std::find_if(cells.begin(), cells.end(), [cell](const eng::RefPtr<eng::Node>& each) {
        return each.get() == cell;
    });
    return found == cells.end() ? -1 : static_cast<int>(found - cells.begin());
}

void FQTableCells::registerTableCellButtonObservers(lh::LevelSprite* sprite) {
    if (!sprite) return;
    sprite->registerTouchBeganObserver(this, &FQTableCells::btnTouchBegin);
    sprite->registerTouchEndedObserver(this, &FQTableCells::btnTouchEnded);
    // Kept for the destructor and for finding buttons by name.
    cellButtons.emplace_back(sprite);
}

bool FQTableCells::isTouchedAtPoint(eng::Vec2 worldPoint) const {
    return !tableView || tableView->FQTableViewBoundingBox().containsPoint(worldPoint);
}

void FQTableCells::btnTouchBegin(lh::TouchInfo* info) {
    // Cells scrolled out of the window still exist and could be hit, so touches there are dropped.
    if (!isTouchedAtPoint(info->point)) return;
    const eng::Node* cell = info->sprite->parent();
    eng::log("Cell Click Begin index %d sprite %s cell %s", indexOfCell(cell), info->sprite->name().c_str(),
             cell ? cell->name().c_str() : "");
}

void FQTableCells::btnTouchEnded(lh::TouchInfo* info) {
    if (!isTouchedAtPoint(info->point)) return;
    const eng::Node* cell = info->sprite->parent();
    // Only the direct parent is looked up; a button nested deeper in its cell gives -1.
    const int index = indexOfCell(cell);
    const std::string cellName = cell ? cell->name() : std::string();
    eng::log("Cell Click Ended index %d sprite %s cell %s", index, info->sprite->name().c_str(),
             cellName.c_str());
    if (tableView)
        tableView->FQTableCellsButton(info->sprite->name(), index, cellName, info->sprite->swallowsTouches());
}

void FQTableCells::hideButton(const std::string& name) {
    for (const eng::RefPtr<lh::LevelSprite>& button : cellButtons) {
        if (button->name() != name) continue;
        button->setVisible(false);
        const eng::Vec2 at = button->position();
        // A button at (100, 50) is parked at (-1900, -1950); a second call finds those coordinates
        // below -1000 and moves nothing.
        if (at.x >= -1000 && at.y >= -1000) button->setPosition(at.x - 2000, at.y - 2000);
    }
}

void FQTableCells::showButton(const std::string& name) {
    for (const eng::RefPtr<lh::LevelSprite>& button : cellButtons) {
        if (button->name() != name) continue;
        button->setVisible(true);
        const eng::Vec2 at = button->position();
        if (at.x < -1000 && at.y < -1000) button->setPosition(at.x + 2000, at.y + 2000);
    }
}

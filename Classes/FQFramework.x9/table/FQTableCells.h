// A table view's data source: the cells, in order, and the buttons inside them. Screens derive
// from it, fill the cells in their own set-up and register each cell's buttons.
#pragma once

#include <string>
#include <vector>

#include "FQFramework.x9/table/FQTableCellsDelegate.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "leveldoc/LevelSprite.h"

class FQTableCells : public eng::Ref {
public:
    static FQTableCells* create();

    virtual bool init();
    // The sprite reports its touches through this object; it must be a child of a cell.
    virtual void registerTableCellButtonObservers(lh::LevelSprite* sprite);
    virtual void btnTouchBegin(lh::TouchInfo* info);
    virtual void btnTouchEnded(lh::TouchInfo* info);
    // Hides and parks every cell button of that name, once.
    virtual void hideButton(const std::string& name);
    // Brings hidden cell buttons of that name back where they were.
    virtual void showButton(const std::string& name);
    ~FQTableCells() override;

    int noOfCells() const { return static_cast<int>(cells.size()); }
    // The bounding-box size of the first cell; zero without cells.
    eng::Size cellSize() const;
    eng::Node* cellAtIndex(int index) const;
    // The index of `cell`, or -1.
    int indexOfCell(const eng::Node* cell) const;
    // Whether a world point lies in the table's window (always, without a table).
    bool isTouchedAtPoint(eng::Vec2 worldPoint) const;
    void addCell(eng::Node* cell) { cells.emplace_back(cell); }
    const std::vector<eng::RefPtr<lh::LevelSprite>>& buttons() const { return cellButtons; }

    FQTableCellsDelegate* tableView = nullptr;

protected:
    FQTableCells() = default;

    std::vector<eng::RefPtr<eng::Node>> cells;
    std::vector<eng::RefPtr<lh::LevelSprite>> cellButtons;
};

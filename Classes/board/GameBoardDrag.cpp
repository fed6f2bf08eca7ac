// Dragging a row or a column: the line and its wrap-around clones follow the finger, the pull's
// matches are previewed, and on release the move is taken or the line slides back.
#include <algorithm>
#include <utility>

#include "FQFramework.x9/sound/FQMusicBox.h"
#include "FQFramework.x9/util/FQUtilShortForms.h"
#include "board/GameBoard.h"
#include "board/Lessons.h"
#include "board/LineDrag.h"
#include "board/TileClass.h"
#include "engine/Actions.h"
#include "level/GameParams.h"

namespace {

constexpr float kSlideBackSeconds = 0.15f;
// No real step equals this, so the first move after the axis is decided runs the preview even when
// its step is 0.
constexpr int kUndecidedStep = 99999;
const eng::Vec2 kParkedClone{-100, -100};

// The cell at index i along a column or a row.
std::pair<int, int> cellOnLine(bool column, int line, int i) {
    return column ? std::pair{line, i} : std::pair{i, line};
}

} // namespace

bool GameBoard::holeOnRow(int y) const {
    return LineDrag::rowExtent(slots, cols, y).hole;
}

bool GameBoard::holeOnCol(int x) const {
    return LineDrag::columnExtent(slots, rows, x).hole;
}

// All three touch handlers ask this again, so a drag stops following the finger as soon as the
// board leaves the waiting state.
bool GameBoard::dragAllowed() const {
    return fsm && fsm->isStateActive("fsmWaitForTouch") && !bonusActive;
}

void GameBoard::tileTouchBegin(lh::TouchInfo* info) {
    if (!info || !dragAllowed() || !isBoardStable()) return;
    touchCell = boardGrid->getBlockPosByObject(dynamic_cast<TileClass*>(info->sprite));
    if (touchCell.x < 0) return;
    // Clones of the last drag were only parked or slid back, not destroyed, so they go now.
    cleanUpDummyBlocks();
    dragAxis = LineDrag::AXIS_UNDECIDED;
    touchActive = true;
    dragOffset = eng::Vec2();
    dragStep = kUndecidedStep;
    const int x = static_cast<int>(touchCell.x), y = static_cast<int>(touchCell.y);
    // One lock or hole anywhere blocks the whole line. Both directions are worked out here because
    // the axis is not known yet; decideDragAxis() may still add a lock on the partner line.
    columnBlocked = getRowNumOfType(TILE_TYPE_LOCK, x) >= 0 || holeOnCol(x);
    rowBlocked = getColNumOfType(TILE_TYPE_LOCK, y) >= 0 || holeOnRow(y);
}

void GameBoard::tileTouchMoved(lh::TouchInfo* info) {
    if (!info || !touchActive || !dragAllowed()) return;
    // The finger moves in world points; the line moves in the tile layer's units.
    dragOffset +=
        tileLayer->convertToNodeSpace(info->point) - tileLayer->convertToNodeSpace(info->point - info->delta);
    if (dragAxis == LineDrag::AXIS_UNDECIDED && !decideDragAxis()) return;
    if (lessons) lessons->dragStarted();

    const bool column = dragAxis == LineDrag::AXIS_COLUMN;
    const int x = static_cast<int>(touchCell.x), y = static_cast<int>(touchCell.y);
    const float childScale = column ? FQdistChildH(1) : FQdistChildW(1);
    // Only the distance used for drawing and matching is clamped. dragOffset keeps the finger's
    // full travel, and the limits are worked out afresh on each move.
    const LineDrag::Pull pull =
        LineDrag::clampPull(column ? dragOffset.y : dragOffset.x, dragLimits(), childScale);
    if (column)
        dragMoveCol(x, pull.distance);
    else
        dragMoveRow(y, pull.distance);

    // The sound plays on the change from free to blocked, so holding the line against its limit
    // stays silent until it has been freed and blocked again.
    if (pull.blocked && !cantMovePlayed) FQMusicBox::sharedEngine()->playEffect("CantMove.mp3");
    cantMovePlayed = pull.blocked;

    const int step = LineDrag::previewStep(pull.distance, childScale, params->tileSize, params->halfTileSize);
    // Matching is repeated only when the pull reaches another step; smaller movements just shift
    // the tiles.
    if (step == dragStep) return;
    dragStep = step;
    // A pull up the screen moves the column's tiles to lower rows.
    if (column) {
        // The arguments are column, row shift, row, column shift, with -1 for the line not in use.
        // A step of 2 on column 3 asks for (3, -2, -1, 0); on row 4 it is (-1, 0, 4, 2).
        prepareForQuery(x, -step, -1, 0);
        checkForMatches();
        showMatches(x, -step, -1, 0);
    } else {
        prepareForQuery(-1, 0, y, step);
        checkForMatches();
        showMatches(-1, 0, y, step);
    }
}

// Returns false until the pull passes the threshold; after that the axis stays fixed until the
// next touch begins. It also finds the partner, the neighbouring line that must move along because
// a large tile lies across both.
bool GameBoard::decideDragAxis() {
    // Kept for the whole run, as the tile size of the first board sets it.
    static const float threshold = 0.1f * FQscale(params->tileSize);
    dragAxis = LineDrag::decideAxis(dragOffset, threshold);
    if (dragAxis == LineDrag::AXIS_UNDECIDED) return false;
    cantMovePlayed = false;
    const int x = static_cast<int>(touchCell.x), y = static_cast<int>(touchCell.y);
    int partner = -1;
    if (dragAxis == LineDrag::AXIS_COLUMN) {
        // With the large tile's top left cell in column 3 the partner is column 4, and with its
        // top right cell in column 4 the partner is column 3.
        if (getRowNumOfType(TILE_TYPE_LARGE_TOP_LEFT, x) >= 0)
            partner = x + 1;
        else if (getRowNumOfType(TILE_TYPE_LARGE_TOP_RIGHT, x) >= 0)
            partner = x - 1;
        partnerLine = {static_cast<float>(partner), -1};
        if (partner >= 0 && getRowNumOfType(TILE_TYPE_LOCK, partner) >= 0) columnBlocked = true;
        // partnerLine has to be set before this call, which reads it to decide whether a second
        // line needs clones.
        cloneColToDummy();
    } else {
        if (getColNumOfType(TILE_TYPE_LARGE_TOP_LEFT, y) >= 0)
            partner = y + 1;
        else if (getColNumOfType(TILE_TYPE_LARGE, y) >= 0)
            partner = y - 1;
        partnerLine = {-1, static_cast<float>(partner)};
        if (partner >= 0 && getColNumOfType(TILE_TYPE_LOCK, partner) >= 0) rowBlocked = true;
        cloneRowToDummy();
    }
    return true;
}

LineDrag::Limits GameBoard::dragLimits() const {
    const float size = params->tileSize;
    if (dragAxis == LineDrag::AXIS_COLUMN) {
        const int x = static_cast<int>(touchCell.x), partner = static_cast<int>(partnerLine.x);
        // For a pair this picks the left column, 3 out of 3 and 4, where both the top left cell
        // and the large cell below it are looked up.
        const int c = std::min(x, partner);
        return LineDrag::columnLimits(slotsOnCol(x), size, columnBlocked, partner >= 0,
                                      getRowNumOfType(TILE_TYPE_LARGE, c),
                                      getRowNumOfType(TILE_TYPE_LARGE_TOP_LEFT, c), rows);
    }
    const int y = static_cast<int>(touchCell.y), partner = static_cast<int>(partnerLine.y);
    const int r = std::min(y, partner);
    return LineDrag::rowLimits(slotsOnRow(y), size, rowBlocked, partner >= 0,
                               getColNumOfType(TILE_TYPE_LARGE_TOP_LEFT, r),
                               getColNumOfType(TILE_TYPE_LARGE_TOP_RIGHT, r), cols);
}

void GameBoard::tileTouchEnded(lh::TouchInfo*) {
    if (!touchActive) return;
    touchActive = false;
    // A touch that never settled on an axis has moved no tile, so there is nothing to put back.
    if (dragAxis == LineDrag::AXIS_UNDECIDED || !dragAllowed()) return;
    // The grid only takes the move while no tile is moving; otherwise the line goes back too.
    if (checkForMatches() < 1 || !assignQueryToBlock()) {
        slideDraggedLineBack();
    } else {
        // The grid has already taken the move, so the tiles snap to their new cells, not to where
        // the drag began.
        moveTilesToOriginalPos();
        hintMove.reset();
        fsm->changeState("fsmMatchAndScore");
        ++moveCount;
    }
    // Cleared only now, because slideDraggedLineBack() still needs the partner.
    partnerLine = {-1, -1};
    for (int x = 0; x < cols; ++x)
        for (int y = 0; y < rows; ++y)
            if (TileClass* tile = tileAt(x, y)) tile->changeVisualEffect(TILE_VISUAL_EFFECT_NORMAL, 0);
}

// Sends the tiles to their own cells and the clones to the cells they trail from, so the picture
// runs back the way it came. Only the sign of the unclamped pull matters here, as it tells which
// end the clones are on.
void GameBoard::slideDraggedLineBack() {
    const bool column = dragAxis == LineDrag::AXIS_COLUMN;
    const float pulled = column ? dragOffset.y : dragOffset.x;
    const int line = static_cast<int>(column ? touchCell.x : touchCell.y);
    const int partner = static_cast<int>(column ? partnerLine.x : partnerLine.y);
    const int length = column ? rows : cols;
    const int span = column ? slotsOnCol(line) : slotsOnRow(line);
    const bool towardsHigher = column ? LineDrag::columnMovesTowardsHigherRows(pulled)
                                      : LineDrag::rowMovesTowardsHigherColumns(pulled);
    auto cellOf = [column](int line, int i) { return cellOnLine(column, line, i); };
    auto slide = [](eng::Node* node, eng::Vec2 to, eng::FiniteTimeAction* then) {
        // An earlier move still running would pull the node towards another target at the same
        // time.
        node->stopAllActions();
        eng::FiniteTimeAction* move = eng::MoveTo::create(kSlideBackSeconds, to);
        node->runAction(then ? static_cast<eng::Action*>(eng::Sequence::create({move, then})) : move);
    };
    for (int i = 0; i < length; ++i) {
        const auto [x, y] = cellOf(line, i);
        TileClass* tile = isSlot(x, y) ? tileAt(x, y) : nullptr;
        if (!tile) continue;
        // The flag stays set for the length of the slide, until doneMovingTile() clears it at the
        // end of the sequence.
        tile->moving = true;
        slide(tile, positionOfTileAtXY(x, y), eng::CallFuncN::create(this, &GameBoard::doneMovingTile));
        if (TileClass* clone = clones[i]) {
            const auto [cx, cy] = cellOf(line, LineDrag::trailingIndex(i, span, towardsHigher));
            slide(clone, positionOfTileAtXY(cx, cy), nullptr);
        }
        if (partner < 0) continue;
        const auto [px, py] = cellOf(partner, i);
        if (TileClass* partnerTile = tileAt(px, py)) slide(partnerTile, positionOfTileAtXY(px, py), nullptr);
        if (TileClass* clone = partnerClones[i]) {
            const auto [cx, cy] = cellOf(partner, LineDrag::trailingIndex(i, length, towardsHigher));
            slide(clone, positionOfTileAtXY(cx, cy), nullptr);
        }
    }
}

void GameBoard::dragMoveCol(int x, float d) {
    dragMoveLine(true, x, d);
}

void GameBoard::dragMoveRow(int y, float d) {
    dragMoveLine(false, y, d);
}

// Each position is the cell's home plus the whole pull, never a step added to the last position,
// so errors cannot build up and d = 0 puts the tiles exactly home. The direction is taken from d
// on each call, so the clones change ends when the pull changes sign.
void GameBoard::dragMoveLine(bool column, int line, float d) {
    const eng::Vec2 offset = column ? eng::Vec2{0, d} : eng::Vec2{d, 0};
    const bool towardsHigher =
        column ? LineDrag::columnMovesTowardsHigherRows(d) : LineDrag::rowMovesTowardsHigherColumns(d);
    const int length = column ? rows : cols;
    const int span = column ? slotsOnCol(line) : slotsOnRow(line);
    auto place = [&](TileClass* tile, std::pair<int, int> cell) {
        if (tile) tile->setPosition(positionOfTileAtXY(cell.first, cell.second) + offset);
    };
    for (int i = 0; i < length; ++i) {
        const auto [x, y] = cellOnLine(column, line, i);
        if (!isSlot(x, y)) continue;
        place(tileAt(x, y), {x, y});
        place(clones[i], cellOnLine(column, line, LineDrag::trailingIndex(i, span, towardsHigher)));
    }
    const int partner = static_cast<int>(column ? partnerLine.x : partnerLine.y);
    if (partner < 0) return;
    for (int i = 0; i < length; ++i) {
        const auto [x, y] = cellOnLine(column, partner, i);
        place(tileAt(x, y), {x, y});
        // The partner wraps over the full length, while the touched line wraps over its count of
        // slots.
        place(partnerClones[i],
              cellOnLine(column, partner, LineDrag::trailingIndex(i, length, towardsHigher)));
    }
}

void GameBoard::cloneColToDummy() {
    cloneLineToDummy(true);
}

void GameBoard::cloneRowToDummy() {
    cloneLineToDummy(false);
}

// Entry i of clones belongs to the tile at index i of the line, which dragMoveLine() and
// slideDraggedLineBack() rely on. It is null where there is no slot, no tile, or the clone could
// not be made.
void GameBoard::cloneLineToDummy(bool column) {
    cleanUpDummyBlocks();
    const int line = static_cast<int>(column ? touchCell.x : touchCell.y);
    const int partner = static_cast<int>(column ? partnerLine.x : partnerLine.y);
    auto cloneOf = [this](int x, int y) -> TileClass* {
        const TileClass* tile = isSlot(x, y) ? tileAt(x, y) : nullptr;
        if (!tile) return nullptr;
        TileClass* clone = TileClass::initWithType(tile->type, tile->colour, TILE_CREATE_EFFECT_NONE, 0,
                                                   loader.get(), nullptr);
        if (!clone) return nullptr;
        tileLayer->addChild(clone, kTileZ);
        // The clone waits away from the board until dragMoveLine() gives it its first real place.
        clone->setPosition(positionOfTileAtXY(-10, -10));
        return clone;
    };
    for (int i = 0; i < (column ? rows : cols); ++i) {
        clones[i] = column ? cloneOf(line, i) : cloneOf(i, line);
        if (partner >= 0) partnerClones[i] = column ? cloneOf(partner, i) : cloneOf(i, partner);
    }
}

void GameBoard::cleanUpDummyBlocks() {
    for (auto* line : {&clones, &partnerClones}) {
        // The reference lets the array entry itself be nulled, so no pointer to a destroyed clone
        // remains and a second call does nothing.
        for (TileClass*& clone : *line) {
            if (!clone) continue;
            clone->stopAllActions();
            clone->destroyTile();
            clone = nullptr;
        }
    }
}

// Clones are moved out of the way but kept; the next touch on a tile or the start of the bonus
// destroys them.
void GameBoard::moveTilesToOriginalPos() {
    for (int x = 0; x < cols; ++x)
        for (int y = 0; y < rows; ++y)
            if (TileClass* tile = tileAt(x, y)) tile->setPosition(positionOfTileAtXY(x, y));
    for (auto* line : {&clones, &partnerClones})
        for (TileClass* clone : *line)
            if (clone) clone->setPosition(kParkedClone);
}

void GameBoard::doneMovingTile(eng::Node* node) {
    if (auto* tile = dynamic_cast<TileClass*>(node)) tile->moving = false;
}

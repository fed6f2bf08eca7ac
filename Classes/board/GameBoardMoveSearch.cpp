// Finding a move for the hint, the search policy when play waits for a move, and the hint's
// flashing while the player hesitates.
#include <algorithm>

#include "FQFramework.x9/util/FQMath.h"
#include "board/GameBoard.h"
#include "board/HintArrow.h"
#include "board/MoveSearch.h"
#include "board/TileClass.h"
#include "board/ValidMove.h"
#include "engine/Log.h"
#include "level/GameParams.h"
#include "player/Player.h"

MoveSearch::Board GameBoard::searchSnapshot() const {
    MoveSearch::Board board;
    board.cols = cols;
    board.rows = rows;
    board.slots = slots;
    for (int x = 0; x < cols; ++x) {
        for (int y = 0; y < rows; ++y) {
            if (const TileClass* tile = tileAt(x, y)) {
                board.kinds[cellIndex(x, y)] = static_cast<uint8_t>(tile->type);
                board.colours[cellIndex(x, y)] = static_cast<int8_t>(tile->colour);
            }
        }
    }
    return board;
}

eng::RefPtr<ValidMove> GameBoard::getValidMoveHorizontal(bool searchRows) {
    MoveSearch search(searchSnapshot());
    const int first = FQMath::RandomIntStartAtendAt(0, (searchRows ? rows : cols) - 1);
    const MoveSearch::Result result = search.search(searchRows, first);

    // The query grid, the tiles' groups and the partner line are left as trying every shift in
    // turn leaves them.
    auto partnerOf = [searchRows](int partner) {
        return searchRows ? eng::Vec2(-1, static_cast<float>(partner))
                          : eng::Vec2(static_cast<float>(partner), -1);
    };
    if (const MoveSearch::Shift& last = result.lastTried; last.line >= 0) {
        partnerLine = partnerOf(last.partner);
        if (searchRows)
            prepareForQuery(-1, 0, last.line, last.cells);
        else
            prepareForQuery(last.line, last.cells, -1, 0);
        if (result.found) checkForMatches();
    }
    partnerLine = partnerOf(result.partner);
    if (!result.found) return {};

    ValidMove* made = ValidMove::alloc();
    eng::RefPtr<ValidMove> move(made);
    made->release();
    move->init();
    for (const eng::Vec2& cell : result.hintCells)
        move->addMatchingTilePos(cell);
    const int span = (searchRows ? LineDrag::rowExtent(slots, cols, result.move.line)
                                 : LineDrag::columnExtent(slots, rows, result.move.line))
                         .span();
    move->rowMove = searchRows;
    move->line = result.move.line;
    move->cells = 2 * result.move.cells <= span ? result.move.cells : result.move.cells - span;
    return move;
}

std::pair<eng::Vec2, eng::Vec2> GameBoard::hintArrowEnds() const {
    // From a hint tile on the moved line, else from the line's middle, whole cells along it.
    const int line = hintMove->line;
    eng::Vec2 from = hintMove->rowMove ? eng::Vec2(static_cast<float>(cols / 2), static_cast<float>(line))
                                       : eng::Vec2(static_cast<float>(line), static_cast<float>(rows / 2));
    for (const eng::Vec2& cell : hintMove->matchingTiles)
        if (static_cast<int>(hintMove->rowMove ? cell.y : cell.x) == line) from = cell;
    // The whole line moves from any of its cells: start where both ends stay on the board, so a
    // move that wraps round does not draw its head off the edge.
    const float cells = static_cast<float>(hintMove->cells),
                last = static_cast<float>(hintMove->rowMove ? cols : rows) - 1;
    float& along = hintMove->rowMove ? from.x : from.y;
    along = std::clamp(along, std::max(0.0f, -cells), std::min(last, last - cells));
    const eng::Vec2 to =
        hintMove->rowMove ? eng::Vec2(from.x + cells, from.y) : eng::Vec2(from.x, from.y + cells);
    auto inLayer = [this](eng::Vec2 cell) {
        const eng::Vec2 atTile = positionOfTileAtXY(static_cast<int>(cell.x), static_cast<int>(cell.y));
        return tileLayer ? convertToNodeSpace(tileLayer->convertToWorldSpace(atTile)) : atTile;
    };
    return {inLayer(from), inLayer(to)};
}

void GameBoard::showHintArrow() {
    if (!hintMove || hintMove->line < 0 || hintMove->cells == 0) return;
    const auto [from, to] = hintArrowEnds();
    if (eng::Node* arrow = HintArrow::create(from, to)) addChild(arrow, kHintArrowZ);
}

void GameBoard::findHintMove() {
    if (hintMove) return;
    eng::RefPtr<ValidMove> move = getValidMoveHorizontal(true);
    // Half of the time a column move is preferred even when a row move exists.
    if (!move || FQMath::RandomBoolean()) {
        if (eng::RefPtr<ValidMove> column = getValidMoveHorizontal(false)) move = column;
    }
    hintMove = move;
    if (!hintMove) fsm->changeState("fsmNoMove");
}

void GameBoard::fsmWaitForTouchOnExecute(float) {
    if (touchActive || !pacedRunDue(1)) return;
    const int interval = params->showHintInterval();
    // A stored interval below one would divide by zero: such a board shows no hint.
    if (interval < 1 || !hintMove) return;
    if (static_cast<int>(fsm->elapsed()) % interval != interval - 1) return;
    for (const eng::Vec2& cell : hintMove->matchingTiles)
        if (TileClass* tile = tileAt(static_cast<int>(cell.x), static_cast<int>(cell.y)))
            tile->changeVisualEffect(TILE_VISUAL_EFFECT_HINT, 0);
    if (player->isHintArrowOn()) showHintArrow();
}

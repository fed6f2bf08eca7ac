#include "autoplay/BoardView.h"

#include <algorithm>

#include "board/GameBoard.h"
#include "level/GameParams.h"
#include "player/Player.h"

BoardView BoardView::of(const GameBoard& board) {
    BoardView view;
    view.awaitingMove = board.fsm && board.fsm->getCurrentState() &&
                        board.fsm->getCurrentStateName() == "fsmWaitForTouch" && !board.touchActive &&
                        !board.settingsOpen && board.boardGrid;
    view.movesMade = board.moveCount;
    if (!view.awaitingMove) return view;
    view.cells = board.searchSnapshot();
    Goal& goal = view.goal;
    goal.levelKind = board.params->levelKind;
    for (int cell = 0; cell < kBoardCells; ++cell)
        goal.stones[cell] = board.stones[cell] != nullptr;
    goal.libraDiff = board.player->libraDiff();
    goal.libraLeft = board.params->libraLeftMask;
    goal.libraRight = board.params->libraRightMask;
    if (goal.levelKind == LEVEL_KIND_COUNT)
        for (int colour = 1; colour <= kColours; ++colour)
            goal.wanted[colour] = std::max(0, board.params->getLevelTileReq(colour) -
                                                  board.player->readLevelTileProgress(colour));
    return view;
}

/*
 * Copies out of the live board what is needed to choose a move. The waiting flag and the move
 * count are filled on every call; cells and goal only while the board waits, and they keep their
 * defaults otherwise. So a caller has to test awaitingMove before it reads them.
 */
#include "autoplay/BoardView.h"

#include <algorithm>

#include "board/GBLevelReq.h"
#include "board/GameBoard.h"
#include "level/GameParams.h"
#include "player/Player.h"

BoardView BoardView::of(const GameBoard& board) {
    BoardView view;
    // The null tests come first, as the state name is read through both pointers.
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
    goal.score = board.player->levelScore();
    if (board.levelReq && board.levelReq->progressMarker == PROGRESS_MARKER_SCORE)
        goal.star3Score = board.params->star3Score;
    // Clamped because progress can pass the requirement: 10 asked and 12 made gives 0, not -2.
    if (goal.levelKind == LEVEL_KIND_SPECIAL)
        goal.specialsLeft = std::max(0, board.params->levelSpecialReq() - board.player->levelSpecialCount);
    if (goal.levelKind == LEVEL_KIND_COUNT)
        for (int colour = 1; colour <= kColours; ++colour)
            goal.wanted[colour] = std::max(0, board.params->getLevelTileReq(colour) -
                                                  board.player->readLevelTileProgress(colour));
    return view;
}

// One play scene set up the way a test, the demo or a benchmark needs it: a board of a given
// shape, known tiles put on it, and frames stepped at a fixed 1/60 s. The director must be set up
// already (SceneTest does it; `prepareHeadlessRun` does it outside a test).
#pragma once

#include <string>
#include <vector>

#include "FQFramework.x9/dialog/FQDialog.h"
#include "board/GameBoard.h"
#include "board/TileClass.h"
#include "core/BoardTypes.h"
#include "level/GameParams.h"

namespace rvtest {

// A score pop-up on the board: its points, the candy colour of its tint (0 for white), and
// whether its delay has passed.
struct PopUp {
    int points = 0;
    int colour = 0;
    bool shown = false;
};
// The score pop-ups the board shows now, read from its labels in the score font.
std::vector<PopUp> popUpsOn(const GameBoard& board);
int popUpsOf(const GameBoard& board, int points);
// The texts of the word pop-ups the board shows now.
std::vector<std::string> popUpWordsOn(const GameBoard& board);
// Takes every pop-up off the board, so a test can count the next ones alone.
void clearPopUps(GameBoard& board);

// The open dialog of class D over the board, or none.
template <class D> D* dialogOn(const GameBoard& board) {
    for (eng::Node* child : board.children())
        if (auto* dialog = dynamic_cast<D*>(child)) return dialog;
    return nullptr;
}

class BoardScenario {
public:
    static constexpr float kStep = 1.0f / 60.0f;

    // Fresh singletons, resources on the search path, silent audio, a quiet log and the null
    // renderer at the test fixture's design size.
    static void prepareHeadlessRun();

    // `layout` is one string per row, top row first, one layout code per column ('0' a hole,
    // '1' a slot, '2' to '4' a slot with a biscuit of level 1 to 3 on biscuit levels). The board
    // waits for a move, empty, with no large candies, locks or specials dropping.
    explicit BoardScenario(const std::vector<std::string>& layout, GAME_MODE mode = GAME_MODE_CLASSIC,
                           int levelKind = LEVEL_KIND_SCORE, unsigned seed = 1);

    GameBoard& board() const { return *board_; }
    GameParams& params() const { return *GameParams::sharedManager(); }
    TileClass* tile(int x, int y) const { return board_->boardGrid->getBlockAtXY(x, y); }
    std::string state() const { return board_->fsm->getCurrentStateName(); }

    // Replaces every tile. One string per row of whitespace-separated cells: "." empty, a digit a
    // candy of that colour ("0" the special candy), "L3" a locked 3, "B3" a bomb, "V3"/"H3" line
    // bombs, "G3" the large candy's lower-left cell with the other three written "g" (right, above
    // and above-right of it).
    void putTiles(const std::vector<std::string>& rows);
    // The board written the way `putTiles` reads it, so tests can compare whole boards.
    std::vector<std::string> tiles() const;

    void step(int frames = 1);
    void stepSeconds(float seconds);
    // Steps until the machine is in `name`; false when it is not there within `seconds`.
    bool runUntilState(const std::string& name, float seconds = 20);
    // Scores the board as it stands, as the drop does when the tiles rest.
    void scoreMatches();

private:
    void applyLayout(const std::vector<std::string>& layout, int levelKind);
    GameBoard* board_ = nullptr;
};

} // namespace rvtest

// Saved games: the board written into the player record as text, and rebuilt from it when a
// Classic or Libra game is resumed.
#include "board/GameBoard.h"
#include "board/SavedBoardText.h"
#include "board/TileClass.h"
#include "engine/Log.h"
#include "player/Player.h"

// Turns the tiles into a record of type and colour per cell, and back again. Cells without a tile
// stay empty in both directions, and a text that cannot be read for the current size and slots
// gives a random board instead, so the layout must be set up before loading.
std::string GameBoard::serializeToString() const {
    SavedBoardText::Board board;
    for (int x = 0; x < cols; ++x)
        for (int y = 0; y < rows; ++y)
            if (const TileClass* tile = tileAt(x, y))
                board[cellIndex(x, y)] = SavedBoardText::Tile{tile->type, tile->colour};
    const std::string text = SavedBoardText::write(cols, rows, board);
    eng::log("%s", text.c_str());
    return text;
}

void GameBoard::saveGameState(eng::Ref*) {
    eng::log("saveGameState");
    // Outside normal play the stored board text stays as it was, while the rest of the player
    // record is still saved.
    if (fsm && fsm->isStateActive("fsmGameInProgress")) player->setLevelBoardString(serializeToString());
    player->savePlayer();
}

void GameBoard::loadFromGameBoardString(const std::string& text) {
    const std::optional<SavedBoardText::Board> saved = SavedBoardText::read(text, cols, rows, slots);
    if (!saved) {
        generateRandomBoard();
        return;
    }
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x)
            if (const std::optional<SavedBoardText::Tile>& tile = (*saved)[cellIndex(x, y)])
                addTileAt(x, y, tile->type, tile->colour, TILE_CREATE_EFFECT_NONE, 0);
}

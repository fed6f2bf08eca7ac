/*
 * Sets up a game board without display or sound and drives it frame by frame for tests.
 * prepareHeadlessRun comes first, since it resets the singletons; the constructor then opens a
 * real board scene, runs it towards its ready state and replaces its level with the given layout.
 * putTiles lays tiles from text and tiles() writes them back in the same notation. Time passes
 * only in step, which the other running methods use.
 */
#include "common/BoardScenario.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <sstream>

#include "FQFramework.x9/util/FQMath.h"
#include "board/ValidMove.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LabelBMFont.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Singletons.h"
#include "level/GBLayout.h"
#include "player/Player.h"

namespace rvtest {

namespace {

eng::Director& director() {
    return *eng::Director::getInstance();
}

std::vector<std::vector<std::string>> cellsOf(const std::vector<std::string>& rows) {
    std::vector<std::vector<std::string>> cells;
    for (const std::string& row : rows) {
        std::istringstream words(row);
        cells.emplace_back(std::istream_iterator<std::string>(words), std::istream_iterator<std::string>());
    }
    return cells;
}

struct CellCode {
    char kind;
    TILE_TYPE type;
};
// putTiles reads this table from letter to type and tiles() from type to letter, so one new row
// serves both. Plain candy has no letter: "3" is a candy of colour 3, "B3" a bomb of that colour.
constexpr CellCode kCodes[] = {{'L', TILE_TYPE_LOCK},
                               {'B', TILE_TYPE_BOMB},
                               {'V', TILE_TYPE_LINE_BOMB_V},
                               {'H', TILE_TYPE_LINE_BOMB_H},
                               {'G', TILE_TYPE_LARGE}};

// The labels are collected before use, so clearPopUps can remove them without changing the child
// list under its own loop.
std::vector<eng::LabelBMFont*> popUpLabels(const GameBoard& board, const char* font) {
    std::vector<eng::LabelBMFont*> labels;
    for (eng::Node* child : board.children())
        if (auto* label = dynamic_cast<eng::LabelBMFont*>(child);
            label && label->zOrder() == GameBoard::kPopUpZ && label->fntFile() == font)
            labels.push_back(label);
    return labels;
}

int colourOfTint(eng::Color3B tint) {
    for (int colour = 1; colour <= 8; ++colour)
        if (TileClass::colorOfSubType(colour) == tint) return colour;
    return 0;
}

} // namespace

std::vector<PopUp> popUpsOn(const GameBoard& board) {
    std::vector<PopUp> popUps;
    for (eng::LabelBMFont* label : popUpLabels(board, "white.fnt"))
        popUps.push_back(
            {std::atoi(label->string().c_str()), colourOfTint(label->color()), label->isVisible()});
    return popUps;
}

int popUpsOf(const GameBoard& board, int points) {
    const std::vector<PopUp> all = popUpsOn(board);
    return static_cast<int>(
        std::count_if(all.begin(), all.end(), [&](const PopUp& p) { return p.points == points; }));
}

std::vector<std::string> popUpWordsOn(const GameBoard& board) {
    std::vector<std::string> words;
    for (eng::LabelBMFont* label : popUpLabels(board, "orange.fnt"))
        words.push_back(label->string());
    return words;
}

void clearPopUps(GameBoard& board) {
    for (const char* font : {"white.fnt", "orange.fnt"})
        for (eng::LabelBMFont* label : popUpLabels(board, font))
            label->removeFromParent();
}

void BoardScenario::prepareHeadlessRun() {
    // The reset comes before the settings below, which would otherwise be lost with the old
    // singletons.
    eng::resetSingletons();
    eng::AutoreleasePool::shared().drain();
    eng::setLogSink([](eng::LogLevel, const std::string&) {});
    eng::FileUtils::getInstance()->setSearchPaths({});
    eng::FileUtils::getInstance()->addResourceRoot(RV_RESOURCES_DIR);
    eng::AudioEngine::setSilent(true);
    director().setFrameSize({640, 960});
    director().setDesignResolutionSize(320, 480, eng::ResolutionPolicy::ExactFit);
    director().setContentScaleFactor(2);
    director().setRenderer(std::make_unique<eng::NullRenderer>());
}

BoardScenario::BoardScenario(const std::vector<std::string>& layout, GAME_MODE mode, int levelKind,
                             unsigned seed) {
    // Seeded before the scene is made, so random choices during its set-up repeat as well.
    FQMath::setSeed(seed);
    Player* player = Player::sharedPlayer();
    player->gameMode = mode;
    if (player->gameLevel() < 1) player->setGameLevel(1);
    eng::Scene* scene = GameBoard::sceneWithGameMode(mode);
    board_ = static_cast<GameBoard*>(scene->children().front());
    if (director().runningScene())
        director().replaceScene(scene);
    else
        director().runWithScene(scene);
    runUntilState("fsmShowReady", 2);
    // The objective dialog goes without an answer: the scenario's board is laid by hand.
    if (FQDialog* objective = dialogOn<FQDialog>(*board_)) objective->removeDialog();
    applyLayout(layout, levelKind);
    board_->setupLayoutForLevel(player->gameLevel());
    // A stored move keeps waiting from searching the empty board, which has none.
    ValidMove* none = ValidMove::alloc();
    board_->hintMove = none;
    none->release();
    board_->fsm->changeState("fsmWaitForTouch");
}

void BoardScenario::applyLayout(const std::vector<std::string>& layout, int levelKind) {
    // The rows as one sheet row of 90 codes, decoded and sized the way a shipped level is.
    std::vector<std::string> fields(kBoardMaxCols * kBoardMaxRows, "0");
    // Rows and letters past the board's limits are dropped, and places without a letter stay "0".
    // With y 1 and x 2 the code lands at kBoardMaxCols + 2.
    for (int y = 0; y < static_cast<int>(layout.size()) && y < kBoardMaxRows; ++y)
        for (int x = 0; x < static_cast<int>(layout[y].size()) && x < kBoardMaxCols; ++x)
            fields[y * kBoardMaxCols + x] = std::string(1, layout[y][x]);
    GBLayout* shape = GBLayout::alloc();
    shape->init();
    shape->decodeAndTrimLayout(fields);
    GameParams& p = params();
    p.applyLayout(shape);
    shape->release();
    p.levelKind = levelKind;
    p.dropLarge = false;
    p.lockMax = 0;
    p.specialMax = 0;
    board_->boardGrid->initWithCols(p.boardWidth, p.boardHeight);
}

void BoardScenario::putTiles(const std::vector<std::string>& rows) {
    GameBoard& b = board();
    b.resetBoard();
    b.lockTilesOnBoard = b.specialTilesOnBoard = 0;
    b.largeTileOnBoard = false;
    const auto cells = cellsOf(rows);
    for (int y = 0; y < static_cast<int>(cells.size()); ++y) {
        for (int x = 0; x < static_cast<int>(cells[y].size()); ++x) {
            const std::string& cell = cells[y][x];
            // The "g" cells are filled by their "G" cell, so they are passed over like empty ones.
            if (cell == "." || cell == "g") continue;
            TILE_TYPE type = TILE_TYPE_CANDY;
            for (const CellCode& code : kCodes)
                if (cell[0] == code.kind) type = code.type;
            // Skips the letter when there is one: "B3" is read from index 1 and "3" from index 0,
            // both giving 3.
            const int colour = std::atoi(cell.c_str() + (type == TILE_TYPE_CANDY ? 0 : 1));
            b.addTileAt(x, y, type, colour, TILE_CREATE_EFFECT_NONE, 0);
            if (type != TILE_TYPE_LARGE) continue;
            // The letter stands in the lower left cell, and y grows downwards. "G2" at x 0, y 1
            // fills (0,1), (1,1), (0,0) and (1,0), so it needs a row above and a column to its
            // right.
            b.addTileAt(x + 1, y, TILE_TYPE_LARGE_BOTTOM_RIGHT, colour, TILE_CREATE_EFFECT_NONE, 0);
            b.addTileAt(x, y - 1, TILE_TYPE_LARGE_TOP_LEFT, colour, TILE_CREATE_EFFECT_NONE, 0);
            b.addTileAt(x + 1, y - 1, TILE_TYPE_LARGE_TOP_RIGHT, colour, TILE_CREATE_EFFECT_NONE, 0);
        }
    }
}

std::vector<std::string> BoardScenario::tiles() const {
    std::vector<std::string> rows;
    for (int y = 0; y < board().rows; ++y) {
        std::string row;
        for (int x = 0; x < board().cols; ++x) {
            if (x > 0) row += ' ';
            const TileClass* t = tile(x, y);
            if (!t) {
                row += '.';
                continue;
            }
            // Written without a colour, so a large tile shows as one "G" cell and its "g" cells,
            // the form putTiles accepts.
            if (t->isHiddenLargeCell()) {
                row += 'g';
                continue;
            }
            for (const CellCode& code : kCodes)
                if (t->type == code.type) row += code.kind;
            row += std::to_string(t->colour);
        }
        rows.push_back(row);
    }
    return rows;
}

void BoardScenario::step(int frames) {
    for (int i = 0; i < frames; ++i)
        director().mainLoop(kStep);
}

void BoardScenario::stepSeconds(float seconds) {
    // Adding a half rounds to the nearest frame; plain truncation could lose one when the division
    // lands just under a whole number.
    step(static_cast<int>(seconds / kStep + 0.5f));
}

bool BoardScenario::runUntilState(const std::string& name, float seconds) {
    // The state is looked at before each step, so no frame runs when it already holds; the check
    // after the loop covers the state left by the final step.
    for (float t = 0; t <= seconds; t += kStep) {
        if (state() == name) return true;
        step();
    }
    return state() == name;
}

void BoardScenario::scoreMatches() {
    // The search runs on the tiles as they lie, with no move made, before the state changes to
    // scoring. No frame runs here, so the caller has to step the board onwards.
    board_->prepareForQuery(-1, 0, -1, 0);
    board_->checkForMatches();
    board_->fsm->changeState("fsmMatchAndScore");
}

} // namespace rvtest

// The play scene: one layer on the document "gp" that owns the board, its tiles and grids, and
// the state machine that runs a level. The class is spread over files by concern:
//   GameBoard.cpp        creation, document, frame tick, cell positions
//   GameBoardStates.cpp  the state table, the level's start, the end of a move, the level timer
//   GameBoardBonus.cpp   the favourite-colour bonus of a won level
//   GameBoardLevelEnd.cpp  the end of a level, won or lost
//   GameBoardControls.cpp  stage entry and exit, pause, tilt, the pause button and the back key
//   GameBoardDialogs.cpp  the dialogs the play scene opens, and the scenes it goes on to
//   GameBoardSetup.cpp   slot flags and line extents from the level's layout
//   GameBoardPresentation.cpp  background, plates, border, clipping and the floating texts
//   GameBoardMatch.cpp   the query grid, group search and scoring
//   GameBoardDrop.cpp    adding and removing tiles, falling and filling
//   GameBoardBombs.cpp   bombs, line bombs and biscuits
//   GameBoardDrag.cpp    dragging rows and columns
//   GameBoardMoveSearch.cpp  the hint's search and flashing
//   GameBoardRepair.cpp  repairing a board, and the "No Move" states
//   GameBoardObjectives.cpp  the objective panel, the libra and the stars of a won level
//   GameBoardSaveState.cpp  the board stored as text and resumed
//   GameBoardLessons.cpp  what the first-time lessons are told
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "FQFramework.x9/fsm/FSM.h"
#include "FQFramework.x9/layer/FQLayer.h"
#include "FQFramework.x9/table/NodeClipped.h"
#include "board/Blocks.h"
#include "board/LineDrag.h"
#include "board/MoveSearch.h"
#include "board/ValidMove.h"
#include "core/BoardTypes.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "leveldoc/TouchInfo.h"

class GBLevelReq;
class Lessons;
class GameParams;
class Player;
class TileClass;

class GameBoard : public FQLayer {
public:
    // The custom-class tag of tiles in documents.
    static constexpr int kTileTag = 14;
    static constexpr int kTileZ = 40;
    static constexpr int kStoneZ = 30;
    // Drawing order on the layer; plates and tiles within the tile layer.
    static constexpr int kBackgroundZ = -10;
    static constexpr int kFloatingStarsZ = -9;
    static constexpr int kClipNodeZ = 10;
    static constexpr int kHintArrowZ = 60;
    static constexpr int kBorderZ = 50;
    static constexpr int kPopUpZ = 90;
    static constexpr int kLessonZ = 95;
    static constexpr int kDialogZ = 200;
    static constexpr int kPlateZ = 20;
    // Paced handlers run at most this often.
    static constexpr float kRemovalInterval = 0.07f;
    static constexpr float kDropInterval = 0.05f;

    // A new, zeroed layer held once by the caller; `initWithGameMode` builds it.
    static GameBoard* alloc();
    bool initWithGameMode(GAME_MODE mode);
    // A scene holding a new play layer in `mode`.
    static eng::Scene* sceneWithGameMode(GAME_MODE mode);

    void lhStep2RegisterCustomSpriteClass() override;

    // State machine.
    void setupFSM();
    void fsmUpdate(float dt);
    // The dialogs' answers: the name of the button that closed each.
    void levelReqClicked(const std::string& name);
    void chooseCandyClicked(const std::string& name);
    void gameSettingsClicked(const std::string& name);
    void gameOverClicked(const std::string& name);
    // Every 0.1 s of a level in play; a time level that runs out fails at a whole second.
    void updateLevelElapsedTime(float dt);
    void showGameOverDialog();
    void changeToLevelSelectorScene();
    void changeToMainMenuScene();
    void changeToStarAwardScene();

    // Cell centres in the tile layer's space; row 0 is at the top.
    eng::Vec2 positionOfTileAtXY(int x, int y) const;
    eng::Vec2 positionOfTileAtPos(eng::Vec2 cell) const {
        return positionOfTileAtXY(static_cast<int>(cell.x), static_cast<int>(cell.y));
    }

    // Layout and presentation (GameBoardSetup.cpp, GameBoardPresentation.cpp).
    void setupBackground();
    // Cross-fades to the level's background; the four pictures change every two levels.
    void changeBackgroundForLevel(int level);
    void setupLayoutForLevel(int level);
    void setGameAreaClippingMask();
    void drawBorders();
    void drawBorderLinesAtXY(int x, int y);
    bool isInside(int x, int y) const { return x >= 0 && x < cols && y >= 0 && y < rows; }
    bool isSlot(int x, int y) const { return isInside(x, y) && slots[cellIndex(x, y)]; }
    // First and last slot of a line, and the span between them; -1 for a line without slot.
    int topSlotOnCol(int x) const;
    int bottomSlotOnCol(int x) const;
    int slotsOnCol(int x) const;
    int leftSlotOnRow(int y) const;
    int rightSlotOnRow(int y) const;
    int slotsOnRow(int y) const;

    // Matching and scoring.
    bool prepareForQuery(int col, int dy, int row, int dx);
    void queryResetToNormal();
    int findMatchesForGroup(int group, int x, int y);
    void unmarkMatchesForGroup(int group, int x, int y);
    int checkForMatches();
    void showMatches(int col, int dy, int row, int dx);
    bool assignQueryToBlock();
    void scoreUpdated(long points, int specials);
    void setCompliment(COMPLIMENT_WORD word);
    void fsmMatchAndScoreOnEnter(float);
    void fsmMatchAndScoreOnExecute(float);

    // Dropping and filling.
    TileClass* addTileAt(int x, int y, TILE_TYPE type, int colour, TILE_CREATE_EFFECT effect, float delay);
    void removeTileAt(int x, int y, TILE_DELETE_EFFECT effect, float delay);
    void generateRandomBoard();
    void resetBoard();
    bool isColStable(int x) const;
    bool isBoardStable() const;
    bool isBoardMoving() const;
    int getRowNumOfType(TILE_TYPE type, int x) const;
    int getColNumOfType(TILE_TYPE type, int y) const;
    void doneMovingTileWithEffect(eng::Node* node);
    void doneMovingTileWithEffectWithSfx(eng::Node* node);
    void fsmFillTilesOnEnter(float);
    void fsmFillTilesOnExecute(float);
    void fsmFillTilesOnExit(float);
    void fsmDropTilesOnExecute(float);

    // Bombs, line bombs and biscuits.
    void convertToBomb(eng::Vec2 cell);
    void convertToLineBomb(eng::Vec2 cell);
    void blastABombAtXY(int x, int y, int colour, float delay);
    void blastALineBombAtXY(int x, int y, int colour, bool vertical, float delay);
    void playBombExplose(eng::Vec2 position, float delay);
    void playLineBombExplose(eng::Vec2, float, bool) {}
    void addStoneType(int level, int x, int y);
    void removeStoneAtXY(int x, int y, float delay);
    void cleanUpStones();

    // Floating texts on the layer; an empty sound plays nothing.
    void showPopUpScore(eng::Vec2 position, int points, int colour, float delay);
    // Near `wanted`, apart from the score pop-ups on the layer and inside the board while it rises.
    eng::Vec2 popUpPlace(eng::Vec2 wanted, const eng::Node* label, float rise) const;
    void showPopUpWord(const std::string& text, eng::Vec2 position, const std::string& sound, float delay);
    // One word of the stored grade at random, then the grade is cleared.
    void showCompliment();

    // Drag moves of rows and columns (GameBoardDrag.cpp), through the touch observers of every
    // tile on the board.
    void tileTouchBegin(lh::TouchInfo* info);
    void tileTouchMoved(lh::TouchInfo* info);
    void tileTouchEnded(lh::TouchInfo* info);
    bool holeOnRow(int y) const;
    bool holeOnCol(int x) const;
    void cloneColToDummy();
    void cloneRowToDummy();
    void dragMoveCol(int x, float d);
    void dragMoveRow(int y, float d);
    void cleanUpDummyBlocks();
    void moveTilesToOriginalPos();
    void doneMovingTile(eng::Node* node);

    // Move search and hints (GameBoardMoveSearch.cpp), repair of a board and the "No Move" states
    // (GameBoardRepair.cpp).
    // Searches rows (true) or columns (false) from a random one; none when no shift matches.
    eng::RefPtr<ValidMove> getValidMoveHorizontal(bool rows);
    // What the move search reads of the board now.
    MoveSearch::Board searchSnapshot() const;
    // Keeps the stored move, or finds one, or goes to "fsmNoMove".
    void findHintMove();
    // With the hint's flash, an arrow from a hint tile along the line: which way to drag and how
    // far, the shorter way round. Its ends in the layer's space.
    void showHintArrow();
    std::pair<eng::Vec2, eng::Vec2> hintArrowEnds() const;
    // Replaces tiles of ready-made matches, then single tiles until the board has a move.
    void checkAndGenerateValidBoard();

    // Objectives (GameBoardObjectives.cpp): the panel above the board, the libra balance and the
    // stars of a won level.
    // At the start of a level: the libra values, the panel if there is none, the counts cleared.
    void setupObjectivesForLevel();
    void removeLevelReq();
    // Gives the panel the board's counts and refreshes it; counts the libra's arrivals at a limit.
    void showTarget();
    // The top bar's seconds or moves against the next star's limit, where the stars need them.
    void showStarPace();
    bool checkForLevelUp() const;
    void updateLibraBalance(int colour);
    void recordStarAwards();

    // On the stage the board observes the background notification and is resumed; off it, paused.
    void onEnter() override;
    void onExit() override;
    void gameWillPause() override;
    void gameWillResume() override;
    void didAccelerate(const eng::Acceleration& reading) override;
    void keyBackClicked() override;
    void FQButtonClickedForUniqueName(const std::string& name) override;

    // Lessons (GameBoardLessons.cpp): made once with the scene, told of every wait for a move.
    void setupLessons();
    void showLessonIfDue();

    // Saved games (GameBoardSaveState.cpp): the board as text in the player record.
    std::string serializeToString() const;
    // Stores the board text while a level is in progress, then saves the player record.
    void saveGameState(eng::Ref* observer = nullptr);
    // Rebuilds the board from `text`; a text that cannot be read gives a random board.
    void loadFromGameBoardString(const std::string& text);

    // The other states of the table (GameBoardStates.cpp).
    void fsmInitOnEnter(float);
    void fsmGameInProgressOnEnter(float);
    void fsmGameInProgressOnExit(float);
    void fsmShowReadyOnEnter(float);
    void fsmWaitForTouchOnEnter(float);
    void fsmWaitForTouchOnExecute(float);
    void fsmBonusChooseFavoriteCandyOnEnter(float);
    void fsmBonusChooseFavoriteCandyOnExecute(float);
    void fsmBonusExplodeFavoriteCandyOnEnter(float);
    void fsmBonusExplodeBombTileOnEnter(float);
    void fsmNoMoveOnEnter(float);
    void fsmBoardRegenerateOnEnter(float);
    void fsmBoardRegenerateOnExecute(float);
    void fsmBoardRegenerateOnExit(float);
    void fsmGameEndOnEnter(float);
    void fsmGameEndOnExit(float);
    void fsmLevelUpOnExecute(float);
    void fsmLevelUpPopCandiesOnEnter(float);
    void fsmLevelUpStatisticOnEnter(float);
    void fsmLevelUpStatisticOnExecute(float);
    void fsmNoMoveWithoutCoinsOnExecute(float);
    void fsmMissionFailOnExecute(float);
    void fsmShowMissionFailDialogOnEnter(float);

    ~GameBoard() override;

    eng::RefPtr<FSM> fsm;
    Player* player = nullptr;
    GameParams* params = nullptr;
    GAME_MODE gameMode = GAME_MODE_CLASSIC;
    bool gameActive = false;
    bool settingsOpen = false;
    bool touchActive = false;

    int cols = 0;
    int rows = 0;
    eng::RefPtr<Blocks> boardGrid;
    eng::RefPtr<Blocks> queryGrid;
    std::array<uint8_t, kBoardCells> slots{};
    std::array<uint8_t, kBoardCells> startLocked{};
    NodeClipped* clipNode = nullptr;
    eng::Node* tileLayer = nullptr;
    eng::Node* borderNode = nullptr;
    // The slots covered by few rectangles, in the clip node's points.
    std::vector<eng::Rect> clipRects;
    eng::Sprite* background = nullptr;
    eng::Vec2 backgroundBase;
    eng::Vec2 tilt; // low-pass filtered accelerometer reading
    lh::LevelSprite* livesLabel = nullptr;

    // The second line that moves with a dragged one, and the wrap-around copies of both.
    eng::Vec2 partnerLine{-1, -1};
    std::array<TileClass*, kBoardMaxRows> clones{};
    std::array<TileClass*, kBoardMaxRows> partnerClones{};

    int chain = 0;
    COMPLIMENT_WORD compliment = COMPLIMENT_WORD_NONE;
    bool bonusActive = false;
    int32_t favouriteColour = -1; // chosen for the bonus
    int specialTilesOnBoard = 0;
    int lockTilesOnBoard = 0;
    bool largeTileOnBoard = false;
    std::array<lh::LevelSprite*, kBoardCells> stones{};
    int stoneCount = 0;

    // Drag.
    eng::Vec2 touchCell{-1, -1}; // the touched tile's cell
    eng::Vec2 dragOffset;        // since the drag began, in the tile layer's units
    int dragAxis = 0;            // a LineDrag::Axis
    int dragStep = 0;            // cells of the last preview
    bool columnBlocked = false;
    bool rowBlocked = false;
    bool cantMovePlayed = false; // for the current blocked pull
    eng::RefPtr<ValidMove> hintMove;

    // Objectives.
    GBLevelReq* levelReq = nullptr; // child of the layer, or none
    Lessons* lessons = nullptr;     // child of the layer, or none
    int moveCount = 0;              // moves made in the level
    float levelElapsedTime = 0;     // seconds played in the level
    int libraLimitHits = 0;         // arrivals of the libra at -20 or 20 from another value
    int lastLibraDiff = 0;          // the libra value seen at the last refresh

    // State time of the last run of the paced removal, drop and hint handlers.
    float pacedStateTime = 0;
    // Once-per-visit actions of the timed states: the state time of the last change, and whether
    // the action was done in this visit.
    float timedActionStamp = 0;
    bool timedActionDone = false;

private:
    friend class FQLayer;
    GameBoard() = default;

    // "gp" is 480 points high and placed as written: the tall design lifts it into the middle of
    // the screen, as FQccp lifts the board, so that the lifted top bar reaches the top.
    void liftDocumentIntoDesign();
    TileClass* tileAt(int x, int y) const;
    // The document's sprite of that name; a missing one is logged, naming the document.
    lh::LevelSprite* documentSprite(const std::string& name) const;
    // Shows `text` on a bitmap-font label of the document; none does nothing.
    void setLabelText(lh::LevelSprite* sprite, const std::string& text);
    void showLives();
    void placeTilePlates();
    // Chain and compliment at the start of each explosion pass of the bonus.
    void startBonusPass();
    void openSettings();
    void openChooseCandyDialog();
    void openGameOverDialog();
    // Whether the paced handler may run now, `interval` after its last run in this state.
    bool pacedRunDue(float interval);
    // Keeps the large candy's halves level by pushing tiles out below the board.
    enum class LargeAlignment { Aligned, TopCellFreed, Levelled };
    LargeAlignment alignLargeCandy();
    void pushTileOut(int x, int y, int toRow, float seconds);
    // Lets the column fall; fills it unless something fell this tick. True when tiles were added.
    bool dropColumn(int x, bool& falling);
    TILE_TYPE kindOfNewTile(int x, int y, int& colour) const;
    void pullGroupIntoBomb(int x, int y, TILE_TYPE bombType);
    // A tile a blast may take: in a slot, not in a scored group and not already moving.
    TileClass* freeTileForBlast(int x, int y) const;
    void removeLargeCandyInBlast(TILE_DELETE_EFFECT effect, float delay, float popUpDelay, long& total);
    // One cell caught by a bomb's square or a line bomb's sweep, scored into the blast's total.
    void blastTile(int x, int y, bool bombBlast, float delay, long& total, int& specials);
    long startBlast(int x, int y, int colour, float delay);
    void scatterCrumbs(int level, eng::Vec2 at, float delay);

    bool dragAllowed() const;
    // Fixes the axis once the pull passes the threshold, with the partner line and the clones.
    bool decideDragAxis();
    LineDrag::Limits dragLimits() const;
    void cloneLineToDummy(bool column);
    void dragMoveLine(bool column, int line, float d);
    void slideDraggedLineBack();
    // Returns the number of tiles replaced.
    int replaceOneTilePerGroup();
    // False when no tile may be replaced.
    bool replaceRandomTile();
    // At once and without scoring: a locked tile by a random locked tile, any other by a candy.
    void replaceTileAt(int x, int y);
    bool anyLineCanMove() const;
    // True on the one tick of a visit of the current state that is `wait` seconds past its start.
    bool timedActionDue(float wait);
};

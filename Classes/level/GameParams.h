// What a level is: a few tunable values per game mode kept in the settings store, and everything
// the mode and level number decide for the level being played (layout, kind, board size, odds,
// caps, targets and star thresholds).
#pragma once

#include <array>
#include <cstdint>

#include "core/BoardTypes.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "level/GBLayout.h"

enum LEVEL_KIND {
    LEVEL_KIND_SCORE = 1,
    LEVEL_KIND_TIME = 2,
    LEVEL_KIND_SPECIAL = 3,
    LEVEL_KIND_LOCK = 4,
    LEVEL_KIND_STONE = 5,
    LEVEL_KIND_LOCK_STONE = 6,
    LEVEL_KIND_STONE_FILL = 7,
    LEVEL_KIND_COUNT = 8,
    LEVEL_KIND_LIBRA = 9,
};

// How many candy colours count for the libra's left and right plates.
enum LIBRA_TYPE {
    LIBRA_TYPE_1V1 = 0,
    LIBRA_TYPE_1V2 = 1,
    LIBRA_TYPE_2V2 = 2,
    LIBRA_TYPE_1V3 = 3,
    LIBRA_TYPE_2V3 = 4,
    LIBRA_TYPE_1V4 = 5,
    LIBRA_TYPE_3V3 = 6,
    LIBRA_TYPE_2V4 = 7,
    LIBRA_TYPE_3V4 = 8,
    LIBRA_TYPE_4V4 = 9,
};

// The stored parameters, in the order in which they are loaded and saved.
enum class GameParam {
    MajorVer,
    MinorVer,
    ShowHintInterval,
    BonusProgressMax,
    ClassicLevelScoreReq,
    ClassicDropLargeStartLevel,
    ClassicDropLargeChance,
    ClassicDropLockChance,
    ClassicDropSpecialStartLevel,
    ClassicDropSpecialChance,
    PuzzleScoreLevelScoreReq,
    PuzzleScoreDropLockMaxDefault,
    PuzzleScoreDropLockChance,
    PuzzleTimeLevelScoreReq,
    PuzzleTimeLevelTimeLimit, // the only float
    PuzzleSpecialLevelSpecialReq,
    PuzzleSpecialDropSpecialChance,
    PuzzleCountNumOfTiles,
    PuzzleCountTileCountReq,
    PuzzleLibraMinBalance,
    PuzzleLibraMaxBalance,
    LibraMinBalance,
    LibraMaxBalance,
    Count,
};

class GameParams : public eng::Ref {
public:
    static constexpr int kCandyColors = 8;

    static GameParams* sharedManager();
    static void destroyInstance();

    // Stored parameters.
    void loadGameParams();
    void checkVersion();
    void resetGameModeParams();
    void saveGameParams();
    static const char* keyOf(GameParam param);
    int storedInt(GameParam param) const { return static_cast<int>(stored_[index(param)]); }
    float storedFloat(GameParam param) const { return static_cast<float>(stored_[index(param)]); }

    // Prepares a level: layout row, kind and rotation, then every value below.
    void setGameMode(int mode, int level);
    // Plays the level on `shape`: the board size, tile sizes and board geometry follow it.
    void applyLayout(GBLayout* shape);

    int showHintInterval() const { return storedInt(GameParam::ShowHintInterval); }
    int bonusProgressMax() const { return storedInt(GameParam::BonusProgressMax); }
    int levelScoreReq() const;
    int levelSpecialReq() const;
    float levelTimeLimit() const;
    int dropLargeChance() const;
    int dropLockChance() const;
    int dropSpecialChance() const;
    int getLevelTileReq(int colour) const;
    int expectedScore() const;
    int expectedMoveForLockClear() const;
    void setupLibraTilePlate(int type);

    // The level being played; the play scene reads these and may raise specialMax or restore the
    // plate sets of a resumed board.
    int gameMode = 0;
    int levelKind = 0;
    int gameLevel = -1;
    int layoutRow = 0;
    int boardRotation = BOARD_ROTATION_NONE;
    eng::RefPtr<GBLayout> layout;
    int boardWidth = 0;
    int boardHeight = 0;
    int maxTileColor = kCandyColors;
    float tileSize = 0;
    float halfTileSize = 0;
    float dropTimePerCell = 0;
    eng::Vec2 boardOffset;
    eng::Size boardSize;
    eng::Vec2 boardOrigin;
    bool dropLarge = false;
    int lockMax = 0;
    int specialMax = 0;
    std::array<int, kCandyColors + 1> levelTileReq{}; // by colour 1..8; written on kind 8 only
    int32_t initialLibraDiff = 0;
    uint32_t libraLeftMask = 0; // bit c: colour c counts for the plate
    uint32_t libraRightMask = 0;
    int lockClearMoves = 0;
    int star2Score = 0;
    int star3Score = 0;

private:
    GameParams() = default;
    static constexpr int index(GameParam param) { return static_cast<int>(param); }
    void setStored(GameParam param, double value) { stored_[index(param)] = value; }

    void chooseLayout();
    void applyClassicFormulas();
    void applyLibraFormulas();
    void applyPuzzleFormulas();
    void setupLibra(int tilt);
    void setupTileSizes();
    void setupBoardGeometry();
    void setupStarThresholds();

    // Every stored value in memory; the one float is exact in a double, and so is every int.
    std::array<double, static_cast<int>(GameParam::Count)> stored_{};
};

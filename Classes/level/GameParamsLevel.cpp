// The level a mode and level number make: seeded choice of row, kind and rotation, the mode
// formulas, tile sizes, board geometry and star thresholds.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "FQFramework.x9/util/FQMath.h"
#include "FQFramework.x9/util/FQUtil.h"
#include "level/GameParams.h"
#include "engine/Log.h"

namespace {

// Levels up to their mode's row count use the row of their own number; later levels draw a row
// with the seeded generator.
constexpr int kClassicRows = 13;
constexpr int kLibraRows = 1;
constexpr int kPuzzleRows = 600;
constexpr int kClassicSeedFactor = 88237;
constexpr int kPuzzleSeedFactor = 10005;

// The seed is the level times a factor in 32-bit arithmetic, wrapping like the stored seed does.
int levelSeed(int level, int factor) {
    // Multiplied unsigned because signed overflow is undefined. Level 30000 times 88237 is
    // 2647110000, which becomes -1647857296.
    return static_cast<int32_t>(static_cast<uint32_t>(level) * static_cast<uint32_t>(factor));
}

// Casting a double outside int's range is undefined, so the value is clamped first.
int clampToInt(double value) {
    return static_cast<int>(
        std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

struct PlateCounts {
    int left, right;
};
// Indexed by LIBRA_TYPE, so the order must follow that enum. No side exceeds 4, half of the eight
// colours.
constexpr PlateCounts kLibraPlates[] = {{1, 1}, {1, 2}, {2, 2}, {1, 3}, {2, 3},
                                        {1, 4}, {3, 3}, {2, 4}, {3, 4}, {4, 4}};

} // namespace

void GameParams::setGameMode(int mode, int level) {
    if (mode != GAME_MODE_CLASSIC && mode != GAME_MODE_LIBRA && mode != GAME_MODE_PUZZLE) {
        eng::logWarning("GameParams: unknown game mode %d, playing level %d as Puzzle", mode, level);
        mode = GAME_MODE_PUZZLE;
    }
    gameMode = mode;
    gameLevel = level;

    // Must come first: it sets the row and rotation that prepareLevel takes, and the kind that the
    // Puzzle formulas switch on.
    chooseLayout();
    GBLayout* fresh = GBLayout::alloc();
    fresh->init();
    fresh->prepareLevel(layoutRow, gameMode, boardRotation);
    applyLayout(fresh);
    // `layout` holds the shape by now, so only the creating reference is dropped.
    fresh->release();

    switch (gameMode) {
    case GAME_MODE_CLASSIC:
        applyClassicFormulas();
        break;
    case GAME_MODE_LIBRA:
        applyLibraFormulas();
        break;
    default:
        applyPuzzleFormulas();
        break;
    }
    setupStarThresholds();
}

// A null shape gives a 0 x 0 board. Tile sizes come before the geometry, which multiplies by
// tileSize.
void GameParams::applyLayout(GBLayout* shape) {
    layout = shape;
    boardWidth = shape ? shape->boardWidth() : 0;
    boardHeight = shape ? shape->boardHeight() : 0;
    setupTileSizes();
    setupBoardGeometry();
}

void GameParams::chooseLayout() {
    boardRotation = BOARD_ROTATION_NONE;
    switch (gameMode) {
    case GAME_MODE_CLASSIC:
        levelKind = LEVEL_KIND_SCORE;
        // A level below 1 passes through as its own row, which the layout refuses and replaces by
        // a full board.
        layoutRow = gameLevel;
        if (gameLevel > kClassicRows) {
            FQMath::prng_setSeed(levelSeed(gameLevel, kClassicSeedFactor));
            layoutRow = FQMath::PseudoRandomInt(1, kClassicRows);
        }
        break;
    case GAME_MODE_LIBRA:
        levelKind = LEVEL_KIND_LIBRA;
        layoutRow = gameLevel;
        if (gameLevel > kLibraRows) {
            FQMath::prng_setSeed(levelSeed(gameLevel, kClassicSeedFactor));
            layoutRow = FQMath::PseudoRandomInt(1, kLibraRows);
        }
        break;
    default:
        // Reseeding for each level makes its draws repeatable. Their order is part of the result:
        // past level 600 the row is drawn first, then the kind, then the rotation, so moving or
        // adding a draw changes existing levels.
        FQMath::prng_setSeed(levelSeed(gameLevel, kPuzzleSeedFactor));
        if (gameLevel <= kPuzzleRows) {
            layoutRow = gameLevel;
            levelKind = FQMath::PseudoRandomInt(LEVEL_KIND_TIME, LEVEL_KIND_LIBRA);
        } else {
            layoutRow = FQMath::PseudoRandomInt(1, kPuzzleRows);
            levelKind = FQMath::PseudoRandomInt(LEVEL_KIND_TIME, LEVEL_KIND_LIBRA);
            boardRotation =
                FQMath::PseudoRandomInt(BOARD_ROTATION_NONE, BOARD_ROTATION_BOTH_MIRRORS_CLOCKWISE);
        }
        break;
    }
}

void GameParams::applyClassicFormulas() {
    const int level = gameLevel;
    dropLarge = level >= storedInt(GameParam::ClassicDropLargeStartLevel);
    lockMax = level >= 3 ? level - 2 : 0;
    specialMax = level >= storedInt(GameParam::ClassicDropSpecialStartLevel) ? 3 : 0;
    const float fromThirty = static_cast<float>(30.0 - level);
    // Falls with the level to a floor of 15: level 15 gives 15 / 30 * 60 + 15 = 45, and from level
    // 30 on it stays at 15.
    setStored(GameParam::ClassicDropLockChance,
              clampToInt(std::max(15.0, std::trunc(fromThirty / 30.0 * 60.0 + 15.0))));
    // Level 1 needs 5000 and each level adds 300, so level 11 needs 8000.
    setStored(GameParam::ClassicLevelScoreReq, clampToInt((static_cast<double>(level) - 1) * 300 + 5000));
}

void GameParams::applyLibraFormulas() {
    dropLarge = false;
    lockMax = 0;
    specialMax = 0;
    const int low = storedInt(GameParam::LibraMinBalance), high = storedInt(GameParam::LibraMaxBalance);
    // The level adds at most 10. With a minimum of 20, level 4 and a draw of -3 give 21, while
    // level 1 with the same draw gives 18 and is raised to 20.
    int tilt = low + std::min(gameLevel, 10) + FQMath::RandomIntStartAtendAt(-3, 3);
    if (tilt < low) tilt = low;
    if (tilt > high) tilt = high;
    setupLibra(tilt);
}

void GameParams::applyPuzzleFormulas() {
    dropLarge = false;
    lockMax = 0;
    specialMax = 0;
    // Each case writes only its own kind's values; the others keep what an earlier level left, so
    // check levelKind before reading them.
    switch (levelKind) {
    case LEVEL_KIND_SPECIAL:
        specialMax = 3;
        // Grows from 4 to a cap of 15, reached at level 300; level 150 gives 9.5, cut to 9.
        setStored(GameParam::PuzzleSpecialLevelSpecialReq,
                  clampToInt(std::min(15.0, std::trunc(static_cast<float>(gameLevel) / 300.0 * 11.0 + 4.0))));
        break;
    case LEVEL_KIND_LOCK:
        lockClearMoves = expectedMoveForLockClear();
        break;
    case LEVEL_KIND_COUNT: {
        const std::vector<int> colours = FQMath::ShuffleSeriesStartAt(1, kCandyColors);
        const int required = storedInt(GameParam::PuzzleCountNumOfTiles);
        // The first `required` colours of the shuffle get the target and the rest get 0, which
        // clears an earlier level's targets.
        for (int i = 0; i < static_cast<int>(colours.size()); ++i)
            levelTileReq[colours[i]] = i < required ? storedInt(GameParam::PuzzleCountTileCountReq) : 0;
        break;
    }
    case LEVEL_KIND_LIBRA:
        setupLibra(FQMath::RandomIntStartAtendAt(storedInt(GameParam::PuzzleLibraMinBalance),
                                                 storedInt(GameParam::PuzzleLibraMaxBalance)));
        break;
    default:
        break;
    }
}

void GameParams::setupLibra(int tilt) {
    // The size of the tilt is settled by the caller; only its sign is drawn here.
    initialLibraDiff = FQMath::RandomBoolean() ? tilt : -tilt;
    setupLibraTilePlate(FQMath::RandomBoolean() ? LIBRA_TYPE_1V1 : LIBRA_TYPE_2V2);
}

void GameParams::setupLibraTilePlate(int type) {
    if (type < LIBRA_TYPE_1V1 || type > LIBRA_TYPE_4V4) return;
    const PlateCounts counts = kLibraPlates[type];
    // The right plate starts halfway along the shuffle, so the plates never share a colour.
    const std::vector<int> colours = FQMath::ShuffleSeriesStartAt(1, kCandyColors);
    // If the shuffle has 3 and 7 in front and 5 and 1 at indexes 4 and 5, type 2V2 gives a left
    // mask of 8 + 128 = 136 and a right mask of 32 + 2 = 34.
    libraLeftMask = libraRightMask = 0;
    for (int i = 0; i < counts.left; ++i)
        libraLeftMask |= 1u << colours[i];
    for (int i = 0; i < counts.right; ++i)
        libraRightMask |= 1u << colours[4 + i];
}

void GameParams::setupTileSizes() {
    maxTileColor = kCandyColors;
    // Whole-number division keeps the side whole: 9 x 10 gives min(34, 37) = 34, and 6 x 6 gives
    // 52, capped at 50 below. The max with 1 avoids dividing by zero on an empty board.
    const int side = std::min(314 / std::max(1, boardWidth), 378 / std::max(1, boardHeight));
    if (side > 50) {
        tileSize = 50;
        halfTileSize = 25;
    } else {
        tileSize = static_cast<float>(side);
        halfTileSize = side * 0.5f;
    }
    // Taller boards drop faster per cell: 0.07 at 10 rows, 0.1 at 4.
    dropTimePerCell = static_cast<float>(0.12 - boardHeight * 0.005);
}

void GameParams::setupBoardGeometry() {
    const FQUtil* screen = FQUtil::sharedManager();
    boardOffset = screen && screen->aspectSixteenNine ? eng::Vec2(0, 0) : eng::Vec2(0, -3);
    boardSize = eng::Size(tileSize * boardWidth, tileSize * boardHeight);
    // Centres the board on (160, 240) before the offset. A 9 x 10 board of 34-point tiles measures
    // 306 x 340, so its origin is (7, 70), or (7, 67) with the -3 offset.
    boardOrigin =
        eng::Vec2(160 - boardSize.width / 2 + boardOffset.x, 240 - boardSize.height / 2 + boardOffset.y);
}

void GameParams::setupStarThresholds() {
    if (gameMode != GAME_MODE_PUZZLE) {
        star2Score = star3Score = 0;
        return;
    }
    const int expected = expectedScore();
    // Both thresholds are cut down to whole hundreds: an expected score of 1234 gives 1200 for two
    // stars and, from 1542.5, 1500 for three.
    star2Score = expected / 100 * 100;
    star3Score = static_cast<int>(std::trunc(expected * 1.25 / 100)) * 100;
}

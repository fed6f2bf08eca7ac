/*
 * Holds the tunable game numbers and answers what the current mode and level kind ask for.
 * sharedManager creates the one instance and fills stored_ from storage through the kStoredParams
 * table, falling back to the table's defaults when no version was stored. The getters choose a
 * stored value by gameMode and levelKind, while expectedScore and expectedMoveForLockClear derive
 * theirs from the layout, which must be set beforehand. Changes last beyond the run only through
 * saveGameParams.
 */
#include "level/GameParams.h"

#include "FQFramework.x9/util/FQStorage.h"
#include "engine/Log.h"
#include "engine/Singletons.h"

namespace {

GameParams* instance = nullptr;

// One row per GameParam. Every default is kept as a double so that whole and fractional values
// share a table; isFloat decides which storage call reads and writes the key.
struct StoredParamInfo {
    const char* key;
    double defaultValue;
    bool isFloat;
};

// In GameParam order. The versions have no default: 0.0 in the store means "no stored set yet".
constexpr StoredParamInfo kStoredParams[] = {
    {"GameParamMajorVer", 0, false},
    {"GameParamMinorVer", 0, false},
    {"CommonGMShowHintInterval", 4, false},
    {"CommonGMBonusProgressMax", 60000, false},
    {"ClassicGMLevelScoreReq", 5000, false},
    {"ClassicGMDropLargeBool_StartLevel", 2, false},
    {"ClassicGMDropLargeChance", 40, false},
    {"ClassicGMDropLockChance", 0, false},
    {"ClassicGMDropSpecialMax_StartLevel", 5, false},
    {"ClassicGMDropSpecialChance", 22, false},
    {"PuzzleScoreGMLevelScoreReq", 4000, false},
    {"PuzzleScoreGMDropLockMaxDefault", 10, false},
    {"PuzzleScoreGMDropLockChance", 0, false},
    {"PuzzleTimeGMLevelScoreReq", 4000, false},
    {"PuzzleTimeGMLevelTimeLimit", 180.0, true},
    {"PuzzleSpecialGMLevelSpecialReq", 0, false},
    {"PuzzleSpecialGMDropSpecialChance", 30, false},
    {"PuzzleCountGMNumOfTiles", 3, false},
    {"PuzzleCountGMTileCountReq", 30, false},
    {"PuzzleLibraGMMinBalance", 7, false},
    {"PuzzleLibraGMMaxBalance", 10, false},
    {"LibraGMMinBalance", 5, false},
    {"LibraGMMaxBalance", 15, false},
};
// Catches a missing or extra row only. Two swapped rows still compile and would exchange their
// values, so the order has to be kept by hand.
static_assert(std::size(kStoredParams) == static_cast<size_t>(GameParam::Count));

// Resetting starts here, which leaves the two version entries in front untouched.
constexpr int kFirstTunable = static_cast<int>(GameParam::ShowHintInterval);

} // namespace

GameParams* GameParams::sharedManager() {
    if (!instance) {
        instance = new GameParams();
        eng::registerSingletonReset(&GameParams::destroyInstance);
        // Loading comes after the pointer is set, so a call to sharedManager made meanwhile finds
        // this object and does not create a second one.
        instance->loadGameParams();
    }
    return instance;
}

void GameParams::destroyInstance() {
    if (!instance) return;
    GameParams* old = instance;
    // Cleared before the release so that nothing run by it can fetch the dying object.
    instance = nullptr;
    old->release();
}

const char* GameParams::keyOf(GameParam param) {
    return kStoredParams[index(param)].key;
}

void GameParams::loadGameParams() {
    FQStorage* storage = FQStorage::sharedManager();
    for (size_t i = 0; i < std::size(kStoredParams); ++i) {
        const StoredParamInfo& info = kStoredParams[i];
        stored_[i] = info.isFloat ? storage->getFloatForKey(info.key) : storage->getIntForKey(info.key);
    }
    checkVersion();
}

void GameParams::checkVersion() {
    // Only when both parts are zero are the defaults put in. The version is then set to 1.0, so
    // once that is saved later loads keep the stored numbers.
    if (storedInt(GameParam::MajorVer) == 0 && storedInt(GameParam::MinorVer) == 0) resetGameModeParams();
    setStored(GameParam::MajorVer, 1);
    setStored(GameParam::MinorVer, 0);
}

void GameParams::resetGameModeParams() {
    for (size_t i = kFirstTunable; i < std::size(kStoredParams); ++i)
        stored_[i] = kStoredParams[i].defaultValue;
}

void GameParams::saveGameParams() {
    FQStorage* storage = FQStorage::sharedManager();
    for (size_t i = 0; i < std::size(kStoredParams); ++i) {
        const StoredParamInfo& info = kStoredParams[i];
        if (info.isFloat)
            storage->setFloatForKey(static_cast<float>(stored_[i]), info.key);
        else
            storage->setIntForKey(static_cast<int>(stored_[i]), info.key);
    }
    // The setters above run for every key first, so the store is saved once with the complete set.
    storage->save();
}

int GameParams::levelScoreReq() const {
    if (gameMode == GAME_MODE_CLASSIC) return storedInt(GameParam::ClassicLevelScoreReq);
    // A timed puzzle's target comes from the board shape, not from a stored number, and is 0 while
    // no layout is set.
    if (gameMode == GAME_MODE_PUZZLE && levelKind == LEVEL_KIND_TIME) return expectedScore();
    return 0;
}

int GameParams::levelSpecialReq() const {
    return gameMode == GAME_MODE_PUZZLE && levelKind == LEVEL_KIND_SPECIAL
               ? storedInt(GameParam::PuzzleSpecialLevelSpecialReq)
               : 0;
}

float GameParams::levelTimeLimit() const {
    return gameMode == GAME_MODE_PUZZLE && levelKind == LEVEL_KIND_TIME
               ? storedFloat(GameParam::PuzzleTimeLevelTimeLimit)
               : 0.0f;
}

int GameParams::dropLargeChance() const {
    return gameMode == GAME_MODE_CLASSIC ? storedInt(GameParam::ClassicDropLargeChance) : 0;
}

int GameParams::dropLockChance() const {
    if (gameMode == GAME_MODE_CLASSIC) return storedInt(GameParam::ClassicDropLockChance);
    // Every puzzle kind shares this one value, not just score levels.
    if (gameMode == GAME_MODE_PUZZLE) return storedInt(GameParam::PuzzleScoreDropLockChance);
    return 0;
}

int GameParams::dropSpecialChance() const {
    if (gameMode == GAME_MODE_CLASSIC) return storedInt(GameParam::ClassicDropSpecialChance);
    if (gameMode == GAME_MODE_PUZZLE && levelKind == LEVEL_KIND_SPECIAL)
        return storedInt(GameParam::PuzzleSpecialDropSpecialChance);
    return 0;
}

int GameParams::getLevelTileReq(int colour) const {
    // Colours start at 1; anything outside the range asks for nothing and does not index the
    // array.
    return colour >= 1 && colour <= kCandyColors ? levelTileReq[colour] : 0;
}

int GameParams::expectedScore() const {
    if (!layout) return 0;
    // With 60 effective slots, 30 movable and 2 empty segments: 3325.8 + 3977.7 - 400 + 2874.96 =
    // 9778.46, which the next step cuts down to 9700.
    const double expected = layout->effectiveSlots() * 55.43 + layout->movableCount() * 132.59 -
                            200.0 * layout->emptySegments() + 2874.96;
    return static_cast<int>(expected) / 100 * 100;
}

int GameParams::expectedMoveForLockClear() const {
    const int thousands = expectedScore() / 1000;
    // The allowance shrinks as the expected score grows: 8 moves up to 4 thousand, then 7 down to
    // 3 for 5 to 9 thousand, and 2 above that. A score of 9700 with 10 lock slots gives 2 x 10 + 3
    // = 23 moves.
    const int bonus = thousands <= 4 ? 8 : thousands > 9 ? 2 : 12 - thousands;
    return 2 * (layout ? layout->lockSlots() : 0) + bonus;
}

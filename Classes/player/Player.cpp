/*
 * Keeps one player record in memory and moves it to and from FQStorage through a single list of
 * keys that loading and saving both walk. Loading then repairs values outside their ranges and
 * stamps the version. The per-mode accessors pick their array slot from gameMode, so it must be
 * set before they are used. Finishing or failing a level turns its result into progress, then
 * clears its data. Fields reach the store with savePlayer, while Puzzle bests are written to it
 * directly.
 */
#include "player/Player.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include "FQFramework.x9/util/FQStorage.h"
#include "FQFramework.x9/util/FQString.h"
#include "core/BoardTypes.h"
#include "engine/Log.h"
#include "engine/ParseWhole.h"
#include "engine/Singletons.h"
#include "level/GameParams.h"

namespace {

Player* instance = nullptr;

constexpr int kClassic = GAME_MODE_CLASSIC;
constexpr int kPuzzle = GAME_MODE_PUZZLE;
constexpr int kLibra = GAME_MODE_LIBRA;

struct ModeKeys {
    int mode;
    const char* prefix; // of the per-mode keys
};
// The order of the per-mode groups in the record.
constexpr ModeKeys kModeKeys[] = {{kClassic, "classic"}, {kLibra, "libra"}, {kPuzzle, "puzzle"}};

constexpr int kIntMax = std::numeric_limits<int>::max();

int clampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), kIntMax));
}

// Counters stop at their bound instead of wrapping.
int addWithin(int64_t value, int64_t step, int64_t high) {
    // The sum is made in 64 bits, so adding 1 to the largest int cannot wrap before the clamp.
    return static_cast<int>(std::clamp<int64_t>(value + step, 0, high));
}

// "levelStars" and 61 give "levelStars000061"; changing the format would cut off values already
// stored.
std::string levelKey(const char* name, int number) {
    return FQString::stringWithFormat("%s%06d", name, number);
}

FQStorage& storage() {
    return *FQStorage::sharedManager();
}

// A loaded value outside its range is brought back into it, with a log line.
template <class T> void keepWithin(T& value, T low, T high, const char* what) {
    if (value >= low && value <= high) return;
    eng::logWarning("Player: stored %s out of range, set to the nearest allowed value", what);
    value = std::clamp(value, low, high);
}

// A NaN has no nearest allowed value, so it takes the default.
void keepVolume(float& value, float defaultValue, const char* what) {
    // Must come before keepWithin: a NaN fails both range comparisons, and std::clamp would hand
    // it back unchanged.
    if (std::isnan(value)) {
        eng::logWarning("Player: stored %s is not a number, set to %g", what,
                        static_cast<double>(defaultValue));
        value = defaultValue;
        return;
    }
    keepWithin(value, 0.0f, 1.0f, what);
}

// The store reads any number as a yes or no; anything but the two a bool is written as is damage.
void keepYesOrNo(bool& value, const char* key, bool defaultValue, const char* what) {
    // The raw text is read again because the loaded bool no longer shows what was stored. Empty
    // text keeps the value already loaded.
    const std::string text = storage().getStringForKey(key);
    if (text.empty() || text == "0" || text == "1" || text == "true" || text == "false") return;
    eng::logWarning("Player: stored %s damaged (\"%s\"), set to %s", what, text.c_str(),
                    defaultValue ? "on" : "off");
    value = defaultValue;
}

} // namespace

Player* Player::sharedPlayer() {
    if (!instance) {
        instance = new Player();
        eng::registerSingletonReset(&Player::destroyInstance);
        instance->loadPlayer();
    }
    return instance;
}

void Player::destroyInstance() {
    if (!instance) return;
    Player* old = instance;
    // Cleared before the release, so a later sharedPlayer call builds a new record. Nothing is
    // saved here; unsaved changes are lost.
    instance = nullptr;
    old->release();
}

// Passes key, field and default to `visit`; the field's type selects the store call in loadPlayer
// and savePlayer. A renamed key loses the value stored under the old one. Slot 0 is left out,
// except for tile progress.
template <class Visit> void Player::forEachStoredValue(Visit&& visit) {
    visit("totalClassicScore", totalScores_[kClassic], int64_t{0});
    visit("totalLibraScore", totalScores_[kLibra], int64_t{0});
    visit("totalPuzzleScore", totalScores_[kPuzzle], int64_t{0});
    visit("puzzleMaxLevel", puzzleMaxLevel, int64_t{0});
    visit("totalLives", totalLives, 3);
    for (const ModeKeys& m : kModeKeys)
        visit(std::string(m.prefix) + "GameLevel", gameLevels_[m.mode], 0);
    visit("bonusMode", bonusMode, false);
    visit("bonusProgress", bonusProgress, 0);
    for (const ModeKeys& m : kModeKeys)
        visit(std::string(m.prefix) + "LevelScore", levelScores_[m.mode], 0);
    for (const ModeKeys& m : kModeKeys)
        visit(std::string(m.prefix) + "SpecialTileEarned", specialTilesEarned_[m.mode], 0);
    for (const ModeKeys& m : kModeKeys)
        visit(std::string(m.prefix) + "LibraDiff", libraDiffs_[m.mode], 0);
    for (const ModeKeys& m : kModeKeys)
        visit(std::string(m.prefix) + "BoardString", boardStrings_[m.mode], std::string());
    visit("libraTilesLeft", libraTilesLeft, 0);
    visit("libraTilesRight", libraTilesRight, 0);
    visit("FQgameID", gameID, 0);
    visit("majorVer", majorVer, 0);
    visit("minorVer", minorVer, 0);
    visit("isGameRated", isGameRated, false);
    visit("isFacebookPosted", isFacebookPosted, false);
    visit("isFacebookLogined", isFacebookLogined, false);
    visit("isHelpShown", isHelpShown, false);
    visit("isHintOn", isHintOn, true);
    visit("isPowerSaving", isPowerSaving, false);
    visit("gamePlayed", gamePlayed, 0);
    visit("musicVolume", musicVolume, 0.5f);
    visit("sfxVolume", sfxVolume, 1.0f);
    visit("tutorialEnabled", tutorialEnabled, true);
    visit("tutorialStep", tutorialStep, 0);
    visit("webLinkClicked", webLinkClicked, 0);
    visit("isHintArrowOn", hintArrowOn_, true);
    visit("rvLessonsSeen", lessonsSeen_, 0);
    // Mode 0 is included, giving 4 x 8 = 32 keys from "levelTileProgress00-01" to
    // "levelTileProgress03-08". Colour 0 has a place in the array but no key.
    for (int mode = 0; mode < kSlots; ++mode)
        for (int colour = 1; colour <= kCandyColors; ++colour)
            visit(FQString::stringWithFormat("levelTileProgress%02d-%02d", mode, colour),
                  tileProgress_[mode][colour], 0);
}

void Player::loadPlayer() {
    FQStorage& store = storage();
    // Whole numbers are read within the int range even for 64-bit fields, since savePlayer clamps
    // them to int too.
    forEachStoredValue([this, &store](const std::string& key, auto& value, auto defaultValue) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, bool>)
            value = store.getBoolForKey(key, defaultValue);
        else if constexpr (std::is_same_v<T, float>)
            value = store.getFloatForKey(key, defaultValue);
        else if constexpr (std::is_same_v<T, std::string>)
            value = store.getStringForKey(key);
        else
            value = static_cast<T>(
                storedNumber(key, defaultValue, std::numeric_limits<int>::min(), kIntMax, key.c_str()));
    });
    // Values a damaged store may hold that the game could not show or count with.
    for (int mode = 0; mode < kSlots; ++mode) {
        keepWithin(gameLevels_[mode], 0, kMaxLevel, "game level");
        keepWithin(libraDiffs_[mode], -Player::kLibraLimit, Player::kLibraLimit, "libra difference");
    }
    // The template argument is spelled out because the field is int64_t and the bounds are int,
    // which would make type deduction fail.
    keepWithin<int64_t>(puzzleMaxLevel, 0, kMaxLevel, "highest Puzzle level");
    keepWithin(totalLives, 0, kIntMax, "lives");
    keepWithin(bonusProgress, 0, kIntMax, "bonus progress");
    keepWithin(gamePlayed, 0, kIntMax, "games played");
    keepVolume(musicVolume, 0.5f, "music volume");
    keepVolume(sfxVolume, 1.0f, "effects volume");
    keepYesOrNo(isPowerSaving, "isPowerSaving", false, "power saving");
    keepYesOrNo(hintArrowOn_, "isHintArrowOn", true, "hint arrow");
    // Runs after the load because it judges the loaded version numbers and may replace loaded
    // values with defaults.
    checkVersion();
}

void Player::markLessonSeen(LESSON lesson) {
    lessonsSeen_ |= lessonBit(lesson);
    lessonsShownThisRun |= lessonBit(lesson);
}

// An empty store loads as version 0.0, which leads to a full reset. The 1.1 set here is stored by
// the next savePlayer; until then another load would reset again.
void Player::checkVersion() {
    if (majorVer == 0 && minorVer == 0) resetTotalParams();
    majorVer = 1;
    minorVer = 1;
}

// The values repeat the defaults in forEachStoredValue, so the two must be changed together.
void Player::resetTotalParams() {
    totalLives = 3;
    totalScores_.fill(0);
    puzzleMaxLevel = 0;
    resetGameParams();
    resetLevelParms();
    isFacebookPosted = false;
    isFacebookLogined = false;
    isGameRated = false;
    isHelpShown = false;
    isPowerSaving = false;
    isHintOn = true;
    hintArrowOn_ = true;
    lessonsSeen_ = 0;
    tutorialEnabled = true;
    gamePlayed = 0;
    tutorialStep = 0;
    webLinkClicked = 0;
    musicVolume = 0.5f;
    sfxVolume = 1.0f;
}

void Player::resetGameParams() {
    gameLevels_.fill(0);
    bonusMode = false;
    bonusProgress = 0;
}

void Player::clearLevelSlot(int mode) {
    boardStrings_[mode].clear();
    levelScores_[mode] = 0;
    tileProgress_[mode].fill(0);
}

// With a mode chosen just its slot is cleared, so a saved board in another mode survives. With
// gameMode 0, as in a new object, all slots are cleared.
void Player::resetLevelParms() {
    if (slot() != 0) {
        clearLevelSlot(slot());
        return;
    }
    for (int mode = 0; mode < kSlots; ++mode)
        clearLevelSlot(mode);
}

void Player::savePlayer() {
    gameID = genHashValue();
    FQStorage& store = storage();
    forEachStoredValue([&store](const std::string& key, auto& value, auto) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, bool>)
            store.setBoolForKey(value, key);
        else if constexpr (std::is_same_v<T, float>)
            store.setFloatForKey(value, key);
        else if constexpr (std::is_same_v<T, std::string>)
            store.setStringForKey(value, key);
        else
            store.setIntForKey(clampToInt(value), key);
    });
    store.save();
}

// Works on the text to tell a missing number from a damaged one. For a range of 0 to 3, "7" gives
// 3 and "-2" gives 0, while text that is no whole number gives the default. The stored text stays
// as it is.
int64_t Player::storedNumber(const std::string& key, int64_t defaultValue, int64_t low, int64_t high,
                             const char* what) const {
    const std::string text = storage().getStringForKey(key);
    if (text.empty()) return defaultValue;
    const auto value = eng::parseWhole<long long>(text);
    if (value && *value >= low && *value <= high) return *value;
    const int64_t kept = value ? std::clamp<int64_t>(*value, low, high) : defaultValue;
    // The insertion succeeds once per key, which limits the log. The set is mutable because const
    // readers come through here.
    if (reportedKeys_.insert(key).second)
        eng::logWarning("Player: stored %s damaged (\"%s\"), set to %lld", what, text.c_str(),
                        static_cast<long long>(kept));
    return kept;
}

// If the assertion lets a wrong gameMode pass, slot 0 is used, so the index stays within the
// arrays.
int Player::slot() const {
    if (gameMode >= 0 && gameMode < kSlots) return gameMode;
    ENG_ASSERT(false, "Player: game mode out of range");
    return 0;
}

int Player::gameLevel() const {
    return gameLevels_[slot()];
}

// Also throws away the mode's saved board, level score and tile progress, so those must be set
// afterwards. With gameMode 0 no level is kept.
void Player::setGameLevel(int level) {
    resetLevelParms();
    if (slot() != 0) gameLevels_[slot()] = std::clamp(level, 0, kMaxLevel);
}

int Player::levelScore() const {
    return levelScores_[slot()];
}

void Player::setLevelScore(int score) {
    levelScores_[slot()] = score;
}

int64_t Player::totalScore() const {
    return totalScores_[slot()];
}

void Player::setTotalScore(int64_t score) {
    totalScores_[slot()] = score;
}

std::string Player::levelBoardString() const {
    return boardStrings_[slot()];
}

void Player::setLevelBoardString(const std::string& text) {
    boardStrings_[slot()] = text;
}

int Player::libraDiff() const {
    return libraDiffs_[slot()];
}

void Player::setLibraDiff(int diff) {
    libraDiffs_[slot()] = diff;
}

// Adds `count` to the progress instead of replacing it: 5 and then 3 give 8. Colours outside 1 to
// 8 are ignored.
void Player::saveLevelTileProgress(int colour, int count) {
    if (colour < 1 || colour > kCandyColors) return;
    int& progress = tileProgress_[slot()][colour];
    progress = clampToInt(int64_t{progress} + count);
}

int Player::readLevelTileProgress(int colour) const {
    if (colour < 1 || colour > kCandyColors) return 0;
    return tileProgress_[slot()][colour];
}

void Player::saveLevelScore(int level, int score) {
    storage().setIntForKey(score, levelKey("levelScore", level));
}

int Player::readLevelScore(int level) const {
    const std::string key = levelKey("levelScore", level);
    return static_cast<int>(storedNumber(key, 0, 0, kIntMax, key.c_str()));
}

void Player::saveLevelStars(int level, int stars) {
    storage().setIntForKey(stars, levelKey("levelStars", level));
}

int Player::readLevelStars(int level) const {
    const std::string key = levelKey("levelStars", level);
    return static_cast<int>(storedNumber(key, 0, 0, kMaxStars, key.c_str()));
}

void Player::saveStageStars(int stage, int stars) {
    storage().setIntForKey(stars, levelKey("stageStars", stage));
}

int Player::readStageStars(int stage) const {
    const std::string key = levelKey("stageStars", stage);
    return static_cast<int>(storedNumber(key, 0, 0, kMaxStageStars, key.c_str()));
}

int Player::readLevelNumPlayed(int level) const {
    const std::string key = levelKey("levelNumPlayed", level);
    return static_cast<int>(storedNumber(key, 0, 0, kIntMax, key.c_str()));
}

void Player::increaseLevelNumPlayed(int level) {
    storage().setIntForKey(addWithin(readLevelNumPlayed(level), 1, kIntMax),
                           levelKey("levelNumPlayed", level));
}

// The level score must be read before resetLevelParms clears it. Nothing here calls savePlayer, so
// changes to the fields last only if a save follows.
void Player::levelCompleted() {
    updateBonusProgress();
    if (gameMode == kPuzzle) {
        const int level = gameLevels_[kPuzzle];
        const int score = levelScores_[kPuzzle];
        increaseLevelNumPlayed(level);
        const int bestScore = readLevelScore(level);
        // Just the gain over the old best goes into the total: a best of 1000 and a new score of
        // 1500 add 500.
        if (bestScore < score) {
            totalScores_[kPuzzle] = addWithin(totalScores_[kPuzzle], int64_t{score} - bestScore, kIntMax);
            saveLevelScore(level, score);
        }
        const int bestStars = readLevelStars(level);
        // Stars count the same way: going from 1 to 3 adds 2 to the stage. Level 60 belongs to
        // stage 1, level 61 to stage 2.
        if (bestStars < levelStars) {
            const int stage = stageOfLevel(level);
            saveStageStars(stage, addWithin(readStageStars(stage), levelStars - bestStars, kMaxStageStars));
            saveLevelStars(level, std::min(levelStars, kMaxStars));
        }
        puzzleMaxLevel = std::max<int64_t>(puzzleMaxLevel, level);
    } else if (gameMode == kClassic || gameMode == kLibra) {
        gameLevels_[gameMode] = addWithin(gameLevels_[gameMode], 1, kMaxLevel);
        if (gameMode == kLibra)
            totalScores_[kLibra] = addWithin(totalScores_[kLibra], levelScores_[kLibra], kIntMax);
    }
    // Comes after the level number was raised, which the copy allows for, and before the level
    // score is cleared, which it needs.
    copyLevelParamsToStat();
    resetLevelParms();
    gamePlayed = addWithin(gamePlayed, 1, kIntMax);
}

// A failed Puzzle level still counts as played, Classic goes back to level 0 with no total, and
// Libra keeps its level and total.
void Player::levelFailed() {
    if (gameMode == kPuzzle) {
        increaseLevelNumPlayed(gameLevels_[kPuzzle]);
    } else if (gameMode == kClassic) {
        gameLevels_[kClassic] = 0;
        totalScores_[kClassic] = 0;
    }
    resetLevelParms();
}

void Player::updateBonusProgress() {
    if (gameMode != kPuzzle) return;
    previousBonusProgress = bonusProgress;
    previousLives = totalLives;
    const int64_t max = GameParams::sharedManager()->bonusProgressMax();
    if (max <= 0) {
        eng::logWarning("Player: bonus progress maximum %lld is not positive; the bonus bar stands still",
                        static_cast<long long>(max));
        return;
    }
    const int64_t before = bonusProgress;
    const int64_t after = before + bonusScore;
    // A life at each fifth of the bar, 20 % to 80 %; compared in whole numbers so that a score
    // landing exactly on a mark counts.
    for (int fifth = 1; fifth <= 4; ++fifth) {
        // With a maximum of 1000, going from 150 to 450 passes 200 and 400 and gives two lives, up
        // to kMaxLives. Stopping exactly at 200 counts now and not again next time, because
        // `before` must lie below the mark.
        const bool crossed = before * 5 < fifth * max && after * 5 >= fifth * max;
        if (crossed && totalLives < kMaxLives) ++totalLives;
    }
    // A full bar starts again from 0 and drops the excess: 900 plus 300 leaves 0, not 200.
    if (after >= max) {
        bonusProgress = 0;
        bonusMode = true;
    } else {
        bonusProgress = clampToInt(std::max<int64_t>(after, 0));
    }
}

void Player::copyLevelParamsToStat() {
    if (gameMode == kPuzzle) {
        statLevel = gameLevels_[kPuzzle];
        statScore = clampToInt(totalScores_[kPuzzle] - levelScores_[kPuzzle]);
        statStars = levelStars;
    } else if (gameMode == kClassic || gameMode == kLibra) {
        // levelCompleted has already moved on: after finishing level 7 the field holds 8, and 7 is
        // reported.
        statLevel = gameLevels_[gameMode] - 1;
    }
}

void Player::resetLongestChainCount() {
    chainCounts_.fill(0);
}

void Player::addLongestChainCount(int chain) {
    if (chain >= 0 && chain < kChainSlots) ++chainCounts_[chain];
}

int Player::getLongestChainCount(int chain) const {
    return chain >= 0 && chain < kChainSlots ? chainCounts_[chain] : 0;
}

int Player::hashNumber(int64_t value, int previous) {
    // A 64-bit finaliser over the previous number and the value, kept to 31 bits.
    uint64_t h = static_cast<uint64_t>(static_cast<uint32_t>(previous)) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<uint64_t>(value);
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    // The mask keeps the result between 0 and 2147483647, so it fits an int without turning
    // negative.
    return static_cast<int>(h & 0x7FFFFFFF);
}

// Chains hashNumber over totals, levels and level scores; lives, bonus and settings stay out. The
// order and the zeros at the end are part of the result. With all inputs 0 it is 0.
int Player::genHashValue() const {
    const int64_t inputs[] = {
        totalScores_[kClassic],
        totalScores_[kLibra],
        totalScores_[kPuzzle],
        gameLevels_[kClassic],
        gameLevels_[kLibra],
        gameLevels_[kPuzzle],
        levelScores_[kClassic],
        levelScores_[kLibra],
        levelScores_[kPuzzle],
        0,
        0,
        0,
        0,
        0,
        0,
    };
    int hash = 0;
    for (int64_t value : inputs)
        hash = hashNumber(value, hash);
    return hash;
}

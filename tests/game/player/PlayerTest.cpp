/*
 * Exercises the player record: the slots kept for each mode, what a won or lost level does to
 * scores, stars, lives and the bonus bar, and how values survive saving, missing keys and damage.
 * Cases about stored data write raw keys through FQStorage before the first call of player(),
 * because the singleton loads its record when it is created. Calling destroyInstance and then
 * player() again stands for a restart. The value of gameMode decides which slot the level, score,
 * board and libra difference are read from and written to, so it has to be set before them.
 */
#include "player/Player.h"

#include <functional>
#include <limits>
#include <set>

#include "FQFramework.x9/util/FQStorage.h"
#include "board/GameBoard.h"
#include "common/EngineTest.h"
#include "common/SceneTest.h"
#include "core/BoardTypes.h"
#include "engine/SettingsStore.h"

namespace {

class PlayerTest : public rvtest::EngineTest {
protected:
    // Creates the instance on first use and thereby loads the record. Keys written to the storage
    // after that are too late for the values read at loading.
    Player& player() { return *Player::sharedPlayer(); }
    FQStorage& storage() { return *FQStorage::sharedManager(); }

    // A record that is past its first start, so that loading does not reset it.
    void storeVersion() {
        storage().setIntForKey(1, "majorVer");
        storage().setIntForKey(1, "minorVer");
    }

    // Completes the current Puzzle level with a score and stars.
    void completePuzzleLevel(int level, int score, int stars) {
        // The order counts: the mode selects the slot, and setGameLevel clears the level score, so
        // the score has to follow it. The zero bonus score keeps the bonus bar and the lives out
        // of these cases.
        player().gameMode = GAME_MODE_PUZZLE;
        player().setGameLevel(level);
        player().setLevelScore(score);
        player().levelStars = stars;
        player().bonusScore = 0;
        player().levelCompleted();
    }
};

TEST_F(PlayerTest, AFirstStartSavesEveryKeyWithItsDefault) {
    Player& p = player();
    EXPECT_EQ(p.gameMode, 0);
    EXPECT_EQ(p.majorVer, 1);
    EXPECT_EQ(p.minorVer, 1);
    p.savePlayer();

    struct IntKey {
        const char* key;
        int value;
    };
    // The two levelTileProgress keys are the corners of their range: the slot of no mode with
    // colour 1, and slot 3 with colour 8.
    const IntKey ints[] = {
        {"totalClassicScore", 0},
        {"totalLibraScore", 0},
        {"totalPuzzleScore", 0},
        {"puzzleMaxLevel", 0},
        {"totalLives", 3},
        {"classicGameLevel", 0},
        {"libraGameLevel", 0},
        {"puzzleGameLevel", 0},
        {"bonusProgress", 0},
        {"classicLevelScore", 0},
        {"libraLevelScore", 0},
        {"puzzleLevelScore", 0},
        {"classicSpecialTileEarned", 0},
        {"libraSpecialTileEarned", 0},
        {"puzzleSpecialTileEarned", 0},
        {"classicLibraDiff", 0},
        {"libraLibraDiff", 0},
        {"puzzleLibraDiff", 0},
        {"libraTilesLeft", 0},
        {"libraTilesRight", 0},
        {"majorVer", 1},
        {"minorVer", 1},
        {"gamePlayed", 0},
        {"tutorialStep", 0},
        {"webLinkClicked", 0},
        {"levelTileProgress00-01", 0},
        {"levelTileProgress03-08", 0},
    };
    eng::SettingsStore& store = *eng::SettingsStore::getInstance();
    // The fallback is a number that no key is expected to hold, so a key that was never saved
    // fails instead of passing as its default.
    for (const IntKey& k : ints)
        EXPECT_EQ(store.getIntegerForKey(k.key, -12345), k.value) << k.key;
    EXPECT_EQ(store.getIntegerForKey("FQgameID", -1), p.genHashValue());

    const std::pair<const char*, bool> flags[] = {
        {"bonusMode", false},         {"isGameRated", false},    {"isFacebookPosted", false},
        {"isFacebookLogined", false}, {"isHelpShown", false},    {"isHintOn", true},
        {"isPowerSaving", false},     {"tutorialEnabled", true},
    };
    for (auto [key, value] : flags) {
        // The fallback is the opposite of the expected flag, so a missing key cannot pass.
        EXPECT_EQ(store.getBoolForKey(key, !value), value) << key;
    }
    EXPECT_FLOAT_EQ(store.getFloatForKey("musicVolume", -1), 0.5f);
    EXPECT_FLOAT_EQ(store.getFloatForKey("sfxVolume", -1), 1.0f);
    // An empty board has to be stored as an empty string; a key that is absent would read as
    // "missing".
    for (const char* key : {"classicBoardString", "libraBoardString", "puzzleBoardString"})
        EXPECT_EQ(store.getStringForKey(key, "missing"), "") << key;
}

TEST_F(PlayerTest, MissingKeysOfAnExistingRecordReadAsTheGetterDefaults) {
    // Without a version the record would be reset on loading, and the two lives stored below would
    // come back as three.
    storeVersion();
    storage().setIntForKey(7, "classicGameLevel");
    storage().setIntForKey(2, "totalLives");
    storage().setBoolForKey(false, "isHintOn");
    Player& p = player();
    p.gameMode = GAME_MODE_CLASSIC;
    EXPECT_EQ(p.gameLevel(), 7);
    EXPECT_EQ(p.totalLives, 2);
    EXPECT_FALSE(p.isHintOn);
    EXPECT_TRUE(p.tutorialEnabled);
    EXPECT_FLOAT_EQ(p.musicVolume, 0.5f);
    EXPECT_FLOAT_EQ(p.sfxVolume, 1.0f);
}

// No version is stored here, so loading puts the first start values in place: one life becomes
// three, level 9 becomes 0, and the rating flag, the board and the Puzzle total are cleared.
TEST_F(PlayerTest, ARecordWithoutVersionIsResetBeforeUse) {
    storage().setIntForKey(1, "totalLives");
    storage().setIntForKey(9, "classicGameLevel");
    storage().setIntForKey(500, "totalPuzzleScore");
    storage().setBoolForKey(true, "isGameRated");
    storage().setStringForKey("02,01", "classicBoardString");
    storage().setIntForKey(4, "classicLibraDiff");
    Player& p = player();
    p.gameMode = GAME_MODE_CLASSIC;
    EXPECT_EQ(p.totalLives, 3);
    EXPECT_EQ(p.gameLevel(), 0);
    EXPECT_FALSE(p.isGameRated);
    EXPECT_EQ(p.levelBoardString(), "");
    EXPECT_EQ(p.libraDiff(), 4); // the resets leave the libra difference alone
    p.gameMode = GAME_MODE_PUZZLE;
    EXPECT_EQ(p.totalScore(), 0);
}

TEST_F(PlayerTest, ModeSlotsAreSeparateAndChoosingALevelClearsTheLevelInProgress) {
    Player& p = player();
    p.gameMode = GAME_MODE_CLASSIC;
    p.setGameLevel(4);
    p.setLevelScore(1200);
    p.setLevelBoardString("02,01");
    p.saveLevelTileProgress(3, 5);
    // Progress adds up rather than being replaced: 5 and then 2 read as 7 below.
    p.saveLevelTileProgress(3, 2);
    p.gameMode = GAME_MODE_LIBRA;
    p.setLevelScore(80);
    p.setLibraDiff(-6);
    EXPECT_EQ(p.gameLevel(), 0);
    EXPECT_EQ(p.readLevelTileProgress(3), 0);

    p.gameMode = GAME_MODE_CLASSIC;
    EXPECT_EQ(p.readLevelTileProgress(3), 7);
    EXPECT_EQ(p.libraDiff(), 0);
    // Choosing a level clears the score, board and tile progress of the Classic slot alone; the
    // Libra score of 80 and difference of -6 have to survive it.
    p.setGameLevel(5);
    EXPECT_EQ(p.gameLevel(), 5);
    EXPECT_EQ(p.levelScore(), 0);
    EXPECT_EQ(p.levelBoardString(), "");
    EXPECT_EQ(p.readLevelTileProgress(3), 0);
    p.gameMode = GAME_MODE_LIBRA;
    EXPECT_EQ(p.levelScore(), 80);
    EXPECT_EQ(p.libraDiff(), -6);

    // Without a mode a chosen level is not kept, so it still reads as 0.
    p.gameMode = 0;
    p.setGameLevel(9);
    EXPECT_EQ(p.gameLevel(), 0);
    EXPECT_EQ(p.readLevelTileProgress(0), 0); // colours outside 1..8 are nothing
    EXPECT_EQ(p.readLevelTileProgress(9), 0);
}

TEST_F(PlayerTest, ResettingTheLevelWithoutAModeClearsEverySlot) {
    Player& p = player();
    for (int mode : {0, 1, 2, 3}) {
        p.gameMode = mode;
        // Each slot gets a text and a score of its own, so that a mixed-up slot shows. Mode 1 gets
        // "02,02", the board Classic still has after the Libra slot alone is reset.
        p.setLevelBoardString("02,0" + std::to_string(mode + 1));
        p.setLevelScore(100 + mode);
        p.saveLevelTileProgress(1, 3);
        p.setLibraDiff(mode);
    }
    p.gameMode = GAME_MODE_LIBRA;
    p.resetLevelParms();
    EXPECT_EQ(p.levelBoardString(), "");
    p.gameMode = GAME_MODE_CLASSIC;
    EXPECT_EQ(p.levelBoardString(), "02,02");

    // Mode 0 makes the reset cover all four slots, not just the one of no mode. The libra
    // differences are left as they were, each still equal to its mode number.
    p.gameMode = 0;
    p.resetLevelParms();
    for (int mode : {0, 1, 2, 3}) {
        p.gameMode = mode;
        EXPECT_EQ(p.levelBoardString(), "") << mode;
        EXPECT_EQ(p.levelScore(), 0) << mode;
        EXPECT_EQ(p.readLevelTileProgress(1), 0) << mode;
        EXPECT_EQ(p.libraDiff(), mode) << mode;
    }
}

// The stage grows by the gain of its level, not by each result. With 3 stars already there,
// results of 2, 3 and 1 stars give stage totals of 5, 6 and 6, while the count of plays rises
// every time.
TEST_F(PlayerTest, StarsOfAPuzzleLevelAndItsStageGrowOnlyByBetterResults) {
    struct Completion {
        int stars;
        int levelStars;
        int stageStars;
    } completions[] = {{2, 2, 2}, {3, 3, 3}, {1, 3, 3}};
    // The record has no version, so loading resets it, yet the stars of a stage are not among the
    // values that reset clears.
    storage().setIntForKey(3, "stageStars000002"); // stars of other levels of stage 2
    int played = 0;
    for (const Completion& c : completions) {
        completePuzzleLevel(61, 1000, c.stars);
        EXPECT_EQ(player().readLevelStars(61), c.levelStars) << c.stars;
        EXPECT_EQ(player().readStageStars(2), 3 + c.stageStars) << c.stars;
        EXPECT_EQ(player().readLevelNumPlayed(61), ++played);
    }
    EXPECT_EQ(player().readStageStars(1), 0);
    EXPECT_EQ(player().puzzleMaxLevel, 61);
    EXPECT_EQ(player().gamePlayed, 3);
    // The level's stars are in the storage without a call of savePlayer in this case.
    EXPECT_EQ(storage().getIntForKey("levelStars000061"), 3);
}

// Only the best score of a level counts. 5000 and 900 make 5900; 4000 on level 60 changes nothing;
// 7500 adds the 2500 above the old best and gives 8400. Playing level 12 after 60 does not lower
// the highest level.
TEST_F(PlayerTest, ABetterPuzzleScoreRaisesTheTotalByTheDifference) {
    completePuzzleLevel(60, 5000, 1);
    completePuzzleLevel(12, 900, 1);
    EXPECT_EQ(player().totalScore(), 5900);
    completePuzzleLevel(60, 4000, 1);
    EXPECT_EQ(player().totalScore(), 5900);
    completePuzzleLevel(60, 7500, 1);
    EXPECT_EQ(player().totalScore(), 8400);
    EXPECT_EQ(player().readLevelScore(60), 7500);
    EXPECT_EQ(player().puzzleMaxLevel, 60);
    // The statistics of the level just won, and the level score cleared after them.
    EXPECT_EQ(player().statLevel, 60);
    // The statistics hold the total without the level just won, here 900. That is not the total
    // from before the win, which was 5900.
    EXPECT_EQ(player().statScore, 8400 - 7500);
    EXPECT_EQ(player().statStars, 1);
    EXPECT_EQ(player().levelScore(), 0);
}

// The marks lie 12000 apart and the bar is full at 60000. Going from 46000 by 15000 passes 48000
// for one life, then fills the bar: progress returns to 0, the 1000 left over is dropped, and
// filling gives no further life.
TEST_F(PlayerTest, TheBonusBarGivesALifeAtEachFifthAndTheBonusModeWhenFull) {
    struct Case {
        int before;
        int score;
        int lives;
        int livesAfter;
        int progressAfter;
        bool bonusMode;
    } cases[] = {
        {11000, 12000, 3, 4, 23000, false}, // crosses 12000 only
        {46000, 15000, 3, 4, 0, true},      // crosses 48000 and fills the bar
        {11999, 1, 3, 4, 12000, false},     // landing on a mark counts
        {12000, 11999, 3, 3, 23999, false}, // starting on one does not
        {0, 60000, 3, 5, 0, true},          // four marks, capped at five lives
        {0, 30000, 5, 5, 30000, false},
        {0, 30000, 7, 7, 30000, false}, // more than five is not taken away
    };
    for (const Case& c : cases) {
        Player& p = player();
        p.gameMode = GAME_MODE_PUZZLE;
        // All cases share one Player, so each input is set anew; otherwise the lives and the bonus
        // mode of one case would leak into the next.
        p.bonusProgress = c.before;
        p.totalLives = c.lives;
        p.bonusMode = false;
        p.bonusScore = c.score;
        p.updateBonusProgress();
        // The values from before the update are kept beside the new ones, also when nothing is
        // gained.
        EXPECT_EQ(p.previousBonusProgress, c.before);
        EXPECT_EQ(p.previousLives, c.lives);
        EXPECT_EQ(p.totalLives, c.livesAfter) << c.before << "+" << c.score;
        EXPECT_EQ(p.bonusProgress, c.progressAfter) << c.before << "+" << c.score;
        EXPECT_EQ(p.bonusMode, c.bonusMode) << c.before << "+" << c.score;
    }
}

TEST_F(PlayerTest, TheBonusBarMovesInPuzzleOnly) {
    Player& p = player();
    p.bonusProgress = 11000;
    // In Puzzle this would take the bar from 11000 past its end, so unchanged values show that the
    // mode alone holds it back.
    p.bonusScore = 50000;
    for (int mode : {GAME_MODE_CLASSIC, GAME_MODE_LIBRA}) {
        p.gameMode = mode;
        p.updateBonusProgress();
        EXPECT_EQ(p.bonusProgress, 11000);
        EXPECT_EQ(p.totalLives, 3);
    }
}

// Winning moves these modes on to the next level by itself, while statLevel keeps the level that
// was won. Two Libra wins from level 3 lead to level 5 with statLevel 4.
TEST_F(PlayerTest, ClassicAndLibraLevelsGoUpWhenWon) {
    Player& p = player();
    p.gameMode = GAME_MODE_CLASSIC;
    p.setGameLevel(1);
    p.setLevelScore(5100);
    p.levelCompleted();
    EXPECT_EQ(p.gameLevel(), 2);
    EXPECT_EQ(p.statLevel, 1);
    EXPECT_EQ(p.levelScore(), 0);

    p.gameMode = GAME_MODE_LIBRA;
    p.setGameLevel(3);
    for (int score : {700, 900}) {
        // Set again for each win, because completing a level clears its score. The Libra total is
        // the plain sum, 700 + 900.
        p.setLevelScore(score);
        p.levelCompleted();
    }
    EXPECT_EQ(p.gameLevel(), 5);
    EXPECT_EQ(p.statLevel, 4);
    EXPECT_EQ(p.totalScore(), 1600);
    // Plays are counted across the modes: one in Classic and two in Libra.
    EXPECT_EQ(p.gamePlayed, 3);
}

// A lost Classic game gives up everything in its slot, the total included. A lost Puzzle level
// only adds to its number of plays; the level stays chosen and gains no stars.
TEST_F(PlayerTest, LosingEndsAClassicGameAndCountsAPuzzleTry) {
    Player& p = player();
    p.gameMode = GAME_MODE_CLASSIC;
    p.setGameLevel(6);
    p.setTotalScore(42000);
    p.setLevelScore(300);
    p.setLevelBoardString("02,01");
    p.levelFailed();
    EXPECT_EQ(p.gameLevel(), 0);
    EXPECT_EQ(p.totalScore(), 0);
    EXPECT_EQ(p.levelScore(), 0);
    EXPECT_EQ(p.levelBoardString(), "");

    p.gameMode = GAME_MODE_PUZZLE;
    p.setGameLevel(8);
    p.levelFailed();
    p.levelFailed();
    EXPECT_EQ(p.readLevelNumPlayed(8), 2);
    EXPECT_EQ(p.gameLevel(), 8);
    EXPECT_EQ(p.readLevelStars(8), 0);
}

TEST_F(PlayerTest, ChainCountsKeepOneHundredLengths) {
    Player& p = player();
    // Lengths 0 to 99 have a counter. 100 and -1 fall just outside, are ignored, and read as 0.
    for (int chain : {2, 2, 99, 100, -1})
        p.addLongestChainCount(chain);
    EXPECT_EQ(p.getLongestChainCount(2), 2);
    EXPECT_EQ(p.getLongestChainCount(99), 1);
    EXPECT_EQ(p.getLongestChainCount(100), 0);
    EXPECT_EQ(p.getLongestChainCount(-1), 0);
    p.resetLongestChainCount();
    EXPECT_EQ(p.getLongestChainCount(2), 0);
}

TEST_F(PlayerTest, TheIntegrityNumberDependsOnEachProgressValueAndItsPlace) {
    Player& p = player();
    // Starts with the number of the untouched record, so that even the first change has something
    // to differ from.
    std::set<int> seen{p.genHashValue()};
    // Each change moves the number to one not seen before.
    const auto expectNew = [&](const char* what) {
        const int hash = p.genHashValue();
        EXPECT_GE(hash, 0) << what;
        // insert reports false when the number is already in the set, so a repeat of any earlier
        // state fails here.
        EXPECT_TRUE(seen.insert(hash).second) << what;
    };
    // The same values go into each mode in turn. A number that ignored which slot a value sits in
    // would risk repeating itself.
    for (int mode : {GAME_MODE_CLASSIC, GAME_MODE_LIBRA, GAME_MODE_PUZZLE}) {
        p.gameMode = mode;
        // The low 32 bits of this total are all zero. If the total were simply cut to 32 bits, it
        // would look like the 0 before it and the number would not move.
        p.setTotalScore(int64_t{1} << 40);
        expectNew("total");
        p.setLevelScore(17);
        expectNew("level score");
        p.setGameLevel(3); // also clears the level score
        expectNew("level");
    }
    p.bonusProgress = 999;
    p.totalLives = 1;
    // Lives and bonus progress may change freely, so the number has to be one already in the set.
    EXPECT_EQ(seen.count(p.genHashValue()), 1u); // other values are not part of it

    p.savePlayer();
    const int saved = storage().getIntForKey("FQgameID");
    EXPECT_EQ(saved, p.genHashValue());
    // The next call of player() loads the record anew, so gameID below is the stored number and
    // not a leftover of this instance.
    Player::destroyInstance();
    EXPECT_EQ(player().gameID, saved);
}

TEST_F(PlayerTest, SavedValuesComeBackWithTheNextInstance) {
    Player& p = player();
    p.gameMode = GAME_MODE_LIBRA;
    p.setGameLevel(12);
    // 5 << 33 is 42949672960, so the total comes back as 2147483647.
    p.setTotalScore(int64_t{5} << 33); // beyond an int: kept at the largest one
    p.setLibraDiff(-20);
    p.setLevelBoardString("02,01~ ~03,04");
    p.libraTilesLeft = 0b110;
    p.isPowerSaving = true;
    p.sfxVolume = 0.25f;
    p.saveLevelTileProgress(8, 11);
    p.savePlayer();
    // Ends the life of the instance behind p; from here on only q may be used.
    Player::destroyInstance();

    Player& q = player();
    // The mode has to be chosen again before reading, since the getters below work on the slot of
    // the current mode.
    q.gameMode = GAME_MODE_LIBRA;
    EXPECT_EQ(q.gameLevel(), 12);
    EXPECT_EQ(q.totalScore(), 2147483647);
    EXPECT_EQ(q.libraDiff(), -20);
    EXPECT_EQ(q.levelBoardString(), "02,01~ ~03,04");
    EXPECT_EQ(q.libraTilesLeft, 0b110);
    EXPECT_TRUE(q.isPowerSaving);
    EXPECT_FLOAT_EQ(q.sfxVolume, 0.25f);
    EXPECT_EQ(q.readLevelTileProgress(8), 11);
}

TEST_F(PlayerTest, DamagedValuesAreBroughtBackIntoRange) {
    // With a version present the values are loaded and corrected one by one. Without it the reset
    // would replace most of them and hide the correction.
    storeVersion();
    storage().setStringForKey("lots", "totalLives");
    storage().setFloatForKey(7.5f, "musicVolume");
    storage().setIntForKey(-3, "classicGameLevel");
    // The difference is held within 20, so 99 reads as 20; the music volume of 7.5 likewise stops
    // at 1.
    storage().setIntForKey(99, "libraLibraDiff");
    storage().setIntForKey(-50, "bonusProgress");
    Player& p = player();
    EXPECT_EQ(p.totalLives, 3);
    EXPECT_FLOAT_EQ(p.musicVolume, 1.0f);
    EXPECT_EQ(p.bonusProgress, 0);
    p.gameMode = GAME_MODE_CLASSIC;
    EXPECT_EQ(p.gameLevel(), 0);
    p.gameMode = GAME_MODE_LIBRA;
    EXPECT_EQ(p.libraDiff(), 20);
    EXPECT_TRUE(log().contains("Player: stored music volume out of range"));
    EXPECT_TRUE(log().contains("Player: stored libra difference out of range"));
}

// Each counter at its bound and just past it, as stored, then after one more won level.
TEST_F(PlayerTest, CountersStopAtTheirBoundAndDamagedNumbersAreLoggedOnce) {
    // The bounds differ by counter: 999999 for level numbers, the largest int for plays and
    // totals, 3 stars for a level, and 180 for a stage, which is 60 levels of 3 stars.
    constexpr int kMax = std::numeric_limits<int>::max();
    const struct Case {
        const char* key;
        // Kept as text so that a case can store what an int cannot hold, such as 2147483648 or
        // "abc".
        const char* stored;
        int mode; // the mode of the level won
        std::function<int64_t(Player&)> read;
        int64_t loaded, afterWin;
        // A value exactly at its bound is valid and stays silent; one past it is cut to the bound
        // and logged. "abc" and "1e300" load as 0, so winning level 1 then makes the highest level
        // 1.
        bool logged;
    } cases[] = {
        {"libraGameLevel", "999999", GAME_MODE_LIBRA, [](Player& p) { return p.gameLevel(); }, 999999, 999999,
         false},
        {"libraGameLevel", "2147483647", GAME_MODE_LIBRA, [](Player& p) { return p.gameLevel(); }, 999999,
         999999, true},
        {"classicGameLevel", "1000000", GAME_MODE_CLASSIC, [](Player& p) { return p.gameLevel(); }, 999999,
         999999, true},
        {"gamePlayed", "2147483647", GAME_MODE_CLASSIC, [](Player& p) { return p.gamePlayed; }, kMax, kMax,
         false},
        {"gamePlayed", "2147483648", GAME_MODE_CLASSIC, [](Player& p) { return p.gamePlayed; }, kMax, kMax,
         true},
        {"puzzleMaxLevel", "abc", GAME_MODE_PUZZLE, [](Player& p) { return p.puzzleMaxLevel; }, 0, 1, true},
        {"puzzleMaxLevel", "1e300", GAME_MODE_PUZZLE, [](Player& p) { return p.puzzleMaxLevel; }, 0, 1, true},
        {"puzzleMaxLevel", "1000000", GAME_MODE_PUZZLE, [](Player& p) { return p.puzzleMaxLevel; }, 999999,
         999999, true},
        {"stageStars000001", "180", GAME_MODE_PUZZLE, [](Player& p) { return p.readStageStars(1); }, 180, 180,
         false},
        {"stageStars000001", "2147483647", GAME_MODE_PUZZLE, [](Player& p) { return p.readStageStars(1); },
         180, 180, true},
        {"levelStars000001", "4", GAME_MODE_PUZZLE, [](Player& p) { return p.readLevelStars(1); }, 3, 3,
         true},
        {"totalLibraScore", "2147483647", GAME_MODE_LIBRA,
         [](Player& p) {
             p.gameMode = GAME_MODE_LIBRA;
             return p.totalScore();
         },
         kMax, kMax, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.stored);
        // The old instance has to go before the keys are written, so that the next call of
        // player() loads them.
        Player::destroyInstance();
        storeVersion();
        storage().setIntForKey(0, "levelStars000001"); // so that the win adds its stars to the stage
        // Comes after the default above, because one case stores its own value under that same
        // key.
        storage().setStringForKey(c.stored, c.key);
        // Emptied after the setup, so that the count below covers just the loading and the two
        // reads.
        log().clear();
        Player& p = player();
        p.gameMode = c.mode;
        EXPECT_EQ(c.read(p), c.loaded);
        EXPECT_EQ(c.read(p), c.loaded) << "read twice, logged once";
        EXPECT_EQ(log().count("Player: stored"), c.logged ? 1 : 0);
        // A reader may have changed the mode, so it is set again before the win and once more
        // before the last read.
        p.gameMode = c.mode;
        if (c.mode == GAME_MODE_PUZZLE) {
            // Three stars on a level that had none would raise a stage at 180 to 183, which has to
            // stay at 180.
            completePuzzleLevel(1, 100, 3);
        } else {
            // Choosing the level it is already on clears the level in progress without moving the
            // counter under test.
            p.setGameLevel(p.gameLevel());
            p.setLevelScore(500);
            p.levelCompleted();
        }
        p.gameMode = c.mode;
        EXPECT_EQ(c.read(p), c.afterWin);
        p.savePlayer();
        // A sum that ran past the largest int would come back negative.
        EXPECT_GE(storage().getIntForKey(c.key), 0) << "stored back without wrapping";
    }
}

// Mode 7 lies outside 0 to 3. The assertion is logged but the program goes on, and the score lands
// in the slot of mode 0, where it is read back.
TEST_F(PlayerTest, AnUnknownGameModeUsesTheSlotOfNoMode) {
    Player& p = player();
    p.gameMode = 7;
    p.setLevelScore(10);
    EXPECT_TRUE(log().contains("Assert failed: Player: game mode out of range"));
    p.gameMode = 0;
    EXPECT_EQ(p.levelScore(), 10);
}

class PlayerPlayTest : public rvtest::SceneTest {};

// Losing leaves the Classic level at 0, which is no playable level. Running the board scene has to
// turn it into 1, so this case needs the scene fixture rather than the plain engine one.
TEST_F(PlayerPlayTest, AClassicGameAfterALostOneStartsAtLevelOne) {
    Player& p = *Player::sharedPlayer();
    p.gameMode = GAME_MODE_CLASSIC;
    p.setGameLevel(7);
    p.levelFailed();
    EXPECT_EQ(p.gameLevel(), 0);
    run(GameBoard::sceneWithGameMode(GAME_MODE_CLASSIC));
    EXPECT_EQ(p.gameLevel(), 1);
}

} // namespace

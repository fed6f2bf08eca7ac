// The persistent player record: progress per game mode, lives, the bonus bar, Puzzle bests per
// level and stage, settings and social flags, and the statistics of the level just finished.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>

#include "core/LessonKinds.h"
#include "engine/Ref.h"

class Player : public eng::Ref {
public:
    static constexpr int kMaxLives = 5;
    static constexpr int kLevelsPerStage = 60;
    static constexpr int kChainSlots = 100;
    static constexpr int kCandyColors = 8;
    static constexpr int kLibraLimit = 20; // the libra difference stays within -20..20
    // The highest level of every mode: the per-level keys have six digits, and the Classic score
    // target at this level (about 300 million) still fits the level's score.
    static constexpr int kMaxLevel = 999999;
    static constexpr int kMaxStars = 3;
    static constexpr int kMaxStageStars = kMaxStars * kLevelsPerStage;

    static Player* sharedPlayer();
    static void destroyInstance();

    static int stageOfLevel(int level) { return (level - 1) / kLevelsPerStage + 1; }

    void loadPlayer();
    void checkVersion();
    void resetTotalParams();
    void resetGameParams();
    void resetLevelParms();
    // Every stored value and the integrity number, in one flush.
    void savePlayer();

    // The current mode's slot; with gameMode 0 a slot of its own that is never stored (except its
    // tile progress).
    int gameLevel() const;
    void setGameLevel(int level);
    int levelScore() const;
    void setLevelScore(int score);
    int64_t totalScore() const;
    void setTotalScore(int64_t score);
    std::string levelBoardString() const;
    void setLevelBoardString(const std::string& text);
    int libraDiff() const;
    void setLibraDiff(int diff);
    void saveLevelTileProgress(int colour, int count);
    int readLevelTileProgress(int colour) const;

    // Puzzle bests, written one at a time and flushed by the next save.
    void saveLevelScore(int level, int score);
    int readLevelScore(int level) const;
    void saveLevelStars(int level, int stars);
    int readLevelStars(int level) const;
    void saveStageStars(int stage, int stars);
    int readStageStars(int stage) const;
    int readLevelNumPlayed(int level) const;
    void increaseLevelNumPlayed(int level);

    void levelStarted() {}
    void levelCompleted();
    void levelFailed();
    void updateBonusProgress();
    void copyLevelParamsToStat();

    void resetLongestChainCount();
    void addLongestChainCount(int chain);
    int getLongestChainCount(int chain) const;

    // The hint's arrow along the line to drag; the settings dialog switches it.
    bool isHintArrowOn() const { return hintArrowOn_; }
    void setHintArrowOn(bool on) { hintArrowOn_ = on; }

    // Lessons are shown once each; the settings dialog can bring them all back.
    bool isLessonSeen(LESSON lesson) const { return (lessonsSeen_ & lessonBit(lesson)) != 0; }
    void markLessonSeen(LESSON lesson);
    bool anyLessonUnseen() const { return (lessonsSeen_ & kAllLessons) != kAllLessons; }
    void setAllLessonsSeen(bool seen) { lessonsSeen_ = seen ? kAllLessons : 0; }

    int genHashValue() const;
    static int hashNumber(int64_t value, int previous);

    // Stored values.
    int64_t puzzleMaxLevel = 0;
    int totalLives = 3;
    bool bonusMode = false;
    int bonusProgress = 0;
    int libraTilesLeft = 0; // bit c: colour c is on the plate of the saved Libra board
    int libraTilesRight = 0;
    int gameID = 0; // the integrity number as last loaded or saved; nothing compares it
    int majorVer = 0;
    int minorVer = 0;
    bool isGameRated = false;
    bool isFacebookPosted = false;
    bool isFacebookLogined = false;
    bool isHelpShown = false;
    bool isHintOn = true;
    bool isPowerSaving = false;
    int gamePlayed = 0;
    float musicVolume = 0.5f;
    float sfxVolume = 1.0f;
    bool tutorialEnabled = true;
    int tutorialStep = 0;
    int webLinkClicked = 0;

    // In memory only.
    int gameMode = 0; // a GAME_MODE, 0 before one is chosen
    int levelSpecialCount = 0;
    int levelStars = 0;
    int64_t levelTime = 0;
    int bonusScore = 0;
    int bonusPhaseScore = 0;
    int statLevel = 0;
    int statScore = 0;
    int statStars = 0;
    int previousLives = 0;
    int previousBonusProgress = 0;
    int lessonsShownThisRun = 0; // a lessonBit each, for the input recording

private:
    Player() = default;
    // Visits every stored value in load and save order.
    template <class Visit> void forEachStoredValue(Visit&& visit);
    int slot() const;
    void clearLevelSlot(int mode);
    // A stored whole number within [low, high]; a missing one is `defaultValue`, a damaged one
    // (not a whole number, or out of range) is logged once and kept to a safe value.
    int64_t storedNumber(const std::string& key, int64_t defaultValue, int64_t low, int64_t high,
                         const char* what) const;

    // By mode: 0 none, then the GAME_MODE numbers.
    static constexpr int kSlots = 4;
    std::array<int64_t, kSlots> totalScores_{};
    std::array<int, kSlots> gameLevels_{};
    std::array<int, kSlots> levelScores_{};
    std::array<int, kSlots> specialTilesEarned_{};
    std::array<int, kSlots> libraDiffs_{};
    std::array<std::string, kSlots> boardStrings_{};
    std::array<std::array<int, kCandyColors + 1>, kSlots> tileProgress_{}; // by colour 1..8
    std::array<int, kChainSlots> chainCounts_{};
    bool hintArrowOn_ = true;
    mutable std::set<std::string> reportedKeys_;
    int lessonsSeen_ = 0;
};

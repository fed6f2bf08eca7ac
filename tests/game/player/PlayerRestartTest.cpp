// The record outlives its process: one run of this program saves it and exits at once, a second
// run reads it back.
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "common/EngineTest.h"
#include "core/BoardTypes.h"
#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "player/Player.h"

namespace {

// Both variables have to be set for a step to run; an ordinary test run has neither and goes on to
// its tests.
constexpr const char* kStepVariable = "RV_PLAYER_RESTART_STEP";
constexpr const char* kDirVariable = "RV_PLAYER_RESTART_DIR";
// Lets the parent find the record line among whatever else the child prints.
constexpr const char* kMarker = "record:";

// Level 61 is the first of stage 2, so its two stars have to show up both for the level and for
// that stage.
void saveStep() {
    Player* p = Player::sharedPlayer();
    p->gameMode = GAME_MODE_PUZZLE;
    p->setGameLevel(61);
    p->setLevelScore(4321);
    p->levelStars = 2;
    p->levelCompleted();
    p->gameMode = GAME_MODE_CLASSIC;
    p->setGameLevel(5);
    // The board goes in after setGameLevel, which clears the board of the level in progress.
    p->setLevelBoardString("02,01~ ~03,04");
    p->totalLives = 4;
    p->isHintOn = false;
    p->musicVolume = 0.25f;
    p->savePlayer();
}

void readStep() {
    Player* p = Player::sharedPlayer();
    p->gameMode = GAME_MODE_CLASSIC;
    // Level and board follow the current mode, so the Classic values are taken before the switch
    // to Puzzle for the total.
    const int classicLevel = p->gameLevel();
    const std::string board = p->levelBoardString();
    p->gameMode = GAME_MODE_PUZZLE;
    std::printf("%s classic=%d board=%s puzzleTotal=%lld stars61=%d stage2=%d played61=%d lives=%d hint=%d "
                "music=%.2f played=%d version=%d.%d\n",
                kMarker, classicLevel, board.c_str(), static_cast<long long>(p->totalScore()),
                p->readLevelStars(61), p->readStageStars(2), p->readLevelNumPlayed(61), p->totalLives,
                p->isHintOn ? 1 : 0, p->musicVolume, p->gamePlayed, p->majorVer, p->minorVer);
}

// With the step variables set, the program runs one step before any test and ends without
// tidying up, as a process that is killed right after saving would.
class RestartStep : public ::testing::Environment {
public:
    void SetUp() override {
        const char* step = std::getenv(kStepVariable);
        const char* dir = std::getenv(kDirVariable);
        if (!step || !dir) return;
        // Set before the first use of Player, so that the record is loaded from and saved to the
        // parent's directory.
        eng::FileUtils::getInstance()->setWritablePath(dir);
        eng::AudioEngine::setSilent(true);
        if (std::string(step) == "save")
            saveStep();
        else
            readStep();
        // _Exit does not flush stdio buffers, so without this the line printed into the pipe would
        // be lost.
        std::fflush(stdout);
        std::_Exit(0);
    }
};

// Registered during static initialisation, before the tests start. GoogleTest owns the environment
// from then on, so it must not be deleted here.
[[maybe_unused]] ::testing::Environment* const restartStep =
    ::testing::AddGlobalTestEnvironment(new RestartStep);

class PlayerRestartTest : public rvtest::EngineTest {
protected:
    // Runs this program for one step and returns what it printed.
    std::string runStep(const char* step) {
        // Resolved here because inside the shell command /proc/self would name another process.
        const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
        // The child leaves in RestartStep::SetUp, before this test could start itself again. Its
        // error output is joined to the pipe so that a failure can show it.
        const std::string command = std::string(kStepVariable) + "=" + step + " " + kDirVariable + "='" +
                                    dataDir() + "' '" + self + "' --gtest_filter='PlayerRestartTest.*' 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return "cannot start " + self;
        std::string output;
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe))
            output += buffer;
        // A zero status means that the child ended normally with exit code 0, so a failed save is
        // noticed even though its output is not used.
        EXPECT_EQ(pclose(pipe), 0) << output;
        return output;
    }
};

TEST_F(PlayerRestartTest, ASavedRecordIsReadByTheNextProcess) {
    runStep("save");
    const std::string output = runStep("read");
    EXPECT_NE(output.find(std::string(kMarker) +
                          " classic=5 board=02,01~ ~03,04 puzzleTotal=4321 stars61=2 stage2=2 played61=1 "
                          "lives=4 hint=0 music=0.25 played=1 version=1.1\n"),
              std::string::npos)
        << output;
}

} // namespace

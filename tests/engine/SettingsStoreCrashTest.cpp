// A writer killed with SIGKILL at random moments, hundreds of times: every reopen must find one
// whole batch (or none yet), the last one the writer was told was flushed or the one after it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <thread>

#include "common/EngineTest.h"
#include "engine/SettingsStore.h"

namespace {

using eng::SettingsStore;

constexpr int kKeys = 20;
constexpr int kRounds = 300;

std::string batchKey(int i) {
    return "k" + std::to_string(i);
}

// The child: batch after batch, each number reported on `report` once its flush returned.
[[noreturn]] void writeBatches(int first, int report) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    SettingsStore* store = SettingsStore::getInstance();
    for (int n = first;; ++n) {
        for (int i = 0; i < kKeys; ++i)
            store->setIntegerForKey(batchKey(i), n);
        if (!store->flush()) _exit(3);
        if (write(report, &n, sizeof n) != sizeof n) _exit(4);
    }
}

class SettingsStoreCrashTest : public rvtest::EngineTest {};

TEST_F(SettingsStoreCrashTest, EveryReopenAfterAKillShowsOneWholeBatch) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> delayMicros(0, 12000);
    const std::string journal = dataDir() + SettingsStore::kFileName + "-journal";

    int stored = -1; // the batch on file; -1 before the first
    int roundsWithCommits = 0, roundsWithHotJournal = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipeEnds[2];
        ASSERT_EQ(pipe2(pipeEnds, O_CLOEXEC), 0);
        // No connection may be open across the fork.
        SettingsStore::destroyInstance();
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            writeBatches(stored + 1, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        // Half the kills fall anywhere, opening and recovery included; the other half wait for a
        // first flush, so that the writer's loop is hit however slow the disk is today.
        int lastFlushed = stored, n = 0;
        if (rng() % 2 == 0) {
            pollfd ready{pipeEnds[0], POLLIN, 0};
            ASSERT_EQ(poll(&ready, 1, 20000), 1) << "the writer flushed nothing in 20 s";
            ASSERT_EQ(read(pipeEnds[0], &n, sizeof n), static_cast<ssize_t>(sizeof n));
            lastFlushed = n;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(rng)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "writer ended by itself: " << status;

        while (read(pipeEnds[0], &n, sizeof n) == sizeof n)
            lastFlushed = n;
        close(pipeEnds[0]);
        if (lastFlushed != stored) ++roundsWithCommits;
        if (std::filesystem::exists(journal)) ++roundsWithHotJournal;

        SettingsStore* store = SettingsStore::getInstance();
        const int found = store->getIntegerForKey(batchKey(0), -1);
        for (int i = 1; i < kKeys; ++i)
            ASSERT_EQ(store->getIntegerForKey(batchKey(i), -1), found) << batchKey(i);
        // A flush reported done is on file; the kill may also fall after a commit, before its report.
        ASSERT_TRUE(found == lastFlushed || found == lastFlushed + 1)
            << "found batch " << found << ", last flushed " << lastFlushed;
        ASSERT_FALSE(log().contains("SettingsStore:")) << ::testing::PrintToString(log().lines());
        stored = found;
    }
    std::cout << "[ note     ] " << kRounds << " kills: " << roundsWithCommits << " rounds flushed a batch, "
              << roundsWithHotJournal << " left a transaction to roll back, last batch " << stored << "\n";
    // Kills inside a transaction are what the rounds are for.
    EXPECT_GT(roundsWithHotJournal, 0);
}

} // namespace
